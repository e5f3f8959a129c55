/*
 * Shows the option entry whose index the setting holds and opens a list box for choosing another.
 * Press leads to OpenList, which fills a list from the table and hands it to the desktop; the list
 * also gets this box, whose ValueChanged and RequestRedraw pass the call on to the owner. Draw
 * looks the entry up each time, so it follows the setting.
 */
#include "TKroComboBox.h"

#include "ChoiceImages.h"
#include "Colours.h"
#include "RegisteredDeskTop.h"
#include "TKroListBox.h"
#include "TKroPanel.h"
#include "TKroScreen.h"
#include "core/ObjectRegistry.h"
#include "core/TKroOptionEntry.h"

#include <cstring>

namespace {

// The list opens at this fixed place, wherever the box itself lies.
const TKroRect ListPlace { 500, 90, 700, 391 };
constexpr int32_t ArrowButtonWidth = 12;
constexpr int32_t UnderlineDepth = 9;

} // namespace

TKroComboBox::TKroComboBox(const char* label, uint32_t number, TKroRect bounds, int32_t& value,
    const TKroOptionEntry* options, TKroRect inner)
    : TKroEditBox(label, number, bounds, inner)
    , Options(options)
    , Value(&value)
{
}

const TKroOptionEntry* TKroComboBox::SelectedEntry() const
{
    if (!Options)
        return nullptr;
    // The table has no count, so the walk relies on its end entry. A setting of -1 turns into a
    // huge unsigned index that matches nothing.
    uint32_t index = 0;
    for (const TKroOptionEntry* entry = Options; entry->Key != OptionTableEnd; ++entry, ++index)
        if (index == uint32_t(*Value))
            return entry;
    return nullptr;
}

const char* TKroComboBox::SelectedText()
{
    const TKroOptionEntry* entry = SelectedEntry();
    return entry && entry->Text ? entry->Text : "";
}

void TKroComboBox::Press(TKroEvent&) { OpenList(); }

void TKroComboBox::OpenList()
{
    TKroDeskTop* desktop = RegisteredDeskTop();
    // Checked before the list is made, as there would be no desktop to take it over.
    if (!desktop)
        return;
    auto* list = new TKroListBox(*Value, Label, WidgetNumber, ListPlace, this);
    if (Options) {
        // The index counts disabled entries too, which keeps it equal to the one SelectedEntry
        // looks for.
        int32_t index = 0;
        for (const TKroOptionEntry* entry = Options; entry->Key != OptionTableEnd; ++entry, ++index)
            list->Insert(new TKroListItem(entry->Text2, entry->Flags, entry->Key, index));
    }
    // Items go in first because OpenWindow draws the list at once.
    list->Enter();
    desktop->OpenWindow(list);
}

void TKroComboBox::ValueChanged()
{
    if (Owner)
        Owner->ValueChanged();
}

void TKroComboBox::RequestRedraw()
{
    if (Owner)
        Owner->RequestRedraw();
}

void TKroComboBox::Draw()
{
    TKroScreen* screen = Registry.RegScreen;
    if (!screen || !(State & VsExposed))
        return;
    const TKroOptionEntry* entry = SelectedEntry();
    const char* text = SelectedText();
    const char* label = Label ? Label : "";
    const bool underlined = entry && (entry->Flags & OptionDisabled);
    const TKroRect box = Box();
    // The button stays inside the frame: a box ending at x = 200 gets a button from 188 to 199.
    const TKroRect button { box.b.x - ArrowButtonWidth, box.a.y + 1, box.b.x - 1, box.b.y - 1 };
    const int32_t textX = box.a.x + 2;
    const int32_t textY = box.a.y + 2;
    const int32_t underlineY = box.a.y + UnderlineDepth;
    const int32_t underlineEnd = textX + screen->CharWidth() * int32_t(std::strlen(text));

    screen->FillRect(TopLeft.x, TopLeft.y, BottomRight.x, BottomRight.y, ColGrey);
    if (State & VsEnabled) {
        screen->FillRect(box.a.x, box.a.y, box.b.x, BottomRight.y, ColWhite);
        screen->DrawText(textX, textY, text, ColBlack);
        if (underlined)
            screen->DrawLine(textX, underlineY, underlineEnd, underlineY, ColBlack);
        DrawFrame(box, FrameSunk);
        screen->DrawText(TopLeft.x, TopLeft.y + 2, label, ColDarkBlue);
        screen->FillRect(button.a.x, button.a.y, button.b.x, button.b.y, ColGrey);
        // Puts back the end of a long text that the button's fill has just covered.
        screen->DrawText(textX, textY, text, ColBlack);
        DrawFrame(button, FrameRaised);
        screen->DrawBitmap(button.a.x + 2, button.a.y + 5, &ImgComboArrow, OrientAsRead);
    } else {
        screen->FillRect(box.a.x, box.a.y, box.b.x, box.b.y, ColGrey);
        // Filled before the text here, so drawing the text once is enough.
        screen->FillRect(button.a.x, button.a.y, button.b.x, button.b.y, ColGrey);
        DrawFrame(box, FrameSunk);
        screen->DrawText(textX, textY, text, ColDarkGrey);
        screen->DrawText(TopLeft.x, TopLeft.y + 2, label, ColDarkGrey);
        DrawFrame(button, FrameRaised);
        screen->DrawBitmap(button.a.x + 2, button.a.y + 5, &ImgComboArrowDisabled, OrientAsRead);
        if (underlined)
            screen->DrawLine(textX, underlineY, underlineEnd, underlineY, ColDarkGrey);
    }
}
