#pragma once

#include "TKroView.h"

// Shows how long a timed phase still has to run: minutes and seconds up to a
// minute, then hours and minutes rounded up. Redraws whenever the watched
// counter moves. The counts belong to the phase that shows the view.
class TKroIntTimeView : public TKroView {
public:
    TKroIntTimeView(TKroRect bounds, const uint32_t& counter, const uint32_t& limit, uint32_t colour);

    void HandleEvent(TKroEvent& event) override;
    void Draw() override;

    uint32_t Colour;
    const uint32_t& Limit;
    const uint32_t& Counter;
    uint32_t ShownCount;
};
