/*
 * Shows the clock's text and repaints it when the minute or the hour notation differs from the
 * last pass. Any event serves as the occasion to look, whatever it carries.
 */
#include "TKroTimeView.h"

#include "TKroScreen.h"
#include "core/ObjectRegistry.h"
#include "hardware/DClock.h"

#include <cstring>

TKroTimeView::TKroTimeView(TKroRect bounds, DClock& clock, uint32_t textColour, uint32_t backgroundColour)
    : TKroView(bounds)
    , TextColour(textColour)
    , BackgroundColour(backgroundColour)
    , Clock(clock)
{
}

void TKroTimeView::HandleEvent(TKroEvent&)
{
    const uint8_t minute = Clock.GetMinute();
    // Hours need no check in normal running, since a new hour also takes the minute from 59 to 0.
    if (minute == ShownMinute && Clock.TimeMode == ShownMode)
        return;
    Draw();
    ShownMinute = minute;
    ShownMode = Clock.TimeMode;
}

void TKroTimeView::Draw()
{
    TKroScreen* screen = Registry.RegScreen;
    if (!screen || !(State & VsExposed))
        return;
    screen->FillRect(TopLeft.x, TopLeft.y, BottomRight.x, BottomRight.y, uint8_t(BackgroundColour));
    const char* text = Clock.TimeText();
    // Five characters of 8 pixels start 42 pixels left of the right edge.
    const int32_t x = BottomRight.x - 2 - screen->CharWidth() * int32_t(std::strlen(text));
    screen->DrawText(x, TopLeft.y + 1, text, uint8_t(TextColour));
}
