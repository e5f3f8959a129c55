#pragma once

class TKroElement;
class TKroRoElementList;

// Constructors and fixed settings of the switch kinds of the element
// factory: eid 59 the status switch, 60, 62, 63, 77, 78, 79 the plain
// switches, 61 low pressure, 64 concentrate, 65 the alarm-reset input and 69
// the external regeneration input.
namespace SwitchKinds {

TKroElement* CreateStatus(TKroRoElementList& list);
TKroElement* Create1000(TKroRoElementList& list);
TKroElement* Create1003(TKroRoElementList& list);
TKroElement* Create1005(TKroRoElementList& list);
TKroElement* Create1008(TKroRoElementList& list);
TKroElement* Create1009(TKroRoElementList& list);
TKroElement* Create1010(TKroRoElementList& list);
TKroElement* Create1011(TKroRoElementList& list);
TKroElement* CreateLowPressure(TKroRoElementList& list);
TKroElement* CreateConcentrate(TKroRoElementList& list);
TKroElement* CreateAlarmReset(TKroRoElementList& list);

// The status switch is listed nowhere by its reference, its monitor loses
// the capability flags of the factory's mask; latching, 1 s on and off.
void FixStatus(TKroElement& element, TKroRoElementList& list);
// Latching with a delay of 4 s (60, 63) or 1 s (62, 77, 78, 79).
void FixLatching4s(TKroElement& element, TKroRoElementList& list);
void FixLatching1s(TKroElement& element, TKroRoElementList& list);
// The external regeneration input: latching (not reported), auto reset, 1 s.
void FixRegeneration(TKroElement& element, TKroRoElementList& list);

} // namespace SwitchKinds
