/*
 * Supplies the rows of a hardware test list, which show a channel, a level or a pair of counters.
 * Rows that can be pressed change the channel or their own number in Press, which itself draws
 * nothing; rows that watch a channel draw again when its changed flag is set. Painting needs the
 * screen from ScreenOf, so a row that is not exposed leaves the display alone. A relay that is off
 * is not switched by a press: the row sends a command that asks first.
 */
#include "TKroHardwareTestItems.h"

#include "core/ObjectRegistry.h"
#include "core/TKroEvent.h"
#include "gui/Colours.h"
#include "gui/TKroGroup.h"
#include "gui/TKroScreen.h"
#include "hardware/HKroBacklight.h"
#include "hardware/HKroHardware.h"

#include <cstdio>

namespace {

constexpr int32_t HighestTestCurrent = 20;
constexpr int32_t TestCurrentStep = 4;
constexpr int32_t BacklightStep = 50;
constexpr int32_t FullBacklight = 100;
constexpr int32_t HighestTxCount = 99;
// The font's sun sign shown after the back-light level.
constexpr char SunSign = char(250);

TKroScreen* ScreenOf(const TKroView& view)
{
    // Null stands for a missing screen as well as for a view that is not exposed; each Draw here
    // has to test it before painting.
    TKroScreen* screen = Registry.RegScreen;
    return screen && (view.State & VsExposed) ? screen : nullptr;
}

// A row from 40 to 80 gives 60; the rows start their text 3 or 4 pixels above that.
int32_t Middle(const TKroView& view) { return (view.TopLeft.y + view.BottomRight.y) / 2; }

// The row's background from one pixel below its top; the current row of a
// full-fill item takes its whole rectangle.
void FillBelowTop(TKroScreen& screen, const TKroView& view, bool whole = false)
{
    screen.FillRect(view.TopLeft.x, view.TopLeft.y + (whole ? 0 : 1), view.BottomRight.x, view.BottomRight.y, ColGrey);
}

const char* OnOffText(HKroHardware& channel) { return channel.GetState() ? "ON" : "OFF"; }

void ToggleInTest(HKroHardware& channel)
{
    // The channel's own state decides, not a remembered one, so the row cannot get out of step
    // when something else switches it.
    if (channel.GetState())
        channel.TestOff();
    else
        channel.TestOn();
}

// A channel that reported a change since it was last shown is drawn anew.
void DrawWhenChanged(TKroView& view, HKroHardware* channel)
{
    // The flag belongs to the channel, not to the row: the first row that sees it clears it.
    if (!channel || !(channel->Flags & HwFlagChanged))
        return;
    // Cleared before drawing, so a change reported during Draw sets it again and is shown at a
    // later event.
    channel->Flags &= uint8_t(~HwFlagChanged);
    view.Draw();
}

} // namespace

TKroHardwareTestRelayItem::TKroHardwareTestRelayItem(HKroHardware* channel, TKroRect bounds)
    : TKroTouchView(bounds, 0, 0)
    , Channel(channel)
{
}

void TKroHardwareTestRelayItem::Draw()
{
    TKroScreen* screen = ScreenOf(*this);
    if (!screen)
        return;
    const int32_t y = Middle(*this) - 3;
    screen->FillRect(TopLeft.x + 1, TopLeft.y + 1, BottomRight.x, BottomRight.y, ColGrey);
    screen->DrawText(TopLeft.x + 10, y, Channel->GetName(), ColDarkBlue);
    screen->DrawText(TopLeft.x + 90, y, OnOffText(*Channel), ColDarkBlue);
}

void TKroHardwareTestRelayItem::Press(TKroEvent& event)
{
    // Switching off needs no question, so it happens at once and the event stays as it was.
    if (Channel->GetState()) {
        Channel->TestOff();
        return;
    }
    // The command code is the same for every relay row; the owner's Current marks the one that
    // asked.
    if (Owner)
        Owner->Current = this;
    // The bit is added, so what the event already was remains set beside the command.
    event.What |= EvCommand;
    event.Command = CmdRelayTestAsk;
}

TKroHardwareTestOutputItem::TKroHardwareTestOutputItem(HKroHardware* channel, TKroRect bounds)
    : TKroTouchView(bounds, 0, 0)
    , Channel(channel)
{
}

void TKroHardwareTestOutputItem::Draw()
{
    TKroScreen* screen = ScreenOf(*this);
    if (!screen)
        return;
    const int32_t y = Middle(*this) - 3;
    // The whole rectangle is cleared here, whether or not the row is the current one.
    FillBelowTop(*screen, *this, true);
    screen->DrawText(TopLeft.x + 10, y, Channel->GetName(), ColDarkBlue);
    screen->DrawText(TopLeft.x + 90, y, OnOffText(*Channel), ColDarkBlue);
}

void TKroHardwareTestOutputItem::Press(TKroEvent&) { ToggleInTest(*Channel); }

TKroHardwareTestInputItem::TKroHardwareTestInputItem(HKroHardware* channel, TKroRect bounds)
    : TKroView(bounds)
    , Channel(channel)
{
}

// The event is not looked at: its arrival is only the occasion to check the flag.
void TKroHardwareTestInputItem::HandleEvent(TKroEvent&) { DrawWhenChanged(*this, Channel); }

void TKroHardwareTestInputItem::Draw()
{
    TKroScreen* screen = ScreenOf(*this);
    if (!screen)
        return;
    const int32_t y = Middle(*this) - 4;
    FillBelowTop(*screen, *this, FullFill && (State & VsCurrent));
    screen->DrawText(TopLeft.x + 10, y, Channel->GetName(), ColDarkBlue);
    screen->DrawBitmap(TopLeft.x + 90, y, Channel->GetStateIcon(), 0);
}

TKroHardwareTestMeasureItem::TKroHardwareTestMeasureItem(HKroHardware* channel, TKroRect bounds)
    : TKroView(bounds)
    , Channel(channel)
{
}

void TKroHardwareTestMeasureItem::HandleEvent(TKroEvent&) { DrawWhenChanged(*this, Channel); }

void TKroHardwareTestMeasureItem::Draw()
{
    TKroScreen* screen = ScreenOf(*this);
    if (!screen)
        return;
    char text[40];
    // Names shorter than 13 characters are padded, so their values begin at the same character
    // position. Text beyond 39 characters is cut.
    std::snprintf(text, sizeof text, "%-13s %d", Channel->GetName(), int(Channel->GetValue()));
    FillBelowTop(*screen, *this, FullFill && (State & VsCurrent));
    screen->DrawText(TopLeft.x + 10, Middle(*this) - 3, text, ColDarkBlue);
}

TKroHardwareTestConductivityItem::TKroHardwareTestConductivityItem(HKroHardware* channel, TKroRect bounds)
    : TKroTouchView(bounds, 0, 0)
    , Channel(channel)
{
}

void TKroHardwareTestConductivityItem::HandleEvent(TKroEvent& event)
{
    // The touch is handled first: if the press makes the channel report a change, the row is drawn
    // again within the same event.
    TKroTouchView::HandleEvent(event);
    DrawWhenChanged(*this, Channel);
}

void TKroHardwareTestConductivityItem::Draw()
{
    TKroScreen* screen = ScreenOf(*this);
    if (!screen)
        return;
    const int32_t y = Middle(*this) - 3;
    char text[32];
    // The blanks in the middle leave a gap for the range, which is drawn separately at x + 50.
    std::snprintf(text, sizeof text, "CM%2d       %d", int(Channel->GetNumber()), int(Channel->GetValue()));
    screen->FillRect(TopLeft.x, TopLeft.y + 1, BottomRight.x + 8, BottomRight.y, ColGrey);
    screen->DrawText(TopLeft.x + 10, y, text, ColDarkBlue);
    screen->DrawText(TopLeft.x + 50, y, Channel->GetState() ? "(x10)" : "(x1)", ColDarkBlue);
}

// For this channel "on" means the x10 range, so toggling changes between x10 and x1.
void TKroHardwareTestConductivityItem::Press(TKroEvent&) { ToggleInTest(*Channel); }

TKroHardwareTestOutput0_20mAItem::TKroHardwareTestOutput0_20mAItem(HKroHardware* channel, TKroRect bounds)
    : TKroTouchView(bounds, 0, 0)
    , Channel(channel)
{
}

void TKroHardwareTestOutput0_20mAItem::Draw()
{
    TKroScreen* screen = ScreenOf(*this);
    if (!screen)
        return;
    char text[32];
    std::snprintf(text, sizeof text, "OUT%d    %d mA", int(Channel->GetNumber()), int(Current));
    FillBelowTop(*screen, *this);
    screen->DrawText(TopLeft.x + 10, Middle(*this) - 3, text, ColDarkBlue);
}

void TKroHardwareTestOutput0_20mAItem::Press(TKroEvent&)
{
    Current += TestCurrentStep;
    // 20 is still allowed; the next press would give 24 and starts again at 0.
    if (Current > HighestTestCurrent)
        Current = 0;
    // The channel takes hundredths of a milliampere: 12 mA is sent as 1200.
    Channel->SetValueDirect(Current * 100);
}

TKroHardwareTestBacklightItem::TKroHardwareTestBacklightItem(HKroHardware* channel, TKroRect bounds)
    : TKroTouchView(bounds, 0, 0)
    , Channel(channel)
{
}

void TKroHardwareTestBacklightItem::Draw()
{
    // This comes before the screen test, so the level reaches the back-light even when the row is
    // not exposed. Press only changes the number; the light follows at the next Draw. A channel of
    // another type, or a null one, fails the cast and just has the number shown.
    if (auto* backlight = dynamic_cast<HKroBacklight*>(Channel))
        backlight->WriteLevel(Level);
    TKroScreen* screen = ScreenOf(*this);
    if (!screen)
        return;
    char text[16];
    std::snprintf(text, sizeof text, "%3d %c", int(Level), SunSign);
    FillBelowTop(*screen, *this);
    screen->DrawText(TopLeft.x + 20, Middle(*this) - 3, text, ColDarkBlue);
}

void TKroHardwareTestBacklightItem::Press(TKroEvent&)
{
    Level += BacklightStep;
    // 50 goes to 100, and 150 is over the limit, so it returns to 50 and not to 0.
    if (Level > FullBacklight)
        Level = BacklightStep;
}

TKroHardwareTestSerialPortItem::TKroHardwareTestSerialPortItem(TKroView* serialOutput, TKroRect bounds)
    : TKroTouchView(bounds, 0, 0)
    , SerialOutput(serialOutput)
{
}

void TKroHardwareTestSerialPortItem::Draw()
{
    TKroScreen* screen = ScreenOf(*this);
    if (!screen)
        return;
    // A null name is replaced by an empty text, since "%s" must not be given a null pointer.
    const char* name = SerialOutput->GetText();
    char text[64];
    std::snprintf(text, sizeof text, "%s  Rx:%2d Tx:%2d", name ? name : "", int(RxCount), int(TxCount));
    FillBelowTop(*screen, *this);
    screen->DrawText(TopLeft.x + 10, Middle(*this) - 3, text, ColDarkBlue);
}

void TKroHardwareTestSerialPortItem::Press(TKroEvent&)
{
    // The count stays at 99 once it gets there, so it fits the two places Draw gives it.
    if (TxCount < HighestTxCount)
        ++TxCount;
}
