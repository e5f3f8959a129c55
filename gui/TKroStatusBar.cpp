/*
 * Cycles through the bar's items: HandleEvent counts ticks and moves Current along the sibling
 * chain, and Draw paints just that item. Insert makes the first item current, and RemoveChild
 * picks a new one when the shown item goes.
 */
#include "TKroStatusBar.h"

#include "Colours.h"
#include "TKroScreen.h"
#include "core/ObjectRegistry.h"
#include "core/TKroEvent.h"

namespace {

// Ticks an item stays shown, less one.
constexpr uint8_t LastTickOfItem = 20;

} // namespace

TKroStatusBar::TKroStatusBar(TKroRect bounds)
    : TKroGroup(bounds)
{
}

void TKroStatusBar::HandleEvent(TKroEvent& event)
{
    if (!(event.What & EvTick))
        return;
    // Starting from 0, twenty ticks only raise the counter; the 21st takes it past 20, resets it
    // and moves on.
    if (++TickCounter > LastTickOfItem) {
        TickCounter = 0;
        if (Current)
            Current = Current->Next ? Current->Next : First;
    }
    // Moving on draws nothing by itself; the new item appears with an event that carries
    // TickSecond, which may be this one.
    if (event.TickBits & TickSecond)
        Draw();
}

void TKroStatusBar::Clear() {}

int TKroStatusBar::RemoveChild(TKroView* view)
{
    // Read before the base call unlinks the view, while Current still tells what was shown.
    const bool wasShown = view && view == Current;
    const int removed = TKroGroup::RemoveChild(view);
    if (removed && wasShown) {
        Current = First;
        Draw();
    }
    return removed;
}

void TKroStatusBar::Draw()
{
    TKroScreen* screen = Registry.RegScreen;
    if (!screen || !(State & VsExposed))
        return;
    screen->FillRect(TopLeft.x, TopLeft.y, BottomRight.x, BottomRight.y, ColBlue);
    if (!Current)
        return;
    screen->FillRect(TopLeft.x, TopLeft.y + 5, BottomRight.x, BottomRight.y - 3, ColBlack);
    // An item inserted while the bar was concealed is concealed too, and its Draw could then paint
    // nothing.
    Current->Expose();
    Current->Draw();
}

void TKroStatusBar::Insert(TKroView* item)
{
    if (!item)
        return;
    if (!First) {
        AppendChild(item);
        Current = item;
        return;
    }
    if (Contains(item))
        return;
    AppendChild(item);
    if (State & VsExposed)
        item->Expose();
    else
        item->Conceal();
}
