#pragma once

#include "TKroRowsViews.h"
#include "core/TKroOptionEntry.h"
#include "gui/TKroMenu.h"

#include <array>
#include <cstdint>
#include <vector>

class TKroRO_Unit;

// The RO unit's program menu (window 5000, titled with the unit's display
// name): first the unit's properties entry (command 61400), then one entry
// per state that can be programmed, in the unit's order, each opening that
// state's program dialog (commands 61401 + k). Which state an entry opens is
// fixed when the menu is built.
class TKroMenuProgramRoUnit : public TKroMenu {
public:
    TKroMenuProgramRoUnit(TKroRO_Unit& unit, const char* title, TKroRect bounds);

    // The menu's handling, then the entries' commands.
    void HandleEvent(TKroEvent& event) override;

    size_t EntryCount() const { return Processes.size(); }

private:
    TKroRO_Unit& Unit;
    std::vector<TKroView*> Processes;
};

// The unit's properties: the state it resumes in after a restart ("sup":
// standby, rinse or switched off). Numbered "wnp" + 10, in the dialog
// rectangle.
class TKroDialogRoProperties : public TKroRowsDialog {
public:
    TKroDialogRoProperties(TKroRO_Unit& unit, TKroRect bounds);

private:
    std::array<TKroOptionEntry, 4> StartupModes;
};

