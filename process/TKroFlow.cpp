/*
 * Sets up two measurements on a current input, one for flow and one for pressure. Each constructor
 * sets the monitor limits and delays, adds the input with its unit table and then calls
 * UpdateUnit, which turns the chosen unit into its text. For pressure the unit also decides the
 * decimals and the scale.
 */
#include "TKroFlow.h"

#include "core/TKroEvent.h"

namespace {

const TKroOptionEntry FlowUnits[] = {
    { 0, FlowLitresPerHour, "l/h", "l/h" },
    { 0, FlowCubicMetresPerHour, "m\xFD/h", "m\xFD/h" },
    { 0, FlowGallonsPerMinute, "gpm", "gpm" },
    { 0, FlowCubicFeetPerMinute, "cfm", "cfm" },
    { 0, OptionTableEnd, "", "" },
};

// The unit choice as the dialogs offer it; the values are shown with the
// unit texts below ("Psi").
const TKroOptionEntry PressureUnits[] = {
    { 0, PressureKiloPascal, "kPa", "kPa" },
    { 0, PressureBar, "bar", "bar" },
    { 0, PressurePsi, "psi", "psi" },
    { 0, OptionTableEnd, "", "" },
};
const TKroOptionEntry PressureUnitTexts[] = {
    { 0, PressureKiloPascal, "kPa", "kPa" },
    { 0, PressureBar, "bar", "bar" },
    { 0, PressurePsi, "Psi", "Psi" },
    { 0, OptionTableEnd, "", "" },
};

constexpr int32_t PressureDivisor = 10;
constexpr int32_t TransmitterLimitMaximum = 10000;

// The unit text of a choice of the table; "ER" for a choice beyond it.
const char* UnitOf(const TKroOptionEntry* table, int32_t unit)
{
    // The walk stops at the OptionTableEnd entry, so a table passed in must end with one. A
    // negative unit becomes a large unsigned key and matches no entry of these tables.
    for (const TKroOptionEntry* entry = table; entry->Key != OptionTableEnd; ++entry) {
        if (entry->Key == uint32_t(unit))
            return entry->Text;
    }
    return UnknownUnitText;
}

} // namespace

TKroFlow::TKroFlow()
    : TKroMeasurement(30, SignalProcessAlarm)
{
    MinMonitor.Limit = 20;
    MinMonitor.OnDelay = 10;
    MaxMonitor.Limit = 100;
    MaxMonitor.OnDelay = 10;
    LimitMaximum = TransmitterLimitMaximum;
    AddCurrentInput("0-20mA", FlowUnits, 1);
    UpdateUnit();
}

void TKroFlow::UpdateUnit() { SetUnitText(UnitOf(FlowUnits, Unit)); }

TKroPressure::TKroPressure()
    : TKroMeasurement(40, SignalProcessAlarm)
{
    MinMonitor.Limit = 20;
    MinMonitor.OnDelay = 10;
    MaxMonitor.Limit = 100;
    MaxMonitor.OnDelay = 10;
    // The same constant goes to the input below; changing one without the other would shift the
    // reading by that factor.
    Divisor = PressureDivisor;
    LimitMaximum = TransmitterLimitMaximum;
    AddCurrentInput("0-20mA", PressureUnits, PressureDivisor);
    UpdateUnit();
}

void TKroPressure::UpdateUnit()
{
    switch (Unit) {
    case PressureKiloPascal:
    case PressurePsi:
        // Scale is ten to the power of the decimals, 10 for one and 100 for two, so these values
        // change together.
        ValueDecimals = 1;
        Scale = 10;
        LimitDecimals = 1;
        break;
    case PressureBar:
        ValueDecimals = 2;
        Scale = 100;
        LimitDecimals = 2;
        break;
    // An unknown unit leaves decimals and scale as they were.
    default:
        break;
    }
    SetUnitText(UnitOf(PressureUnitTexts, Unit));
}
