#pragma once

#include "TKroGroup.h"

// A strip that shows one of its items at a time and moves on to the next every
// 21 ticks (2.1 s). The group's current child is the item shown. The items get
// no events from the bar.
class TKroStatusBar : public TKroGroup {
public:
    explicit TKroStatusBar(TKroRect bounds);

    void HandleEvent(TKroEvent& event) override;
    // Clearing keeps the items; destroying the bar deletes them.
    void Clear() override;
    int RemoveChild(TKroView* view) override;
    void Draw() override;
    // An item already in the bar is not inserted again.
    void Insert(TKroView* item) override;

    uint8_t TickCounter = 0;
};
