#pragma once

class TKroElement;
class TKroRoElementList;

// Constructors and fixed settings of the measurement and current-output
// kinds of the element factory: eid 20-22 conductivities, 23 the relative
// conductivity, 25 temperature, 80 the recorder, 83 the current output, 90-93
// flow, 94-99 pressure and 111 the plain 0/4-20 mA measurement.
namespace MeasurementKinds {

TKroElement* CreateConductivity(TKroRoElementList& list);
TKroElement* CreateCmRelative(TKroRoElementList& list);
TKroElement* CreateTemperature(TKroRoElementList& list);
TKroElement* CreateRecorder(TKroRoElementList& list);
TKroElement* CreateCurrentOutput(TKroRoElementList& list);
TKroElement* CreateFlow(TKroRoElementList& list);
TKroElement* CreatePressure(TKroRoElementList& list);
TKroElement* CreateCurrentMeasurement(TKroRoElementList& list);

// Without 0-20 mA output channels the recorder is no part of the inventory.
void FixRecorder(TKroElement& element, TKroRoElementList& list);
// Without 0-20 mA input channels flow and pressure are no part of the
// inventory.
void FixTransmitter(TKroElement& element, TKroRoElementList& list);
// Limits 6,0 and 8,0 with 10 s delays, limits up to 14,0, four characters
// in the scheme and a 0/4-20 mA input.
void FixCurrentMeasurement(TKroElement& element, TKroRoElementList& list);

} // namespace MeasurementKinds
