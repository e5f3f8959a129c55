/*
 * Lists the channels of one type and redraws the page when an event carries a bit of its mask. The
 * rows handle no events of their own: they read number, user and state from the channel whenever
 * they are drawn. The channels must therefore outlive the page.
 */
#include "TKroInfoDigitalIO.h"

#include "core/ObjectRegistry.h"
#include "core/TKroEvent.h"
#include "gui/Colours.h"
#include "gui/TKroScreen.h"
#include "hardware/HKroGroup.h"

namespace {

constexpr int32_t RowHeight = 40;
constexpr int32_t UserTextX = 26;
constexpr int32_t StateTextX = 170;

} // namespace

// Covers both a null and an empty text, so callers can print the result directly; the 0-20 mA rows
// use it too.
const char* ChannelUserShortText(HKroHardware* channel)
{
    const char* text = channel->GetUserShortText();
    return text && *text ? text : "-";
}

TKroInfoDigitalIO::TKroInfoDigitalIO(
    const char* title, TKroRect bounds, HKroGroup* group, uint8_t channelType, uint32_t eventMask)
    : TKroScrollerText(title, bounds, ColGrey)
    , EventMask(eventMask)
{
    if (!group)
        return;
    int32_t y = 0;
    for (HKroHardware* channel = group->FirstChannel(); channel; channel = HKroGroup::Next(channel)) {
        if (channel->GetType() != channelType)
            continue;
        Insert(new TKroInfoDigitalIOItem(TKroRect { 5, y, 200, y + RowHeight }, channel));
        y += RowHeight;
    }
}

void TKroInfoDigitalIO::HandleEvent(TKroEvent& event)
{
    // The base class sees the event first, so the redraw comes after whatever scrolling it did.
    TKroScrollerText::HandleEvent(event);
    if (event.What & EventMask)
        Draw();
}

TKroInfoDigitalIOItem::TKroInfoDigitalIOItem(TKroRect bounds, HKroHardware* channel)
    : TKroView(bounds)
    , Channel(channel)
{
    // The row only displays, so it gives up the selectable state.
    State &= ~VsSelectable;
}

void TKroInfoDigitalIOItem::Draw()
{
    TKroScreen* screen = Registry.RegScreen;
    if (!screen || !(State & VsExposed))
        return;
    // The old texts are cleared first, since a shorter state text would leave the end of the
    // longer one standing.
    screen->FillRect(TopLeft.x, TopLeft.y + 1, BottomRight.x, BottomRight.y, ColGrey);
    const int32_t y = TopLeft.y + (BottomRight.y - TopLeft.y) / 2 - 4;
    screen->DrawText(TopLeft.x, y, Channel->GetNumberText(), ColDarkBlue);
    screen->DrawText(TopLeft.x + UserTextX, y, ChannelUserShortText(Channel), ColDarkBlue);
    screen->DrawText(TopLeft.x + StateTextX, y, Channel->LinkedObjectText(), ColDarkBlue);
}
