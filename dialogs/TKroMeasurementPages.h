#pragma once

#include "TKroLinkChoice.h"
#include "TKroRowsViews.h"
#include "core/TKroOptionEntry.h"

#include <string>

class TKroCmRelative;
class TKroConductivity;
class TKroHwCmItem;
class TKroHwCurrentIItem;
class TKroMeasurement;
class TKroTemperature;

// The properties pages of the hardware items that measurements read: the
// first tab of a measurement's program dialog, made by the selected item
// (channel type 5 the cell, 6 the sensor, 4 the 0/4-20 mA input). Each
// refresh brings the measurement's unit up to date and tells the dialog, so
// the monitor pages follow a unit change. Fields are numbered from "wnp".

// The conductivity cell: the unit, the TDS factor (only while the unit is
// TDS) and the correction.
class TKroDialogCmProperties : public TKroRowsPage {
public:
    TKroDialogCmProperties(TKroConductivity& element, const char* title, TKroRect bounds, uint8_t colour);
};

// The temperature compensation of a conductivity on a cell: the linked
// temperature measurement, or the manual temperature and its unit, which are
// grey while an enabled temperature measurement is chosen. The dialog stores
// the choice into "tmlink" when it closes.
class TKroDialogCmTmProperties : public TKroRowsPage {
public:
    TKroDialogCmTmProperties(TKroConductivity& element, TKroGroup* elementList, const char* title, TKroRect bounds,
        uint8_t colour);

    // "tmlink" := the chosen entry's element number, then the links resolved.
    void ApplyLink();

    TKroConductivity& Element;
    TKroLinkChoice Temperature;
};

// The temperature sensor: the unit of the temperature.
class TKroDialogTmProperties : public TKroRowsPage {
public:
    TKroDialogTmProperties(TKroTemperature& element, const char* title, TKroRect bounds, uint8_t colour);
};

// The 0/4-20 mA input: the unit (grey for good with a single unit) and the
// measured values at the two ends of the current range, in the
// measurement's unit and limit decimals.
class TKroDialogCurrentIProperties : public TKroRowsPage {
public:
    TKroDialogCurrentIProperties(TKroMeasurement& element, const char* title, const TKroOptionEntry* units,
        TKroRect bounds, uint8_t colour);
};

// The properties of a relative conductivity, over "[DialogCmRel]": shown
// on the display ("prog" bit 0) and the two linked conductivities, the
// dividend of kind 21 and the divisor of kind 22. The dialog stores the
// choices into "cm1link" and "cm2link" when it closes.
class TKroDialogCmRelProperties : public TKroRowsPage {
public:
    TKroDialogCmRelProperties(TKroCmRelative& element, TKroGroup* elementList, const char* title, TKroRect bounds,
        uint8_t colour);

    // Both links := the chosen element numbers, then the links resolved.
    void ApplyLinks();

    TKroCmRelative& Element;
    TKroLinkChoice Dividend;
    TKroLinkChoice Divisor;

private:
    // The section's "Conductivity" with the kind's digit.
    std::string DividendLabel;
    std::string DivisorLabel;
};

// The fixed unit table of a manual temperature: "°C", "°F".
extern const TKroOptionEntry TemperatureUnitOptions[3];
