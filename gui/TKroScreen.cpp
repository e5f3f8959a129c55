/*
 * Gives the display interface neutral defaults and the standard layout. The drawing operations do
 * nothing and the calls with a result return 0, so a concrete display overrides what it can do.
 * Apart from the full screen, the rectangles are fixed numbers that do not follow Width and
 * Height.
 */
#include "TKroScreen.h"

TKroScreen::TKroScreen(int32_t width, int32_t height)
    : Width(width)
    , Height(height)
{
}

// Resets the queue of drawing operations. The base screen draws nothing; the
// drawing operations belong to the concrete display.
void TKroScreen::Clear() { TKroOGroup::Clear(); }
void TKroScreen::Init() {}
void TKroScreen::DrawLine(int32_t, int32_t, int32_t, int32_t, uint8_t) {}
void TKroScreen::DrawSlopedLine(int32_t, int32_t, int32_t, int32_t, uint8_t) {}
void TKroScreen::FillRect(int32_t, int32_t, int32_t, int32_t, uint8_t) {}
void TKroScreen::FrameRect(int32_t, int32_t, int32_t, int32_t, uint8_t) {}
int TKroScreen::DrawText(int32_t, int32_t, const char*, uint8_t) { return 0; }
void TKroScreen::DrawTextBox(int32_t, int32_t, int32_t, int32_t, const char*, uint8_t, int) {}
void TKroScreen::DrawBitmap(int32_t, int32_t, TKroBitMap*, int) {}
void TKroScreen::ShowStartupProgress(int, const char*, const char*) {}
void TKroScreen::ShowMessageBox(const char*, const char*, const char*) {}
void TKroScreen::ShowProgressBar(int) {}
void TKroScreen::Flush() {}
int TKroScreen::PrintNextItem(char*) { return 0; }

// Corners are inclusive, hence the 1 less: a width of 800 ends at 799.
TKroRect TKroScreen::ScreenRect() { return { 0, 0, Width - 1, Height - 1 }; }
TKroRect TKroScreen::MenuRect() { return { 205, 30, 397, 452 }; }
TKroRect TKroScreen::DialogRect() { return { 408, 30, 792, 452 }; }
// Shares the right edge of DialogRect but starts 8 pixels further left.
TKroRect TKroScreen::WideDialogRect() { return { 400, 30, 792, 452 }; }
TKroRect TKroScreen::BoxRect(int32_t x, int32_t y) { return { x, y, x + 176, y + 110 }; }
// As wide as MenuRect: an x of 205 gives exactly that rectangle.
TKroRect TKroScreen::MenuRectAt(int32_t x) { return { x, 30, x + 192, 452 }; }
TKroRect TKroScreen::MessageRectAt(int32_t x) { return { x, 150, x + 200, 330 }; }
// One width for all characters, so callers get a text's width by multiplying with its length.
int TKroScreen::CharWidth() { return 8; }
