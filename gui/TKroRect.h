#pragma once

#include "TKroPoint.h"

// Rectangle with both corners inclusive, (x1, y1) top left.
struct TKroRect {
    TKroPoint a;
    TKroPoint b;

    TKroRect() = default;
    TKroRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
        : a(x1, y1)
        , b(x2, y2)
    {
    }

    TKroPoint First() const { return a; }
    TKroPoint Second() const { return b; }
    bool operator==(const TKroRect&) const = default;
};
