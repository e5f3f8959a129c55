#pragma once

#include "TKroHwInterfaceItem.h"

// The display's back-light ("BL", channel type 12, the back-light group). It
// converts nothing: the back-light component sets the level through the
// bound channel itself.
class TKroHwBacklightItem : public TKroHwInterfaceItem {
public:
    TKroHwBacklightItem();
};
