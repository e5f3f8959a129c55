#pragma once

#include "TKroRowsViews.h"

class TKroCmRelative;
class TKroConductivity;
class TKroDialogCmRelProperties;
class TKroDialogCmTmProperties;
class TKroDialogMonitorValue;
class TKroMeasurement;
class TKroTemperature;

// The program dialogs of the measurements: tab dialogs in the wide dialog
// rectangle, titled with the display name and numbered "wnp". The first tab
// is the properties page of the hardware item the measurement uses (value
// wnp+1), the last two the minimum (wnp+10) and maximum (wnp+15) monitor
// pages. A refresh refreshes every page, so the monitor limits follow a
// unit chosen on the properties page.

// A conductivity, over "[DialogCmMain]": on a cell also the temperature
// compensation tab (wnp+5), whose choice goes into "tmlink" on close.
class TKroDialogProgramConductivity : public TKroRowsTabDialog {
public:
    TKroDialogProgramConductivity(TKroConductivity& element, TKroGroup* elementList, const char* title,
        TKroRect bounds);

    TKroConductivity& Element;
    TKroGroup* ElementList;
    // None while the conductivity reads a 0/4-20 mA transmitter.
    TKroDialogCmTmProperties* TemperaturePage = nullptr;
    TKroDialogMonitorValue* MinimumPage = nullptr;
    TKroDialogMonitorValue* MaximumPage = nullptr;
};

// A temperature, over "[DialogCmMain]"; its monitors may switch on again by
// themselves.
class TKroDialogTemperature : public TKroRowsTabDialog {
public:
    TKroDialogTemperature(TKroTemperature& element, const char* title, TKroRect bounds);
};

// A flow, a pressure or a 0/4-20 mA value, over "[DialogCurrentIMain]":
// "Properties", "Monitor Min.", "Monitor Max.", limits 1 to the
// measurement's limit maximum.
class TKroDialogProgramCurrentI : public TKroRowsTabDialog {
public:
    TKroDialogProgramCurrentI(TKroMeasurement& element, const char* title, TKroRect bounds);
};

// The relative conductivity, over "[DialogCmRel]": its properties (shown on
// the display, the two linked conductivities, stored into "cm1link" and
// "cm2link" on close) and its two monitor pages, limits 1-1000.
class TKroDialogProgramCmRelative : public TKroRowsTabDialog {
public:
    TKroDialogProgramCmRelative(TKroCmRelative& element, TKroGroup* elementList, const char* title,
        TKroRect bounds);

    TKroDialogCmRelProperties* PropertiesPage;
};
