#pragma once

#include "TKroView.h"

class DClock;

// The current time, right-aligned in its bounds. It redraws only when the
// clock's minute or its hour notation changes.
class TKroTimeView : public TKroView {
public:
    TKroTimeView(TKroRect bounds, DClock& clock, uint32_t textColour, uint32_t backgroundColour);

    void HandleEvent(TKroEvent& event) override;
    void Draw() override;

    uint32_t TextColour;
    uint32_t BackgroundColour;
    DClock& Clock;
    // Minute of the last drawing; no minute is 100, so the first pass draws.
    uint8_t ShownMinute = 100;
    // Hour notation of the last drawing.
    int32_t ShownMode = -1;
};
