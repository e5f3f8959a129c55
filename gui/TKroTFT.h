/*
 * Declares the screen that turns TKroScreen's drawing calls into panel calls, building frames,
 * text boxes and the message box from its own simpler primitives.
 */
#pragma once

#include "TKroScreen.h"

// The 800 x 480 colour panel: every primitive goes straight to the panel
// operations; nothing is queued.
class TKroTFT : public TKroScreen {
public:
    // Clears the panel as part of construction.
    TKroTFT();

    void Init() override;
    void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t colour) override;
    void DrawSlopedLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t colour) override;
    void FillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t colour) override;
    void FrameRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t colour) override;
    // The result is 0 whatever was drawn.
    int DrawText(int32_t x, int32_t y, const char* text, uint8_t colour) override;
    // The box's lower edge is ignored: the text's length decides how far down it reaches.
    void DrawTextBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const char* text, uint8_t colour,
        int rightAlign) override;
    void DrawBitmap(int32_t x, int32_t y, TKroBitMap* image, int orientation) override;
    void ShowMessageBox(const char* title, const char* line1, const char* line2) override;
};
