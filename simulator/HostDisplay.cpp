/*
 * Draws lines, rectangles, text and bitmaps into ShadowFrameBuffer as palette indices, and turns
 * an index into a colour on request. Writes here go through PutPixel or FillClipped, which drop
 * whatever lies off the panel. Because the back-light mask is applied in TftColour and not in the
 * buffer, dimming needs a repaint but no change to the stored pixels.
 */
#include "HostDisplay.h"

#include "core/ObjectRegistry.h"
#include "gui/TKroBitMap.h"

#include <algorithm>
#include <cstring>

uint8_t ShadowFrameBuffer[DisplayWidth * DisplayHeight];
uint32_t BacklightColourMask = 0xFFFFFFFF;

namespace {

constexpr int32_t PanelWidth = DisplayWidth;
constexpr int32_t PanelHeight = DisplayHeight;
constexpr uint32_t DimmedMask = 0x05050505;
constexpr uint32_t BrightLevelAbove = 89;
constexpr int MaxTextLength = 255;

constexpr uint32_t Palette[] = {
    0x000000, 0x0000FF, 0x66CC66, 0xDDDDDD, 0xDD0000, 0xDD66DD, 0xEEAA00,
    0xAAAAAA, 0x007700, 0x0000DD, 0xCCEECC, 0x88FFFF, 0x555555, 0xF4F4FF,
    0xFFFF00, 0xFFFFFF, 0xDDDDCC, 0x777777, 0xFFFF00, 0xCBFE96, 0x55FF55,
};

void PutPixel(int32_t x, int32_t y, uint8_t colour)
{
    if (x >= 0 && x < PanelWidth && y >= 0 && y < PanelHeight)
        ShadowFrameBuffer[y * PanelWidth + x] = colour;
}

// Fills the part of the rectangle that lies on the panel.
void FillClipped(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t colour)
{
    // A rectangle wholly off the panel ends with its start past its end and draws nothing. The x1
    // <= x2 test below is needed for this, as a negative length would become a huge size_t.
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, PanelWidth - 1);
    y2 = std::min(y2, PanelHeight - 1);
    for (int32_t y = y1; y <= y2; ++y)
        if (x1 <= x2)
            std::memset(&ShadowFrameBuffer[y * PanelWidth + x1], colour, size_t(x2 - x1 + 1));
}

// The glyph rows of a code; a code the font does not hold is drawn as its
// "." and, when the font has none, left blank.
const uint8_t* GlyphRows(uint8_t code)
{
    const uint8_t first = Registry.RegFontFirstCode;
    const uint8_t last = Registry.RegFontLastCode;
    // Control codes below 32 become a dot even when the font holds glyphs for them.
    if (code < 32 || code < first || code > last)
        code = '.';
    if (code < first || code > last)
        return nullptr;
    // Glyphs follow one another with one byte per row: with first code 32 and height 16, "A" (65)
    // starts at byte 33 * 16 = 528.
    return Registry.RegFontGlyphs + (code - first) * Registry.RegFontHeight;
}

} // namespace

void TftClear(int32_t width, int32_t height) { FillClipped(0, 0, width - 1, height - 1, 0); }

// Handles upright and level lines; when the x values differ, y2 is ignored and the line runs level
// at y1.
void TftDrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t colour)
{
    if (x1 == x2)
        FillClipped(x1, std::min(y1, y2), x1, std::max(y1, y2), colour);
    else
        FillClipped(std::min(x1, x2), y1, std::max(x1, x2), y1, colour);
}

void TftFillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t colour)
{
    // An edge equal to the panel size is clipped, one beyond it drops the whole rectangle: x2 =
    // 800 fills up to column 799, x2 = 801 draws nothing.
    if (y1 > PanelHeight || y2 > PanelHeight || x1 > PanelWidth || x2 > PanelWidth)
        return;
    FillClipped(x1, y1, x2, y2, colour);
}

void TftDrawText(int32_t x, int32_t y, const char* text, uint8_t colour)
{
    if (!text || !Registry.RegFontGlyphs)
        return;
    // Text starts on an even column: x = 101 is drawn from 100.
    x -= x % 2;
    const int32_t height = int32_t(Registry.RegFontHeight);
    // A glyph row is a single byte, so at most 8 columns are drawn, though the position still
    // moves on by the full font width.
    const int32_t width = int32_t(std::min<uint32_t>(Registry.RegFontWidth, 8));
    for (int i = 0; i < MaxTextLength && text[i]; ++i) {
        if (const uint8_t* rows = GlyphRows(uint8_t(text[i]))) {
            for (int32_t r = 0; r < height; ++r)
                for (int32_t k = 0; k < width; ++k)
                    if (rows[r] & (0x80 >> k))
                        PutPixel(x + k, y + r, colour);
        }
        x += int32_t(Registry.RegFontWidth);
    }
}

void TftDrawBitmap(int32_t x, int32_t y, TKroBitMap* image, int orientation)
{
    if (!image)
        return;
    const int32_t rows = image->Height(orientation);
    const int32_t words = image->WidthWords(orientation);
    const uint16_t* pixels = image->Pixels(orientation);
    // Each word packs four pixels of 4 bits, leftmost in the top bits: 0x1234 gives the indices 1,
    // 2, 3, 4 from left to right. Index 0 is written like the others, so no part of the image is
    // transparent.
    for (int32_t r = 0; r < rows; ++r)
        for (int32_t w = 0; w < words; ++w)
            for (int32_t k = 0; k < 4; ++k)
                PutPixel(x + 4 * w + k, y + r, uint8_t(pixels[r * words + w] >> (12 - 4 * k) & 0xF));
}

uint8_t TftReadPixel(int32_t x, int32_t y)
{
    if (x < 0 || x >= PanelWidth || y < 0 || y >= PanelHeight)
        return 0;
    return ShadowFrameBuffer[y * PanelWidth + x];
}

uint32_t TftPaletteColour(uint8_t index)
{
    return index < std::size(Palette) ? Palette[index] : 0xFFFFFF;
}

uint32_t TftColour(uint8_t index)
{
    if (index == 0)
        return Palette[0];
    // While dimmed, 0xDDDDDD becomes 0x050505.
    return TftPaletteColour(index) & BacklightColourMask;
}

bool RecomputeBacklightMask()
{
    // Level 90 is bright and 89 is dimmed; a negative level turns into a large unsigned value and
    // counts as bright.
    const uint32_t mask = uint32_t(ReadBacklightLevel()) > BrightLevelAbove ? 0xFFFFFFFF : DimmedMask;
    const bool changed = mask != BacklightColourMask;
    BacklightColourMask = mask;
    return changed;
}
