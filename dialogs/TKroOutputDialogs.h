#pragma once

#include "TKroLinkChoice.h"
#include "TKroRowsViews.h"
#include "TKroTimeWithUnit.h"

class TKroBacklight;
class TKroOutputDelayed;
class TKroPermeateValve;
class TKroRoLcdDisplay;

// A delayed output or the additional program, over the element's own dialog
// section: the start delay and the run time with its unit.
class TKroDialogProgramOutputDelayed : public TKroRowsDialog {
public:
    TKroDialogProgramOutputDelayed(TKroOutputDelayed& element, const char* title, const char* section,
        TKroRect bounds);

    TKroTimeWithUnit RunTime;
};

// The permeate valve: the conductivity it regulates by (a link applied on
// close), the limit in that measurement's unit and the two delays. Limit and
// delays are greyed while no enabled measurement is chosen.
class TKroDialogProgramPermeateValve : public TKroRowsDialog {
public:
    TKroDialogProgramPermeateValve(TKroPermeateValve& valve, TKroGroup* elementList, const char* title,
        TKroRect bounds);

    TKroLinkChoice Conductivity;

private:
    void ShowLimitUnit();

    TKroPermeateValve& Valve;
    // The choice the unit text was taken for; none before the first refresh.
    int32_t ShownChoice = -1;
};

// The back-light page: dimming on or off and its minutes.
class TKroDialogBackLight : public TKroRowsPage {
public:
    TKroDialogBackLight(TKroBacklight& backlight, const char* title, TKroRect bounds, uint8_t colour);
};

// The display element: one tab, the back-light page.
class TKroDialogProgramRoLCDDisplay : public TKroRowsTabDialog {
public:
    TKroDialogProgramRoLCDDisplay(TKroRoLcdDisplay& display, const char* title, TKroRect bounds);
};
