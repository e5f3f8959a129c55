#pragma once

#include <cstddef>
#include <cstdint>

class TKroRelatedObjectList;
class TKroView;

// What a unit asks of each process it holds. A process is at the same time a
// view (a child of the unit; the unit's current child is its current
// process) and the settings record "process" in the unit's "processlist".
class TKroUnitProcess {
public:
    // Every phase takes the unit's choice of components: the unit's
    // reference list, one item per component.
    virtual void ApplyUnitSelection(TKroRelatedObjectList* unitList) = 0;
    // The unit's command base (30 x its element number); every unit command
    // the process tests is the base plus an offset.
    virtual void SetCommandBase(uint32_t base) = 0;
    // The status line, followed by the current phase's part, into text; the
    // phase's remaining time into timeText. Both are cut to size - 1
    // characters.
    virtual void GetStatusText(char* text, size_t textSize, char* timeText, size_t timeSize) = 0;
    // A new view of the process for the unit's information page, which then
    // owns it; none (every process of this device answers none).
    virtual TKroView* CreateInformationView(int32_t /*argument*/) { return nullptr; }

protected:
    ~TKroUnitProcess() = default;
};
