#pragma once

#include "TKroProcess.h"

#include <string>

class TKroElement;
class TKroRoSubAlarm;

// Kinds of RO state ("id").
enum : int32_t {
    ProcessKindStandby = 1,
    ProcessKindProduction = 2,
    ProcessKindRinse = 3,
    ProcessKindRinseStandby = 4,
    ProcessKindRinseProduction = 5,
    ProcessKindMaintenance = 6,
    ProcessKindStandbyStop = 7,
    ProcessKindAlarm = 8,
    ProcessKindRegeneration = 9,
};

// Status codes ("bg") the unit posts when a state becomes current.
enum : int32_t {
    ProcessStatusAlarm = 1,
    ProcessStatusStandby = 2,
    ProcessStatusMaintenance = 3,
    ProcessStatusProduction = 4,
    ProcessStatusSwitchedOff = 5,
    ProcessStatusRinse = 6,
};

// The bounds of an RO state's status line within its unit.
inline const TKroRect RoProcessBounds { 0, 20, 800, 40 };

// Base of the RO unit's nine states: a process with its status code and
// constructor "prop", the unit's tanks (for the manual menus), and a status
// line with the state's name, the phase and its remaining time.
class TKroRoProcess : public TKroProcess {
public:
    TKroRoProcess(const char* section, int32_t kind, int32_t statusCode, TKroView* unitInfoPage,
        int32_t dialogIdBase, uint32_t prop);

    // The status line, while exposed and not finished: the parts the phase
    // marked and everything on a redraw.
    void Draw() override;

    // Either may be none.
    virtual void SetTanks(TKroElement* storageTank, TKroElement* rawWaterTank);

    TKroElement* GetStorageTank() const { return StorageTank; }
    TKroElement* GetRawWaterTank() const { return RawWaterTank; }

protected:
    TKroSubProcess* LastPhase() const;
    // Leaves the current phase for the last one, which is entered unless its
    // duration is 0; answers whether it was entered.
    bool JumpToLastPhase();

private:
    TKroElement* StorageTank = nullptr;
    TKroElement* RawWaterTank = nullptr;
};

// A state that interrupts another one (alarm, regeneration) and remembers
// it, so that the unit can return to it.
class TKroRoInhibit : public TKroRoProcess {
public:
    using TKroRoProcess::TKroRoProcess;

    // None at construction; the states never clear it.
    virtual void SetReturnProcess(TKroProcess* process);
    virtual TKroProcess* GetReturnProcess();
    // Nothing: the operator programs nothing in these states.
    void WriteReport(HKroStream* stream) override;

protected:
    // "[Inhibit]" line 0 and the return process's name at (x1+304, y1+2).
    void DrawReturnText();

    TKroProcess* ReturnProcess = nullptr;
};

// The process alarm: every relay output is held off while the monitor that
// raised the alarm stays armed.
class TKroRoAlarm : public TKroRoInhibit {
public:
    explicit TKroRoAlarm(TKroView* unitInfoPage, TKroObject* requester);

    int IsEnabled() override;
    // The status line, then the alarm element's name and state and the
    // state it interrupted.
    void Draw() override;
    // The owner of the alarm control updates its status.
    int UpdateStatus() override;
    // Its manual menu, built from the facts of this moment.
    TKroView* CreateManualMenu() override;

    virtual void MarkAlarmElement(TKroControl* control);
    virtual void ClearAlarm();

private:
    TKroRoSubAlarm* Phase;
    std::string LastStateText;
};

// The external regeneration: the regeneration input, the permeate valve and
// the status switch stay demanded; everything else is held off.
class TKroRoRegeneration : public TKroRoInhibit {
public:
    explicit TKroRoRegeneration(TKroView* unitInfoPage, TKroObject* requester);

    int IsEnabled() override;
    void Draw() override;
};
