/*
 * Turns a touch on the box into a change of the bound bits and draws the box from the setting
 * itself. HandleEvent filters the touch, Press changes the bits and tells the owner, and Draw
 * reads them again, so there is no separate checked state to keep in step.
 */
#include "TKroCheckBox.h"

#include "BuiltInImages.h"
#include "Colours.h"
#include "SettingsModified.h"
#include "TKroGroup.h"
#include "TKroScreen.h"
#include "core/ObjectRegistry.h"
#include "core/TKroEvent.h"

namespace {

// The box is more tolerant vertically than other touch views.
constexpr int32_t CheckBoxMarginX = 4;
constexpr int32_t CheckBoxMarginY = 7;
constexpr int32_t LabelOffset = 20;

} // namespace

TKroCheckBox::TKroCheckBox(const char* label, int32_t& value, uint32_t mask, TKroRect bounds)
    : TKroTouchView(bounds, 0, 0)
    , Mask(mask)
    , Value(&value)
    , ValueAtOpening(value)
    , Label(label)
{
}

void TKroCheckBox::HandleEvent(TKroEvent& event)
{
    if (!(event.What & EvTouch) || !(event.TouchState & TouchDown) || !(State & VsEnabled))
        return;
    if (!IsInside(event, CheckBoxMarginX, CheckBoxMarginY))
        return;
    Press(event);
    // Cleared so that the touch is not acted on again further along.
    event.ClearInput();
}

// A mask of several bits switches them together: any of them set clears them
// all, none set sets them all.
void TKroCheckBox::Press(TKroEvent&)
{
    // With mask 6, a value of 3 becomes 1 and the next press makes it 7; bits outside the mask
    // stay as they are.
    const uint32_t bits = uint32_t(*Value);
    *Value = int32_t(IsChecked() ? bits & ~Mask : bits | Mask);
    if (Owner) {
        Owner->ValueChanged();
        Owner->Draw();
        Owner->RequestRedraw();
    }
    SettingsModified = 1;
}

void TKroCheckBox::Draw()
{
    TKroScreen* screen = Registry.RegScreen;
    if (!screen || !(State & VsExposed))
        return;
    screen->FillRect(TopLeft.x, TopLeft.y, BottomRight.x, BottomRight.y, ColGrey);
    const int32_t y = (BottomRight.y - TopLeft.y - 8) / 2 + TopLeft.y;
    const char* label = Label ? Label : "";
    if (State & VsEnabled) {
        screen->DrawText(TopLeft.x + LabelOffset, y + 2, label, ColDarkBlue);
        screen->DrawBitmap(TopLeft.x + 1, y, IsChecked() ? &ImgBoxChecked : &ImgBoxUnchecked, OrientAsRead);
    } else {
        screen->DrawText(TopLeft.x + LabelOffset, y + 2, label, ColDarkGrey);
        screen->DrawBitmap(
            TopLeft.x + 1, y, IsChecked() ? &ImgBoxCheckedDisabled : &ImgBoxUncheckedDisabled, OrientAsRead);
    }
}

// Compares the whole word, so a change to bits outside this mask counts too.
int TKroCheckBox::IsModified() { return *Value != ValueAtOpening; }
