#pragma once

#include "TKroControl.h"

// Capability flags every reference control starts with.
constexpr uint32_t ReferenceInitialFlags = 0x1 | 0x2;

// The control that stands for its element in reference lists: it carries the
// element's reference code, name and capability flags and takes no demands.
class TKroReference : public TKroControl {
public:
    TKroReference(uint32_t kindCode, TKroElement* owner);
};
