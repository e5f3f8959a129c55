/*
 * Stores a demand's requester and data word, without owning the requester.
 */
#include "TKroActivator.h"

TKroActivatorItem::TKroActivatorItem(TKroObject* requester, uint32_t data)
    : Requester(requester)
    , Data(data)
{
}

TKroObject* TKroActivatorItem::Target() { return Requester; }
