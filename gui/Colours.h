#pragma once

#include <cstdint>

// Palette indexes; every drawing call takes one of these, never a colour
// value. Only the display host turns them into colours.
enum : uint8_t {
    ColBlack = 0,
    ColBlue = 1,
    ColGreen = 2,
    ColLightGrey = 3,
    ColRed = 4,
    ColMagenta = 5,
    ColOrange = 6,
    ColGrey = 7,
    ColDarkGreen = 8,
    ColDarkBlue = 9,
    ColPaleGreen = 10,
    ColPaleCyan = 11,
    ColDarkGrey = 12,
    ColPaleBlue = 13,
    ColYellow = 14,
    ColWhite = 15,
};

constexpr int PaletteSize = 21;
