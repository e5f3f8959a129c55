#pragma once

#include "TKroGroup.h"

class TKroButtonBitMap;
class TKroPanel;

// A bar with a knob that shows which part of a scroller's content is in
// view.
class TKroScrollBar : public TKroGroup {
public:
    explicit TKroScrollBar(TKroRect bounds);

    // Dark grey track (when exposed), then the buttons and the knob.
    void Draw() override;

    virtual void SetContentHeight(uint32_t height);
    virtual void SetPosition(uint32_t position);

    TKroPanel* Knob = nullptr;
};

// The vertical scroll bar of a scroller: a page-up button on top, a
// page-down button at the bottom and the knob on the track between them.
class TKroVScrollBar : public TKroScrollBar {
public:
    TKroVScrollBar(TKroRect bounds, uint32_t visibleHeight);

    // The knob's length follows the visible part of the content; 0 is taken
    // as 100.
    void SetContentHeight(uint32_t height) override;
    // The knob's top follows the scroll offset; once the visible area
    // reaches the content's end the knob sits at the end of the track.
    void SetPosition(uint32_t position) override;

    uint32_t VisibleHeight;
    uint32_t ContentHeight;
    uint32_t KnobLength;
    uint32_t KnobTop;
    int32_t TrackMargin = 44;
    int32_t TrackStart = 21;
    TKroButtonBitMap* UpButton;
    TKroButtonBitMap* DownButton;

private:
    // The track's length; a bar too short for a track has none.
    uint32_t TrackLength() const;
    void PlaceKnob();
};
