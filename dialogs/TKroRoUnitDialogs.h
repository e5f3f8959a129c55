#pragma once

#include "TKroMenuProgramModule.h"
#include "TKroRowsViews.h"
#include "core/TKroOptionEntry.h"

#include <array>
#include <cstdint>
#include <vector>

class TKroRO_Unit;

// The RO unit's program menu: the module menu of the unit with the unit's
// properties entry (command 61400) above its rows. The unit's sub-elements
// are its states, which are not elements: one entry per state that can be
// programmed follows, in the unit's order, each opening that state's
// program dialog (the commands after the module menu's own). Which state an
// entry opens is fixed when the menu is built.
class TKroMenuProgramRoUnit : public TKroMenuProgramModule {
public:
    TKroMenuProgramRoUnit(TKroRO_Unit& unit, const char* title, TKroRect bounds);

    // The module menu's handling, then the properties and the states.
    void HandleEvent(TKroEvent& event) override;

private:
    TKroRO_Unit& Unit;
    uint32_t FirstStateCommand;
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

