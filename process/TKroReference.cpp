/*
 * Gives a reference control its two starting flags, which an element's constructor may narrow or
 * clear afterwards.
 */
#include "TKroReference.h"

TKroReference::TKroReference(uint32_t kindCode, TKroElement* owner)
    : TKroControl(kindCode, owner)
{
    CapabilityFlags = ReferenceInitialFlags;
}
