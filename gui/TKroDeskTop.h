#pragma once

#include "TKroGroup.h"

// The group that stacks the open windows: it opens them on top, closes the
// topmost on request and deletes the windows it owns. With more than two
// windows marked VsWindow (menus) open, the older ones stand 200 pixels
// further left per extra menu.
class TKroDeskTop : public TKroGroup {
public:
    explicit TKroDeskTop(TKroRect bounds);

    // Serves the windows topmost first; after each one a close request or a
    // CmClose closes the top window, and CmClose moves on to LastCommand.
    void HandleEvent(TKroEvent& event) override;
    // Windows pushed off the left edge are not drawn.
    void Draw() override;
    void RevealAll() override;

    // Puts the view on top of the stack; it stays its creator's.
    virtual void InsertWindow(TKroView* view);
    // Puts the view on top of the stack; the desktop deletes it on close.
    virtual void OpenWindow(TKroView* view);
    // Takes the topmost view off the stack.
    virtual void CloseTopWindow();
    virtual void Idle();
    virtual void MoveWindows(TKroPoint offset);

    // The view the last CloseTopWindow took off; not valid once it was
    // deleted.
    TKroView* LastClosed = nullptr;
    uint32_t WindowCount = 0;
};
