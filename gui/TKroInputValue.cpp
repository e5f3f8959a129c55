/*
 * Shows a number with its label and unit, and opens a keypad window on the desktop when pressed.
 * The keypad works on WorkingValue, a copy of the setting, and ValueChanged carries that copy into
 * the setting before the owner hears of it. Drawing reads the copy too, so a setting changed
 * elsewhere after construction does not appear here.
 */
#include "TKroInputValue.h"

#include "Colours.h"
#include "RegisteredDeskTop.h"
#include "TKroDialogInputValue.h"
#include "TKroPanel.h"
#include "TKroScreen.h"
#include "core/ObjectRegistry.h"
#include "core/TextUtilities.h"

namespace {

const TKroRect KeypadPlace { 430, 80, 767, 373 };
constexpr int32_t UnitGap = 4;

} // namespace

TKroInputValue::TKroInputValue(const char* label, uint32_t number, TKroRect bounds, int32_t& value,
    uint32_t minimum, uint32_t maximum, uint32_t decimals, const char* unit, TKroRect inner)
    : TKroEditBox(label, number, bounds, inner)
    , Minimum(minimum)
    , Maximum(maximum)
    , Decimals(decimals)
    , Value(&value)
    , WorkingValue(value)
    , Unit(unit)
{
}

TKroInputValue::~TKroInputValue()
{
    // The keypad belongs to the desktop and holds this field's address, so the link is cut before
    // the field goes.
    if (Keypad)
        Keypad->ForgetField();
}

std::string TKroInputValue::ShownValue() const
{
    // The cast makes a stored -1 read as 4294967295. Masking comes after formatting, so 12,5
    // becomes four asterisks, the separator included.
    std::string text = DecimalText(uint32_t(WorkingValue), Decimals);
    if (Masked)
        text.assign(text.size(), '*');
    return text;
}

void TKroInputValue::Press(TKroEvent&)
{
    TKroDeskTop* desktop = RegisteredDeskTop();
    if (!desktop)
        return;
    // A keypad still open from an earlier press loses its link before the pointer to it is
    // overwritten.
    if (Keypad)
        Keypad->ForgetField();
    Keypad = new TKroDialogInputValue(
        WorkingValue, Minimum, Maximum, Decimals, Unit, Label, WidgetNumber, KeypadPlace, this);
    desktop->OpenWindow(Keypad);
}

void TKroInputValue::ValueChanged()
{
    *Value = WorkingValue;
    if (Owner)
        Owner->ValueChanged();
}

// Keeps the pointer alone, so the text must outlive its use here; the new unit appears at the next
// Draw.
void TKroInputValue::SetUnitText(const char* text) { Unit = text; }

void TKroInputValue::Draw()
{
    TKroScreen* screen = Registry.RegScreen;
    if (!screen || !(State & VsExposed))
        return;
    const std::string text = ShownValue();
    // Right-aligns the number: at a character width of 6, "12,5" starts 24 pixels left of the
    // box's right edge.
    const int32_t textWidth = screen->CharWidth() * int32_t(text.size());
    const char* label = Label ? Label : "";
    const char* unit = Unit ? Unit : "";
    screen->FillRect(TopLeft.x, TopLeft.y, BottomRight.x, BottomRight.y, ColGrey);
    const bool enabled = State & VsEnabled;
    const uint8_t ink = enabled ? ColBlack : ColDarkGrey;
    const uint8_t caption = enabled ? ColDarkBlue : ColDarkGrey;
    screen->FillRect(BoxTopLeft.x, TopLeft.y, BoxBottomRight.x, BottomRight.y, enabled ? ColWhite : ColGrey);
    if (enabled) {
        screen->DrawText(BoxBottomRight.x - textWidth, TopLeft.y + 2, text.c_str(), ink);
        DrawFrame(Box(), FrameSunk);
    } else {
        DrawFrame(Box(), FrameSunk, ColLightGrey, ColDarkGrey);
        screen->DrawText(BoxBottomRight.x - textWidth, TopLeft.y + 2, text.c_str(), ink);
    }
    screen->DrawText(TopLeft.x, TopLeft.y + 2, label, caption);
    screen->DrawText(BoxBottomRight.x + UnitGap, TopLeft.y + 2, unit, caption);
}
