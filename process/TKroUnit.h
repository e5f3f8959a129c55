#pragma once

#include "TKroActivator.h"
#include "TKroModule.h"
#include "core/TKroStreamableItem.h"

#include <cstddef>
#include <cstdint>
#include <memory>

class TKroUnitInfo;
class TKroUnitProcess;

// Multiples of the element number that make a unit's command base: a unit
// with element number n owns the unit commands 30 n to 30 n + 29.
constexpr uint32_t UnitCommandSpan = 30;

// The unit's "processlist": one "process" group per process, in the order
// the processes were added. The processes belong to the unit's view side,
// which deletes them; the list only lists their settings records.
class TKroProcessList : public TKroStreamableList {
public:
    TKroProcessList();
    ~TKroProcessList() override;

    // Unlinks every record, none of which is deleted.
    void Forget();
    // Unlinks the record when it is listed; it is not deleted.
    void Forget(TKroObject* record);
};

// A module whose children are processes, one of which (the view group's
// current child) is the current process. It keeps the processes' settings
// in its "processlist", chooses the components it controls through its
// reference list (every element whose reference control carries capability
// flag 0x4), gives its processes the command base derived from its element
// number and the activator in whose name their phases demand. Keys behind the
// element's: "rellist", "processlist", "prp".
class TKroUnit : public TKroModule {
public:
    static constexpr const char* UndefinedState = "Undefined state";

    TKroUnit(uint32_t referenceCode, TKroRect bounds);
    ~TKroUnit() override;

    // Deletes the processes; their records leave "processlist" first.
    void Clear() override;
    // Unlinks the process and its record; neither is deleted.
    void Remove(TKroView* view) override;
    // The processes, then, while the unit is exposed, the information page.
    void HandleEvent(TKroEvent& event) override;
    // While exposed: the current process, then the information page when the
    // unit is due to be redrawn (every time on a screen that queues its
    // redraws).
    void Draw() override;
    // The unit and its processes are exposed; the information page must be
    // drawn.
    void Expose() override;
    // The module's; then the command base from the unit's own number.
    void Initialise() override;
    // The current process's Enter, when there is one.
    void Enter() override;
    // Every process takes the unit's reference list; the information page is
    // refilled.
    void ApplySettings() override;
    // Element number := n, command base := 30 n, handed to every process.
    void SetNumber(uint8_t number) override;
    // The current process's status text, or "Undefined state".
    void CopyValueText(char* buffer, size_t size) override;
    // The element's header, then the reference list's lines.
    void WriteReport(HKroStream* stream) override;

    // Both texts emptied; then the current process's status texts, or
    // "Undefined state" in the first. Each is cut to size - 1 characters.
    virtual void GetStateTexts(char* text, size_t textSize, char* timeText, size_t timeSize);
    // Nothing in the unit; a unit that keeps counters writes the address of
    // its production counter into the first and of its maintenance counter
    // into the second.
    virtual void GetMaintenanceCounter(uint32_t** production, uint32_t** maintenance);
    // Nothing in the unit; a unit that keeps counters clears the one named.
    virtual void ResetMaintenanceCounter(int which);
    // The address of "prp".
    virtual uint32_t* GetProperties();
    // Nothing in the unit; a unit with a maintenance state offers it
    // (enable non-zero) or withholds it, as the installation's maintenance
    // monitoring is switched on or off.
    virtual void EnableMaintenance(int enable);

    // Inserts the process as the unit's last child and appends its settings
    // record to "processlist". A process is a view, a TKroStreamable
    // ("process") and a TKroUnitProcess.
    void AddProcess(TKroView* process);
    // The current child, none without one.
    TKroView* GetCurrentProcess() const { return Current; }
    TKroActivator* GetActivator() { return &Activator; }
    uint32_t GetCommandBase() const { return CommandBase; }
    TKroProcessList* GetProcessList() const { return ProcessList; }
    TKroUnitInfo* GetInfoPage() const { return InfoPage.get(); }

    // Unit properties (four hexadecimal digits).
    uint32_t Properties = 0;
    // The information page must be drawn.
    uint8_t RedrawPending = 1;

private:
    static TKroUnitProcess* AsProcess(TKroView* view);

    // Owned by the settings record.
    TKroProcessList* ProcessList;
    // In the unit's client rectangle; not a child (the children are the
    // processes).
    std::unique_ptr<TKroUnitInfo> InfoPage;
    TKroActivator Activator;
    uint32_t CommandBase = 0;
};
