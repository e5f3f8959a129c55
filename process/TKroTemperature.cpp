/*
 * Builds a temperature measurement around one sensor item, which holds the addresses of the manual
 * temperature and the program word and also answers the compensation temperature, whatever unit is
 * displayed.
 */
#include "TKroTemperature.h"

#include "TKroHardwareInterface.h"
#include "TKroReference.h"
#include "core/TKroEvent.h"
#include "core/TKroStreamableLeaves.h"

namespace {

// UpdateUnit indexes this table with the unit code, so code 1 must stay in row 1. The literals are
// split because C and F are hexadecimal digits and would otherwise join the \xB0 escape.
const TKroOptionEntry TemperatureUnits[] = {
    { 0, TemperatureCelsius, "\xB0" "C", "\xB0" "C" },
    { 0, TemperatureFahrenheit, "\xB0" "F", "\xB0" "F" },
    { 0, OptionTableEnd, "", "" },
};

} // namespace

TKroTemperature::TKroTemperature()
    : TKroMeasurement(20, SignalProcessAlarm)
    , SensorItem(new TKroHwTempItem(TemperatureUnits, &ManualTemperature, &Program))
{
    ValueDecimals = 0;
    LimitDecimals = 0;
    Scale = 1;
    MinMonitor.Limit = 10;
    MinMonitor.OnDelay = 60;
    MaxMonitor.Limit = 30;
    MaxMonitor.OnDelay = 60;
    ReferenceControl->SetFlags(TemperatureReferenceFlag);
    Append(new TKroStreamableInt("manual", &ManualTemperature));
    HardwareInterface->AddItem(SensorItem);
    UpdateUnit();
}

void TKroTemperature::UpdateUnit()
{
    // LastUnit limits the request for new text to a real change of unit.
    if (Unit != LastUnit) {
        StatusFlags |= MeasurementTextDue;
        LastUnit = Unit;
    }
    switch (Unit) {
    case TemperatureCelsius:
    case TemperatureFahrenheit:
        SetUnitText(TemperatureUnits[Unit].Text);
        break;
    default:
        SetUnitText(UnknownUnitText);
    }
}

uint32_t TKroTemperature::GetCompensationTemperature() { return SensorItem->TemperatureC(); }
