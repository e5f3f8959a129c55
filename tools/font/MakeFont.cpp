// Writes the device's font file from a fixed-width X11 bitmap font.
//
//   c++ -std=c++20 -O2 -o /tmp/MakeFont tools/font/MakeFont.cpp $(pkg-config --cflags --libs freetype2)
//   /tmp/MakeFont /usr/share/fonts/X11/misc/8x13.pcf.gz > data/FlashDrive/c_europe_7800.asc
//
// Needs the Debian packages libfreetype-dev and xfonts-base.
//
// The source is the 8 x 13 "fixed" font of the misc-misc collection (Debian
// package xfonts-base), which is in the public domain. The device's character
// set is Latin-1 with the Windows additions at 0x80-0x9F, except that 0xFA
// holds the per-cent sign that value boxes show as their unit and 0xFD the
// cubic sign.
//
// File layout, one line each: a comment, the glyph height, the glyph width,
// the first code, the last code, then one line per code with the glyph's rows
// from the top as two hexadecimal digits and a blank (bit 7 leftmost).

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int Width = 8;
// The source cell is 13 rows; its top row is empty in every glyph of the set,
// so the device's glyphs start one row lower and fit 14-pixel text lines.
constexpr int Height = 12;
constexpr int DroppedTopRows = 1;
constexpr int FirstCode = 32;
constexpr int LastCode = 255;

// Characters of the codes 0x80-0x9F (0 = none).
constexpr unsigned WindowsAdditions[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E,
    0x0178,
};

unsigned CharacterOf(int code)
{
    if (code == 0x7F)
        return 0; // delete, a control code: blank
    if (code == 0xFA)
        return '%';
    if (code == 0xFD)
        return 0x00B3;
    if (code >= 0x80 && code < 0xA0)
        return WindowsAdditions[code - 0x80];
    return unsigned(code);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: MakeFont FONT.pcf.gz\n");
        return 2;
    }
    FT_Library library;
    FT_Face face;
    if (FT_Init_FreeType(&library) || FT_New_Face(library, argv[1], 0, &face) || face->num_fixed_sizes < 1
        || FT_Select_Size(face, 0) || FT_Select_Charmap(face, FT_ENCODING_UNICODE)) {
        std::fprintf(stderr, "MakeFont: cannot read %s\n", argv[1]);
        return 1;
    }
    const int ascent = int(face->size->metrics.ascender >> 6);

    std::printf("c_europe_7800.asc: %dx%d, codes %d-%d, from the public-domain misc-fixed 8x13 font\n", Width,
        Height, FirstCode, LastCode);
    std::printf("%d\n%d\n%d\n%d\n", Height, Width, FirstCode, LastCode);
    for (int code = FirstCode; code <= LastCode; ++code) {
        unsigned char rows[Height] = {};
        const unsigned character = CharacterOf(code);
        if (character && FT_Get_Char_Index(face, character)
            && !FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO)) {
            const FT_GlyphSlot glyph = face->glyph;
            const FT_Bitmap& bitmap = glyph->bitmap;
            for (unsigned y = 0; y < bitmap.rows; ++y) {
                const int row = ascent - glyph->bitmap_top + int(y) - DroppedTopRows;
                for (unsigned x = 0; x < bitmap.width; ++x) {
                    const int column = glyph->bitmap_left + int(x);
                    if (!(bitmap.buffer[y * bitmap.pitch + x / 8] & (0x80 >> (x % 8))))
                        continue;
                    if (row < 0 || row >= Height || column < 0 || column >= Width) {
                        std::fprintf(stderr, "MakeFont: code %d does not fit the cell\n", code);
                        return 1;
                    }
                    rows[row] |= 0x80 >> column;
                }
            }
        } else if (character) {
            std::fprintf(stderr, "MakeFont: the font has no glyph for code %d\n", code);
        }
        for (int r = 0; r < Height; ++r)
            std::printf("%02X%c", rows[r], r + 1 < Height ? ' ' : '\n');
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return 0;
}
