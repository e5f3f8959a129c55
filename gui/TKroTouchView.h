#pragma once

#include "TKroView.h"

// A view the operator touches. A touch down inside its bounds (widened by 4
// pixels left and right and 5 above and below) presses it; the touch up
// inside releases it and, when the view is enabled, runs Press, which puts
// the view's command into the event for the enclosing window to act on in
// the same pass. A touch inside is never passed on to the views below, even
// while the view is disabled.
class TKroTouchView : public TKroView {
public:
    TKroTouchView(TKroRect bounds, uint32_t command, uint32_t keyWord);

    void HandleEvent(TKroEvent& event) override;
    void Press(TKroEvent& event) override;

    // Called after every completed press and release, also when the press
    // was suppressed because the view had been disabled meanwhile.
    virtual void Released();

    // Whether the touch point lies in the bounds widened by the margins.
    bool IsInside(const TKroEvent& event, int32_t marginX, int32_t marginY) const;

    uint32_t Command;
    // 1 for close and leave-page views and Cancel, 2 for OK, 4 and 8 for the
    // row keys of scrollers, 0 elsewhere.
    uint32_t KeyWord;
};
