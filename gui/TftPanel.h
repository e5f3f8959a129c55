#pragma once

#include <cstdint>

class TKroBitMap;

// The panel operations of the 800 x 480 display. The display host keeps the
// pixels as palette indexes and drops every pixel outside the panel; the
// simulator implements them (simulator/HostDisplay.cpp).

// The area (0, 0)-(width - 1, height - 1) in index 0.
void TftClear(int32_t width, int32_t height);
// x1 = x2: the vertical line in column x1, else the horizontal line in row
// y1; both ends included.
void TftDrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t colour);
// The filled rectangle, corners included; nothing when a corner lies beyond
// the panel's far edges.
void TftFillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t colour);
// The text in the loaded font, top left at (x rounded down to even, y).
void TftDrawText(int32_t x, int32_t y, const char* text, uint8_t colour);
// The image's words for the orientation, top left at (x, y).
void TftDrawBitmap(int32_t x, int32_t y, TKroBitMap* image, int orientation);
// The palette index at (x, y); 0 outside the panel.
uint8_t TftReadPixel(int32_t x, int32_t y);
// The display colour of a palette index as 0xRRGGBB, without the back-light.
uint32_t TftPaletteColour(uint8_t index);
