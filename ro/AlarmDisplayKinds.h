#pragma once

class TKroElement;
class TKroRoElementList;

// Constructors and fixed settings of the alarm outputs and the display
// element of the element factory: eid 5 the alarm relay, 7 the list of alarm
// messages on the display, 13 the display element with its back-light.
namespace AlarmDisplayKinds {

TKroElement* CreateAlarmRelay(TKroRoElementList& list);
// With the clock of the registry.
TKroElement* CreateAlarmLcd(TKroRoElementList& list);
TKroElement* CreateDisplay(TKroRoElementList& list);

// A model without the back-light part of the display lists the display
// element nowhere.
void FixDisplay(TKroElement& element, TKroRoElementList& list);

} // namespace AlarmDisplayKinds
