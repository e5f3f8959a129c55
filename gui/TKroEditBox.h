#pragma once

#include "TKroTouchView.h"

// The base of the editable fields of a settings page: a label and a framed
// value box. Only a touch released inside the value box (7 pixels more
// tolerant above and below) acts, through Press; a touch on the label is
// left for other views.
class TKroEditBox : public TKroTouchView {
public:
    // The inner rectangle places the value box relative to the field's
    // top-left corner.
    TKroEditBox(const char* label, uint32_t number, TKroRect bounds, TKroRect inner);

    void HandleEvent(TKroEvent& event) override;
    // Nothing here; the fields open their keypad, keyboard or list.
    void Press(TKroEvent& event) override;
    // The value box moves with the field.
    void ShiftBy(TKroPoint offset) override;
    void SetBounds(TKroRect bounds) override;

    TKroRect Box() const { return { BoxTopLeft.x, BoxTopLeft.y, BoxBottomRight.x, BoxBottomRight.y }; }

    const char* Label;
    // Absolute corners of the value box.
    TKroPoint BoxTopLeft;
    TKroPoint BoxBottomRight;
    // The widget id; the keypad, keyboard or list the field opens shows it.
    uint32_t WidgetNumber;
    TKroRect Inner;

private:
    void PlaceBox();
};
