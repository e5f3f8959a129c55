#pragma once

#include "TKroHwInterfaceItem.h"

// The on/off channels. They convert nothing: the component switches a relay
// or reads an input through the bound channel itself.

// A relay output ("REL", channel type 1, relay outputs).
class TKroHwRelayItem : public TKroHwInterfaceItem {
public:
    TKroHwRelayItem();
};

// A digital input ("Input", channel type 3, digital inputs).
class TKroHwInputItem : public TKroHwInterfaceItem {
public:
    TKroHwInputItem();
};
