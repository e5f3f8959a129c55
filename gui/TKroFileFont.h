#pragma once

#include "core/TKroFileText.h"

#include <cstdint>

// Reads the display font from the font file and fills the font metrics of the
// registry. A file that cannot be read or does not make a usable font leaves
// the built-in 5 x 7 font in place.
//
// The file: a comment line, then the glyph height, the glyph width (at most
// 8), the first and the last code, one number a line; then one line per code
// from the first to the last with the glyph's rows from the top, each row two
// hexadecimal digits and a separator (bit 7 the leftmost pixel; a bad digit
// gives 255).
class TKroFileFont : public TKroFileText {
public:
    TKroFileFont();

    // 0 the file's font is in use; otherwise the text file's load result, or
    // BadContent when the file loaded but holds no usable font; the built-in
    // font is then in use.
    uint32_t Load() override;

    static constexpr uint32_t BadContent = 0x400;

private:
    bool TakeFileFont();
    void TakeBuiltInFont();
    static void ReplaceGlyphStore(uint8_t* store);
};
