/*
 * Constructs the two on/off items with their channel type and group; the base class does the rest.
 */
#include "TKroHwDigitalItems.h"

#include "core/ObjectRegistry.h"
#include "hardware/HKroHardware.h"

TKroHwRelayItem::TKroHwRelayItem()
    : TKroHwInterfaceItem("REL", HwTypeRelay, Registry.RegHwGroup2)
{
}

TKroHwInputItem::TKroHwInputItem()
    : TKroHwInterfaceItem("Input", HwTypeDigitalIn, Registry.RegHwGroup1)
{
}
