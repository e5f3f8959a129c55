#pragma once

#include "TKroLinkChoice.h"
#include "TKroRowsViews.h"
#include "TKroTimeWithUnit.h"

class TKroDosingPump;

// The dosing pump's output page: dosing time with its unit, start delay,
// pulsing and the pulse times (greyed while it doses continuously).
class TKroScrollerProgramDosingOutput : public TKroRowsPage {
public:
    TKroScrollerProgramDosingOutput(TKroDosingPump& pump, const char* title, TKroRect bounds, uint8_t colour);

    TKroTimeWithUnit DosingTime;
};

// The dosing pump's tank page: the dosing tank of the pump's own suffix (a
// link applied on close) and whether an empty tank stops the pump, which
// needs an enabled tank.
class TKroScrollerProgramDosingTank : public TKroRowsPage {
public:
    TKroScrollerProgramDosingTank(TKroDosingPump& pump, TKroGroup* elementList, const char* title, TKroRect bounds,
        uint8_t colour);

    TKroLinkChoice Tank;
};

// The dosing pump: its output page and its tank page.
class TKroDialogProgramDosingPump : public TKroRowsTabDialog {
public:
    TKroDialogProgramDosingPump(TKroDosingPump& pump, TKroGroup* elementList, const char* title, TKroRect bounds);
};
