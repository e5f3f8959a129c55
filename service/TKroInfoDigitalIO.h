#pragma once

#include "gui/TKroScroller.h"

#include <cstdint>

class HKroGroup;
class HKroHardware;

// The "Inputs" and "Outputs" information pages: one row per channel of the
// page's type in a channel group, redrawn whenever the pass carries one of
// the page's request bits (a changed input or output).
class TKroInfoDigitalIO : public TKroScrollerText {
public:
    // A missing group gives an empty page.
    TKroInfoDigitalIO(const char* title, TKroRect bounds, HKroGroup* group, uint8_t channelType, uint32_t eventMask);

    void HandleEvent(TKroEvent& event) override;

    uint32_t EventMask;
};

// One channel: its number, the short text of the component using it ("-"
// for none) and the state text of that component.
class TKroInfoDigitalIOItem : public TKroView {
public:
    TKroInfoDigitalIOItem(TKroRect bounds, HKroHardware* channel);

    void Draw() override;

    HKroHardware* Channel;
};

// The short text of the component using the channel, "-" when it is free.
const char* ChannelUserShortText(HKroHardware* channel);
