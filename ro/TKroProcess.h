#pragma once

#include "core/TKroStreamableItem.h"
#include "gui/TKroView.h"
#include "process/TKroUnitProcess.h"

#include <cstddef>
#include <cstdint>

class FTextGroup;
class HKroStream;
class TKroControl;
class TKroSubProcess;

// Bits of TKroProcess::ProcessState.
enum : uint32_t {
    ProcessFinished = 0x1,
    // The process is shutting down because its interval is up.
    ProcessIntervalShutDown = 0x4,
    ProcessDue = 0x8,
};

// ProcessState of a stopped process.
constexpr uint32_t ProcessStopped = 130;

// Bits of "prop".
enum : uint32_t {
    // Set in the program dialog.
    ProcessEnabled = 0x0001,
    // Switched by the unit.
    ProcessActive = 0x0002,
    // Its meaning belongs to the kind of process.
    ProcessKindFlag = 0x1000,
};

// One operating state of a unit (standby, production, rinse ...): an ordered
// list of phases, run one after the other until the last one is done. The
// unit's current process gets the pass's event; its current phase drives the
// elements and collects the alarms of the monitors it armed. A process is a
// view (a child of its unit) and the settings record "process" with "id",
// "bg", "sublist" (one "sub" per phase) and "prop"; kinds append their own
// keys after these. Kinds add their phases with AddPhase in order.
class TKroProcess : public TKroView, public TKroStreamable, public TKroUnitProcess {
public:
    // The section header (for example "[Rinse]") must outlive the process.
    TKroProcess(const char* section, int32_t kind, TKroRect bounds, TKroView* unitInfoPage, int32_t dialogIdBase);
    ~TKroProcess() override;

    // The current phase runs; a phase that is done hands over to the next.
    void HandleEvent(TKroEvent& event) override;
    // The process's section (name, status line), then every phase's texts.
    void LoadTexts() override;
    // A process can be configured; kinds that cannot answer 0.
    int IsEnabled() override;
    // Every phase builds its items from the element list.
    void NotifyRelated(TKroGroup* elementList) override;
    // The name.
    const char* GetText() override;
    // The status line text.
    const char* GetStatusText() override;
    // Every phase's Init, after the settings were applied.
    void Initialise() override;
    // Starts the process: the first phase with a duration is entered.
    void Enter() override;
    // The persistent side reports with WriteReport.
    void Report(HKroStream* stream) override;

    // Enters the current phase, or the first one after it whose duration is
    // not 0; the process is finished when there is none.
    virtual void EnterCurrentPhase();
    virtual void Stop();
    // Appends the phase (which the process owns from then on) and gives it
    // the dialog id base.
    virtual void AddPhase(TKroSubProcess* phase);
    virtual int IsDone();
    virtual int IsFinished();
    virtual int IsDue();
    virtual int32_t GetKind();
    virtual uint32_t* GetPropBits();
    virtual void SetPropBits(uint32_t bits);
    virtual void ClearPropBits(uint32_t bits);
    virtual int IsEnabledAndActive();
    void ApplyUnitSelection(TKroRelatedObjectList* unitList) override;
    // The current phase's flags; 0 without one.
    virtual uint32_t GetPhaseFlags();
    void SetCommandBase(uint32_t base) override;
    // The control that raised the process alarm in this pass's walk, also
    // when its phase handed over to the next one in the same pass; none.
    virtual TKroControl* GetAlarmElement();
    // The interval in seconds that a start-interval phase waits for, and its
    // unit word; none in a process without an interval.
    virtual uint32_t* GetIntervalLimit();
    virtual int32_t* GetIntervalUnit();
    // Prop bit ProcessActive.
    void Activate() override;
    void Deactivate() override;
    // The status line text, then the current phase's part; the current
    // phase's remaining time into timeText.
    void GetStatusText(char* text, size_t textSize, char* timeText, size_t timeSize) override;
    virtual void RefreshPhaseView();
    virtual void WriteReport(HKroStream* stream);

    TKroSubProcess* FirstPhase() const;
    TKroSubProcess* GetCurrentPhase() const { return CurrentPhase; }
    uint32_t GetCommandBase() const { return CommandBase; }
    TKroView* GetUnitInfoPage() const { return UnitInfoPage; }

    // Posted by the unit when the process becomes current.
    int32_t StatusCode = 0;
    int32_t DialogIdBase;
    uint32_t Prop = ProcessActive;
    int32_t Kind;
    uint32_t ProcessState = 0;

protected:
    const char* ProcessName = "";
    // Owned by the settings record; the phases are its children.
    TKroStreamableList* Phases;
    TKroSubProcess* CurrentPhase = nullptr;
    TKroControl* AlarmElement = nullptr;
    TKroView* UnitInfoPage;
    const char* SectionHeader;
    const char* StatusLineText = "";
    uint32_t CommandBase = 0;
    FTextGroup* Texts = nullptr;
};
