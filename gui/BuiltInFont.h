#pragma once

#include <cstdint>

// The built-in 5 x 7 dot font, used when the font file cannot be read: the
// codes 32-254, eight rows a glyph (the eighth empty), the five pixels of a
// row in bits 4 (leftmost) to 0.
constexpr int BuiltInFontFirstCode = 32;
constexpr int BuiltInFontLastCode = 254;
constexpr int BuiltInFontCount = BuiltInFontLastCode - BuiltInFontFirstCode + 1;
constexpr int BuiltInFontHeight = 8;
constexpr int BuiltInFontWidth = 5;

extern const uint8_t BuiltInFontGlyphs[BuiltInFontCount][BuiltInFontHeight];
