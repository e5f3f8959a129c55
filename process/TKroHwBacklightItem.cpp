/*
 * Constructs the back-light item; its behaviour comes entirely from the base class.
 */
#include "TKroHwBacklightItem.h"

#include "core/ObjectRegistry.h"
#include "hardware/HKroHardware.h"

TKroHwBacklightItem::TKroHwBacklightItem()
    : TKroHwInterfaceItem("BL", HwTypeBacklight, Registry.RegHwGroup11)
{
}
