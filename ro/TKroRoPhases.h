#pragma once

#include "TKroRoCounter.h"
#include "TKroSubProcess.h"
#include "TKroSubProcessStartIntervall.h"

class TKroControl;
class TKroNovRAM;
class TKroSubProcessItem;

// The alarm state's phase: it holds every relay output off and keeps the
// monitor that raised the alarm armed.
class TKroRoSubAlarm : public TKroSubProcess {
public:
    TKroRoSubAlarm(int32_t number, int32_t nameIndex, TKroObject* requester, const uint32_t* onList,
        const uint32_t* offList);

    // Forgets the marked item, then marks the first item of the control, so
    // that the phase demands it with value 127. The mark lives in memory
    // only: the item's stored choice stays as the operator set it.
    virtual void MarkElement(TKroControl* control);
    // The marked item loses its mark and its monitor is reset.
    virtual void ResetMarked();

    TKroSubProcessItem* GetMarked() const { return Marked; }

private:
    TKroSubProcessItem* Marked = nullptr;
};

// The first maintenance phase: it drives nothing and waits for the operator
// to step on. It has no page of its own in the program dialog.
class TKroRoSubMaintenanceStop : public TKroSubProcess {
public:
    TKroRoSubMaintenanceStop(int32_t number, int32_t nameIndex, TKroObject* requester);

    // "[MaintenanceStop]" line 0.
    void LoadTexts() override;
    int IsEnabled() override;
};

// The production phase: it runs until production is stopped or the
// production interval rinse is due, demands with data 1 and counts the
// production seconds and the seconds since the last maintenance. "service"
// is the battery-RAM cell of the production counter.
class TKroRoSubProduction : public TKroSubProcessStartIntervall {
public:
    TKroRoSubProduction(int32_t number, int32_t nameIndex, TKroGroup* statusBar, TKroProcess* intervalRinse,
        TKroObject* requester, const uint32_t* onList, const uint32_t* offList, TKroNovRAM* cellStore);

    // The production counter takes its cell.
    void Init() override;
    // Counts every second.
    void HandleEvent(TKroEvent& event) override;
    // Both counters are copied to NovRAM.
    void Exit() override;
    // "[Production]" line 0.
    void LoadTexts() override;

    // The address of the production counter.
    virtual uint32_t* GetCounter();
    // Only which 0 clears the production counter.
    virtual void ResetCounter(int which);
    // The maintenance counter is counted with the production counter.
    virtual void SetMaintenanceCounter(TKroRoCounter* counter);

    int32_t ServiceCell = NoCounterCell;

private:
    TKroNovRAM* CellStore;
    TKroRoCounter Counter;
    TKroRoCounter* Maintenance = nullptr;
};
