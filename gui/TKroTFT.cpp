/*
 * Draws on the colour panel by handing coordinates and colour indexes to the Tft functions at
 * once. Simple primitives are passed straight through; sloped lines, frames, wrapped text and the
 * message box are broken down into them first. No drawing state is kept between calls, so later
 * calls simply paint over earlier ones.
 */
#include "TKroTFT.h"

#include "Colours.h"
#include "TftPanel.h"
#include "hardware/HardwareAccess.h"

#include <algorithm>
#include <cstring>

TKroTFT::TKroTFT()
    : TKroScreen(DisplayWidth, DisplayHeight)
{
    // Named with its class because a virtual call in a constructor cannot reach a further derived
    // class anyway.
    TKroTFT::Init();
}

void TKroTFT::Init() { TftClear(Width, Height); }

void TKroTFT::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t colour)
{
    TftDrawLine(x1, y1, x2, y2, colour);
}

// Any line as vertical pieces, one per column from the left end up to the
// column before the right end.
void TKroTFT::DrawSlopedLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t colour)
{
    const int32_t left = std::min(x1, x2);
    const int32_t right = std::max(x1, x2);
    const int32_t top = std::min(y1, y2);
    const int32_t bottom = std::max(y1, y2);
    const int32_t dx = right - left;
    const int32_t dy = bottom - top;
    // Straight lines go out in one call, which also keeps dx from being zero in the divisions
    // below.
    if (dx == 0 || dy == 0) {
        TftDrawLine(left, top, right, bottom, colour);
        return;
    }
    // The end with the larger x also has the larger y.
    const bool rising = (x1 < x2) == (y1 < y2);
    // Neighbouring pieces share a row, so the line has no gaps. From (0,0) to (4,10) the columns 0
    // to 3 get the rows 0-2, 2-5, 5-7 and 7-10. A line falling the other way takes the same rows
    // from the right-hand column leftwards.
    for (int32_t i = 0; i < dx; ++i) {
        const int32_t column = rising ? left + i : right - 1 - i;
        TftDrawLine(column, top + i * dy / dx, column, top + (i + 1) * dy / dx, colour);
    }
}

void TKroTFT::FillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t colour)
{
    TftFillRect(x1, y1, x2, y2, colour);
}

void TKroTFT::FrameRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t colour)
{
    DrawLine(x1, y1, x2, y1, colour);
    DrawLine(x1, y2, x2, y2, colour);
    DrawLine(x1, y1, x1, y2, colour);
    DrawLine(x2, y1, x2, y2, colour);
}

int TKroTFT::DrawText(int32_t x, int32_t y, const char* text, uint8_t colour)
{
    TftDrawText(x, y, text, colour);
    return 0;
}

// The text cut into pieces of as many characters as fit the box's width,
// one piece every 14 pixels down.
void TKroTFT::DrawTextBox(int32_t x1, int32_t y1, int32_t x2, int32_t /*y2*/, const char* text, uint8_t colour,
    int rightAlign)
{
    // A box 100 pixels wide holds 12 characters of 8 pixels. A box narrower than one character
    // gives 0 and is refused before the division by perLine.
    const int32_t perLine = (x2 - x1) / CharWidth();
    if (!text || perLine < 1)
        return;
    const int32_t length = static_cast<int32_t>(std::strlen(text));
    const int32_t x = rightAlign ? x2 - length * CharWidth() - 4 : x1 + 2;
    char piece[256];
    // With 12 characters per line, a text of 24 gives pieces of 12, 12 and 0. The start never
    // passes the text's end, so the count cannot become negative.
    for (int32_t i = 0; i <= length / perLine; ++i) {
        const int32_t start = i * perLine;
        // The last limit leaves room in the buffer for the terminating zero.
        const int32_t count = std::min({ perLine, length - start, int32_t(sizeof piece - 1) });
        std::memcpy(piece, text + start, count);
        piece[count] = '\0';
        DrawText(x, y1 + 14 * i + 2, piece, colour);
    }
}

void TKroTFT::DrawBitmap(int32_t x, int32_t y, TKroBitMap* image, int orientation)
{
    if (image)
        TftDrawBitmap(x, y, image, orientation);
}

// The fatal message box of the start-up.
void TKroTFT::ShowMessageBox(const char* title, const char* line1, const char* line2)
{
    FillRect(300, 120, 500, 263, ColGrey);
    FrameRect(300, 100, 500, 283, ColBlue);
    FillRect(300, 100, 500, 120, ColBlue);
    FillRect(300, 263, 500, 283, ColBlue);
    DrawText(310, 101, title, ColWhite);
    // 400 is the middle of the box from 300 to 500. At 8 pixels per character, 10 characters start
    // at 360. Both lines must be non-null, as their length is taken here.
    DrawText(400 - static_cast<int32_t>(std::strlen(line1)) * 8 / 2, 135, line1, ColBlue);
    DrawText(400 - static_cast<int32_t>(std::strlen(line2)) * 8 / 2, 150, line2, ColBlue);
}
