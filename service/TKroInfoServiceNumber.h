#pragma once

#include "gui/TKroScroller.h"

// The "Service number" information page: the service telephone number.
class TKroInfoServiceNumber : public TKroScrollerText {
public:
    // The number is referenced: the record keeps it for the program's life.
    TKroInfoServiceNumber(const char* title, TKroRect bounds, const char* number);
};
