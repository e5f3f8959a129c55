/*
 * Turns a touch down and up on a view into a command in the event. HandleEvent tracks the touch
 * through VsPressed and calls Press on release; Press names the view as its owner's current child,
 * and Released runs last.
 */
#include "TKroTouchView.h"

#include "TKroGroup.h"
#include "core/TKroEvent.h"

namespace {

constexpr int32_t TouchMarginX = 4;
constexpr int32_t TouchMarginY = 5;

} // namespace

TKroTouchView::TKroTouchView(TKroRect bounds, uint32_t command, uint32_t keyWord)
    : TKroView(bounds)
    , Command(command)
    , KeyWord(keyWord)
{
    State |= VsSelectable;
}

bool TKroTouchView::IsInside(const TKroEvent& event, int32_t marginX, int32_t marginY) const
{
    const int32_t x = int32_t(event.TouchX);
    const int32_t y = int32_t(event.TouchY);
    // The comparisons are strict: with a margin of 4, a view from x 100 to 200 takes 97 to 203.
    return TopLeft.x - marginX < x && x < BottomRight.x + marginX && TopLeft.y - marginY < y
        && y < BottomRight.y + marginY;
}

void TKroTouchView::HandleEvent(TKroEvent& event)
{
    if (!(event.What & EvTouch) || !IsInside(event, TouchMarginX, TouchMarginY))
        return;
    // A view already pressed is not drawn again while the finger stays down.
    if ((event.TouchState & TouchDown) && (State & VsEnabled) && !(State & VsPressed)) {
        State |= VsPressed;
        Draw();
    }
    // Not an else branch, so an event carrying both down and up completes a press in one pass.
    if ((event.TouchState & TouchUp) && (State & VsPressed)) {
        if (State & VsEnabled)
            Press(event);
        State &= ~VsPressed;
        Draw();
        Released();
    }
    event.ClearInput();
}

// The owner's current child tells the window which of its rows was pressed;
// the focus marks stay where they are.
void TKroTouchView::Press(TKroEvent& event)
{
    if (State & VsNoCommand)
        return;
    event.Command = Command;
    event.What |= EvCommand;
    if (Owner)
        Owner->Current = this;
}

void TKroTouchView::Released() {}
