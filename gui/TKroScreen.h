/*
 * Declares what views may ask of a display: drawing, status output and layout. Views reach it
 * through the registered screen and pass colours as 8-bit values. The layout rectangles are
 * virtual as well, so a display of another size can supply its own.
 */
#pragma once

#include "TKroRect.h"
#include "core/TKroOGroup.h"

class TKroBitMap;

// The display interface every view draws through, with the standard
// rectangles in which menus, dialogs and boxes are laid out.
class TKroScreen : public TKroOGroup {
public:
    TKroScreen(int32_t width, int32_t height);

    void Clear() override;
    virtual void Init();
    virtual void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t colour);
    virtual void DrawSlopedLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t colour);
    virtual void FillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t colour);
    virtual void FrameRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t colour);
    // Unlike the other drawing calls it returns a number, which is 0 in the base class.
    virtual int DrawText(int32_t x, int32_t y, const char* text, uint8_t colour);
    virtual void DrawTextBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const char* text,
        uint8_t colour, int rightAlign);
    virtual void DrawBitmap(int32_t x, int32_t y, TKroBitMap* image, int orientation);
    virtual void ShowStartupProgress(int percent, const char* word1, const char* word2);
    virtual void ShowMessageBox(const char* title, const char* line1, const char* line2);
    virtual void ShowProgressBar(int percent);
    // Code that paints without returning to the main loop, such as the progress bar, calls this to
    // bring its output to the display.
    virtual void Flush();
    virtual int PrintNextItem(char* buffer);
    virtual TKroRect ScreenRect();
    virtual TKroRect MenuRect();
    virtual TKroRect DialogRect();
    virtual TKroRect WideDialogRect();
    virtual TKroRect BoxRect(int32_t x, int32_t y);
    virtual TKroRect MenuRectAt(int32_t x);
    virtual TKroRect MessageRectAt(int32_t x);
    virtual int CharWidth();

    // Sizes in pixels, so the last column is Width - 1 and the last row Height - 1.
    int32_t Width;
    int32_t Height;
    uint8_t DirectDrawing = 1;
};
