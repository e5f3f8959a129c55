/*
 * A pair of pixel coordinates, used both as a position and as an offset, with arithmetic on x and
 * y separately.
 */
#pragma once

#include <cstdint>

struct TKroPoint {
    int32_t x = 0;
    int32_t y = 0;

    TKroPoint() = default;
    TKroPoint(int32_t px, int32_t py)
        : x(px)
        , y(py)
    {
    }

    TKroPoint operator+(TKroPoint other) const { return { x + other.x, y + other.y }; }
    /* Components may turn negative: (5, 3) - (2, 7) gives (3, -4). */
    TKroPoint operator-(TKroPoint other) const { return { x - other.x, y - other.y }; }
    TKroPoint& operator+=(TKroPoint other) { return *this = *this + other; }
    TKroPoint& operator-=(TKroPoint other) { return *this = *this - other; }
    bool operator==(const TKroPoint&) const = default;
};
