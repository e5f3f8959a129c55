#pragma once

#include "TKroPanel.h"

class TKroButton;
class TKroButtonText;
class TKroScroller;

// A framed panel with a title strip (title and, when not 0, the window's
// number), a scrolling client area that takes every row inserted into the
// window, a bottom strip with the close button, and a hidden key view that
// lies off the display. Every dialog, menu and box is a window.
class TKroWindow : public TKroPanel {
public:
    // The rectangle is absolute on the screen; the title is referenced.
    TKroWindow(const char* title, uint32_t number, TKroRect bounds);

    // Children first; then CmClose erases the window's area (the desktop
    // closes it) and CmLeavePage moves the focus to the next row.
    void HandleEvent(TKroEvent& event) override;
    // The close button's text anew (a language change).
    void LoadTexts() override;
    void Draw() override;
    // Rows go into the client.
    void Insert(TKroView* view) override;
    void InsertFirst(TKroView* view) override;

    // Moves the client's focus to its next selectable row, then no row and
    // not the client can take the focus any more.
    virtual void ResetClientFocus();
    // Narrows the client to whole 40-pixel rows; 0 keeps the full width.
    virtual void SetClientWidth(int32_t width);

    TKroButtonText* CloseButton;
    const char* Title;
    TKroScroller* Client;
    uint32_t WindowNumber;
    uint8_t StripColour = ColBlue;
    TKroButton* KeyView;

protected:
    // Fills the window's place and one more pixel column and row with black.
    void EraseArea();
};
