#pragma once

#include "TKroButton.h"
#include "TKroPanel.h"

class TKroVScrollBar;

// A panel whose rows may reach below its visible height: the client area of
// every window and the base of settings and information pages. It stretches
// full-width rows to its width, tracks the content's height, makes a
// vertical scroll bar once the content is taller than the visible area and
// scrolls page by page. Only rows wholly inside the visible area are drawn
// and receive events.
class TKroScroller : public TKroPanel {
public:
    TKroScroller(const char* title, TKroRect bounds, uint8_t colour);
    ~TKroScroller() override;

    void HandleEvent(TKroEvent& event) override;
    void Clear() override;
    void Press(TKroEvent& event) override;
    void Draw() override;
    // The scroll bar goes along.
    void MoveBy(TKroPoint offset) override;
    void ValueChanged() override;
    void Activate() override;
    void Deactivate() override;
    void Enter() override;
    uint32_t GetValue() override;
    // Greys every row but the given one.
    TKroView* IsolateChild(TKroView* view) override;
    TKroView* ReleaseIsolation() override;
    void LeavePage() override;
    void RequestRedraw() override;
    // The row's rectangle is relative to the scroller.
    void Insert(TKroView* row) override;
    void InsertFirst(TKroView* row) override;

    // Rows first, then the scroll bar, then the page and row commands.
    virtual void HandleCommand(TKroEvent& event);
    // Makes the row marked VsMarked the current, highlighted row.
    virtual void AdoptMarkedRow();
    // The width left to rows beside the scroll bar.
    virtual int32_t ClientWidth();

    // Whether the row lies wholly inside the visible area.
    bool IsVisible(const TKroView* row) const;

    const char* Title;
    TKroVScrollBar* ScrollBar = nullptr;
    TKroButton PreviousRowKey;
    TKroButton NextRowKey;
    // y: how far the content has been scrolled up.
    TKroPoint ScrollOffset;
    // Width and height of the content.
    TKroPoint ContentExtent;

protected:
    void ServeKeyViews(TKroEvent& event);

private:
    int32_t VisibleHeight() const { return BottomRight.y - TopLeft.y; }
    void StretchRow(TKroView* row);
    void BringCurrentIntoView();
    void ShowPosition();
};

// The scroller of text pages: the row keys page instead of moving a focus.
class TKroScrollerText : public TKroScroller {
public:
    TKroScrollerText(const char* title, TKroRect bounds, uint8_t colour);

    void HandleEvent(TKroEvent& event) override;
};
