/*
 * Builds the measuring and current-output elements with new and adjusts a finished element in a
 * separate fix step. Two fixes look at a channel group of the element list to decide whether the
 * element stays in the inventory; the third writes limits, delays and an input into a plain
 * measurement.
 */
#include "MeasurementKinds.h"

#include "TKroRoElementList.h"
#include "core/TKroEvent.h"
#include "hardware/HKroGroup.h"
#include "process/TKroConductivity.h"
#include "process/TKroFlow.h"
#include "process/TKroRecorder.h"
#include "process/TKroReference.h"
#include "process/TKroTemperature.h"

namespace MeasurementKinds {

namespace {

// Capability flag of the inventory list.
constexpr uint32_t InventoryFlag = 0x1;

// The row with OptionTableEnd closes the table, so a further unit has to go above it.
const TKroOptionEntry MilliAmpUnits[] = {
    { 0, 0, "mA", "mA" },
    { 0, OptionTableEnd, "", "" },
};

void LeaveInventoryWithoutChannels(TKroElement& element, HKroGroup* group)
{
    // A missing group counts as one without channels. The null test comes first because the count
    // is read through the pointer.
    if (!group || group->ChannelCount() == 0)
        element.ReferenceControl->ClearFlags(InventoryFlag);
}

} // namespace

TKroElement* CreateConductivity(TKroRoElementList&) { return new TKroConductivity; }
TKroElement* CreateCmRelative(TKroRoElementList&) { return new TKroCmRelative; }
TKroElement* CreateTemperature(TKroRoElementList&) { return new TKroTemperature; }
TKroElement* CreateRecorder(TKroRoElementList&) { return new TKroRecorder; }
TKroElement* CreateCurrentOutput(TKroRoElementList&) { return new TKroCurrentOutput(70); }
TKroElement* CreateFlow(TKroRoElementList&) { return new TKroFlow; }
TKroElement* CreatePressure(TKroRoElementList&) { return new TKroPressure; }
TKroElement* CreateCurrentMeasurement(TKroRoElementList&) { return new TKroMeasurement(35, SignalProcessAlarm); }

void FixRecorder(TKroElement& element, TKroRoElementList& list)
{
    LeaveInventoryWithoutChannels(element, list.CurrentOutputGroup);
}

void FixTransmitter(TKroElement& element, TKroRoElementList& list)
{
    LeaveInventoryWithoutChannels(element, list.CurrentInputGroup);
}

void FixCurrentMeasurement(TKroElement& element, TKroRoElementList&)
{
    // The cast is unchecked, so the element must really be a TKroMeasurement, as the one from
    // CreateCurrentMeasurement is.
    auto& measurement = static_cast<TKroMeasurement&>(element);
    // Limits are held in tenths, so 60 is 6.0, 80 is 8.0 and 140 is 14.0, while the delay of 10 is
    // in whole seconds.
    measurement.GetMinMonitor().Limit = 60;
    measurement.GetMinMonitor().OnDelay = 10;
    measurement.GetMaxMonitor().Limit = 80;
    measurement.GetMaxMonitor().OnDelay = 10;
    measurement.LimitMaximum = 140;
    measurement.ValueWidth = 4;
    measurement.AddCurrentInput("", MilliAmpUnits, 1);
}

} // namespace MeasurementKinds
