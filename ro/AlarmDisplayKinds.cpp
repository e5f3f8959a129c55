/*
 * Builds three kinds of element on the heap and returns each as a base pointer; a separate fix
 * step then adjusts the reference of an element that already exists.
 */
#include "AlarmDisplayKinds.h"

#include "core/ObjectRegistry.h"
#include "hardware/HardwareAccess.h"
#include "logging/TKroAlarm.h"
#include "logging/TKroAlarmLCD.h"
#include "process/TKroLcdDisplay.h"
#include "process/TKroReference.h"

namespace AlarmDisplayKinds {

TKroElement* CreateAlarmRelay(TKroRoElementList&) { return new TKroAlarmRelay; }
TKroElement* CreateAlarmLcd(TKroRoElementList&) { return new TKroAlarmLCD(Registry.RegClock); }
TKroElement* CreateDisplay(TKroRoElementList&) { return new TKroRoLcdDisplay; }

void FixDisplay(TKroElement& element, TKroRoElementList&)
{
    // The whole word is cleared, not single bits; the element itself stays built.
    if (!HasFeature(Feature5))
        element.ReferenceControl->CapabilityFlags = 0;
}

} // namespace AlarmDisplayKinds
