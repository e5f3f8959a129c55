/*
 * Builds one row for each channel of the wanted type and lets the rows refresh themselves on the
 * second tick. A row reads its channel, FormatCurrent scales the reading to one decimal, and input
 * readings pass through CorrectInput on the way. The rows keep the channel pointer, so the
 * channels must outlive the page.
 */
#include "TKroInfoCurrentIO.h"

#include "TKroInfoDigitalIO.h"
#include "core/ObjectRegistry.h"
#include "core/TKroEvent.h"
#include "gui/Colours.h"
#include "gui/TKroScreen.h"
#include "hardware/HKroGroup.h"

#include <cstdio>

namespace {

constexpr int32_t RowHeight = 40;
constexpr int32_t ValueX = 151;
// The value area's right edge moves in beside a scroll bar.
constexpr int32_t EdgeWithScrollBar = -11;
constexpr int32_t EdgeWithout = 5;
constexpr int32_t ValueTextShift = 11;

constexpr uint32_t OutputDivisor = 1000;
constexpr uint32_t InputDivisor = 1935;

} // namespace

// The correction grows from 0 at 28500 to 200 at 35000 and then shrinks back to 0 at 38700, which
// is 20,0 mA. For example 35000 becomes 34800, and 36850 loses 1850 * 180 / 3700 = 90 and becomes
// 36760. The tests must run from the top down: they keep the unsigned differences from going below
// zero.
uint32_t TKroInfoCurrentIOItem::CorrectInput(uint32_t v)
{
    if (v >= 38700)
        return v;
    if (v > 35000)
        return v - (38700 - v) * 180 / 3700;
    if (v > 28500)
        return v - (v - 28500) * 200 / 6500;
    return v;
}

TKroInfoCurrentIO::TKroInfoCurrentIO(const char* title, TKroRect bounds, HKroGroup* group, uint8_t channelType)
    : TKroScrollerText(title, bounds, ColGrey)
{
    if (!group)
        return;
    int32_t y = 0;
    for (HKroHardware* channel = group->FirstChannel(); channel; channel = HKroGroup::Next(channel)) {
        if (channel->GetType() != channelType)
            continue;
        Insert(new TKroInfoCurrentIOItem(TKroRect { 5, y, 200, y + RowHeight }, channelType, channel));
        // Only a matching channel moves y on, so skipped types leave no gaps.
        y += RowHeight;
    }
}

TKroInfoCurrentIOItem::TKroInfoCurrentIOItem(TKroRect bounds, uint8_t channelType, HKroHardware* channel)
    : TKroView(bounds)
    , ChannelType(channelType)
    , Channel(channel)
{
    State &= ~VsSelectable;
}

void TKroInfoCurrentIOItem::FormatCurrent(char* buffer, size_t size, uint8_t channelType, uint32_t value)
{
    uint32_t v = value * 10;
    uint32_t divisor = OutputDivisor;
    if (channelType == HwTypeCurrentIn) {
        divisor = InputDivisor;
        v = CorrectInput(v);
    }
    // The decimal is cut off, not rounded: an output value of 1234 gives v = 12340 and "12,3"; an
    // input value of 1935 gives 19350 and "10,0".
    std::snprintf(buffer, size, "%2u,%1u", v / divisor, v * 10 / divisor % 10);
}

void TKroInfoCurrentIOItem::HandleEvent(TKroEvent& event)
{
    if ((event.What & EvTick) && (event.TickBits & TickSecond))
        Draw();
}

void TKroInfoCurrentIOItem::Draw()
{
    TKroScreen* screen = Registry.RegScreen;
    if (!screen || !(State & VsExposed))
        return;
    const auto* page = dynamic_cast<const TKroScroller*>(Owner);
    // With a scroll bar the value text starts at 151 - 11 + 11 = 151, without one at 151 + 5 + 11
    // = 167. An owner that is not a scroller counts as having none.
    const int32_t edge = page && page->ScrollBar ? EdgeWithScrollBar : EdgeWithout;
    const int32_t y = TopLeft.y + (BottomRight.y - TopLeft.y) / 2 - 4;

    char left[32];
    std::snprintf(left, sizeof left, "%d %-16s", int(Channel->GetNumber()), ChannelUserShortText(Channel));
    char value[16];
    FormatCurrent(value, sizeof value, ChannelType, uint32_t(Channel->GetValue()));

    screen->FillRect(TopLeft.x + ValueX, TopLeft.y + 1, BottomRight.x + edge, BottomRight.y, ColGrey);
    screen->DrawText(TopLeft.x + 1, y, left, ColDarkBlue);
    screen->DrawText(TopLeft.x + ValueX + edge + ValueTextShift, y, value, ColDarkBlue);
}
