/*
 * Builds menus as windows whose client becomes the current view and which swallow the input
 * reaching them. A pressed entry posts its command through the touch view, then takes the
 * highlight from its neighbours. Drawing derives the colours from the state flags and needs a
 * registered screen.
 */
#include "TKroMenu.h"

#include "ChoiceImages.h"
#include "Colours.h"
#include "TKroGroup.h"
#include "TKroScreen.h"
#include "TKroScroller.h"
#include "core/ObjectRegistry.h"
#include "core/TKroEvent.h"

#include <cstring>

namespace {

constexpr int32_t RowHeight = 40;
constexpr int32_t KeyOffset = 20;

} // namespace

TKroMenu::TKroMenu(const char* title, uint32_t number, TKroRect bounds)
    : TKroWindow(title, number, bounds)
{
    State |= VsWindow;
    SetClientWidth(0);
    if (Current)
        Current->State &= ~VsCurrent;
    Current = Client;
    Client->State |= VsCurrent;
}

void TKroMenu::HandleEvent(TKroEvent& event)
{
    TKroWindow::HandleEvent(event);
    // Cleared after the window has served its views, so that views served later do not react to
    // the same input.
    event.ClearInput();
}

TKroMenuItem::TKroMenuItem(const char* text, int32_t row, uint32_t command)
    : TKroTouchView(TKroRect { 0, RowHeight * row, 10, RowHeight * row + RowHeight }, command, 0)
    , Text(text)
{
    State |= VsFullWidth;
}

void TKroMenuItem::MarkLocked() { EntryFlags |= MenuItemLocked; }

// The other entries lose their highlight; this one shows it.
void TKroMenuItem::Press(TKroEvent& event)
{
    if (State & VsNoCommand)
        return;
    TKroTouchView::Press(event);
    if (Owner)
        Owner->Deactivate();
    // Set after Deactivate, so that this entry ends up highlighted whatever the call clears.
    // VsMarked lets the scroller adopt it as current row.
    State |= VsHighlighted | VsMarked | VsCurrent;
}

void TKroMenuItem::Draw()
{
    TKroScreen* screen = Registry.RegScreen;
    if (!screen || !(State & VsExposed))
        return;
    const char* text = Text ? Text : "";
    const int32_t y = (BottomRight.y - TopLeft.y) / 2 + TopLeft.y - 4;
    const bool usable = (State & VsEnabled) && !IsLocked();
    uint8_t fill = ColDarkGrey;
    uint8_t ink = ColBlack;
    if (usable && (State & VsHighlighted)) {
        fill = ColYellow;
        ink = ColBlue;
    } else if (usable) {
        fill = ColWhite;
    }
    screen->FillRect(TopLeft.x, TopLeft.y + 1, BottomRight.x, BottomRight.y, fill);
    screen->DrawText(TopLeft.x + 4, y, text, ink);
    if (IsLocked()) {
        // The extra character leaves a gap: 5 characters of 8 pixels put the key 20 + 48 = 68
        // pixels from the left edge.
        const int32_t x = TopLeft.x + KeyOffset + screen->CharWidth() * (int32_t(std::strlen(text)) + 1);
        screen->DrawBitmap(x, y - 4, &ImgMenuKey, OrientAsRead);
    }
}

void TKroMenuItem::Unhighlight() { State &= ~VsHighlighted; }
