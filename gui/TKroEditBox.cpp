/*
 * Keeps a value box at a fixed place inside its view and turns a touch released in it into a call
 * of Press. The box is stored in absolute coordinates, so PlaceBox has to run after each move or
 * resize, once the base class has set the new TopLeft.
 */
#include "TKroEditBox.h"

#include "core/TKroEvent.h"

namespace {

constexpr int32_t BoxMarginY = 7;

} // namespace

TKroEditBox::TKroEditBox(const char* label, uint32_t number, TKroRect bounds, TKroRect inner)
    : TKroTouchView(bounds, 0, 0)
    , Label(label)
    , WidgetNumber(number)
    , Inner(inner)
{
    PlaceBox();
}

void TKroEditBox::PlaceBox()
{
    BoxTopLeft = TopLeft + Inner.First();
    BoxBottomRight = TopLeft + Inner.Second();
}

// Acts on the release alone; the field has no pressed state.
void TKroEditBox::HandleEvent(TKroEvent& event)
{
    if (!(event.What & EvTouch) || !(State & VsEnabled) || !(event.TouchState & TouchUp))
        return;
    const int32_t x = int32_t(event.TouchX);
    const int32_t y = int32_t(event.TouchY);
    // The limits themselves are outside: a box from y 100 to 120 takes touches from 94 to 126.
    if (BoxTopLeft.x < x && x < BoxBottomRight.x && BoxTopLeft.y - BoxMarginY < y
        && y < BoxBottomRight.y + BoxMarginY) {
        Press(event);
        event.ClearInput();
    }
}

void TKroEditBox::Press(TKroEvent&) {}

void TKroEditBox::ShiftBy(TKroPoint offset)
{
    TKroTouchView::ShiftBy(offset);
    PlaceBox();
}

void TKroEditBox::SetBounds(TKroRect bounds)
{
    TKroTouchView::SetBounds(bounds);
    PlaceBox();
}
