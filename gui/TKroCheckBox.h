#pragma once

#include "TKroTouchView.h"

// A box with a label, bound to one bit (or a group of bits) of a 32-bit
// setting (settings are held as signed words; the box works on their bits).
// It acts on the touch down, writes the setting at once and has no pressed
// state.
class TKroCheckBox : public TKroTouchView {
public:
    TKroCheckBox(const char* label, int32_t& value, uint32_t mask, TKroRect bounds);

    // Only an enabled box takes the touch; a disabled one leaves it for the
    // views below.
    void HandleEvent(TKroEvent& event) override;
    void Press(TKroEvent& event) override;
    void Draw() override;
    int IsModified() override;

    bool IsChecked() const { return (uint32_t(*Value) & Mask) != 0; }

    uint32_t Mask;
    int32_t* Value;
    int32_t ValueAtOpening;
    const char* Label;
};
