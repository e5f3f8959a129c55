#pragma once

#include "gui/TKroScroller.h"

#include <cstdint>

class HKroGroup;
class HKroHardware;

// The "Outputs 0-20mA" and "Inputs 0-20mA" information pages: one row per
// channel of the page's type, each drawn anew every second.
class TKroInfoCurrentIO : public TKroScrollerText {
public:
    // A missing group gives an empty page.
    TKroInfoCurrentIO(const char* title, TKroRect bounds, HKroGroup* group, uint8_t channelType);
};

// One 0-20 mA channel: its number and user, and its current in milliamperes
// with one decimal.
class TKroInfoCurrentIOItem : public TKroView {
public:
    TKroInfoCurrentIOItem(TKroRect bounds, uint8_t channelType, HKroHardware* channel);

    void HandleEvent(TKroEvent& event) override;
    void Draw() override;

    // "%2u,%1u" of the channel's reading: outputs in thousandths of the
    // value x 10, inputs corrected for the converter's bend near the top of
    // the range first.
    static void FormatCurrent(char* buffer, size_t size, uint8_t channelType, uint32_t value);
    // An input's reading x 10 with the bend near the top of the range pulled
    // back.
    static uint32_t CorrectInput(uint32_t v);

    uint8_t ChannelType;
    HKroHardware* Channel;
};
