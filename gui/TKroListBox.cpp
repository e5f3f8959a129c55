/*
 * Offers the rows of a client view as choices for a bound setting. A pressed row puts its value in
 * ChosenValue and opens a confirmation box; the setting changes when CmListRowConfirmed arrives,
 * and a cancel or close puts ChosenValue back to the setting. Confirming turns the event into a
 * close, so both ways out share the code that restores focus and selection. The rows draw
 * themselves and take their look from their state bits and row flags.
 */
#include "TKroListBox.h"

#include "Colours.h"
#include "RegisteredDeskTop.h"
#include "SettingsModified.h"
#include "TKroConfirmBox.h"
#include "TKroScreen.h"
#include "TKroScroller.h"
#include "core/CommandCodes.h"
#include "core/LanguageTexts.h"
#include "core/ObjectRegistry.h"
#include "core/TKroEvent.h"

#include <cstring>

namespace {

constexpr const char* ListBoxSection = "[ListBox]";
constexpr size_t ChangeToLine = 0;
constexpr int32_t RowHeight = 40;
constexpr int32_t RowWidth = 10;
// Half the width and height of the confirmation box, which stands in the
// middle of the list.
constexpr int32_t HalfBoxWidth = 85;
constexpr int32_t HalfBoxHeight = 50;

} // namespace

TKroListBox::TKroListBox(int32_t& value, const char* title, uint32_t number, TKroRect bounds, TKroView* widget)
    : TKroDialog(title, number, bounds)
    , ChosenValue(uint32_t(value))
    , Value(&value)
    , Widget(widget)
    , Texts(LanguageSection(ListBoxSection))
{
    State |= VsOverlay;
    SetClientWidth(0);
}

void TKroListBox::LoadTexts()
{
    TKroDialog::LoadTexts();
    Texts = LanguageSection(ListBoxSection);
}

// Walks the rows from the first and stops at the first match, so of two rows with equal values the
// earlier one wins. Without a match the client keeps its current row and no row is marked here,
// but the client is still entered.
int TKroListBox::SelectBoundValue()
{
    TKroView* found = nullptr;
    for (TKroView* row = Client->First; row && !found; row = row->Next)
        if (row->GetValue() == uint32_t(*Value))
            found = row;
    if (found) {
        Client->Current = found;
        found->State |= VsMarked;
    }
    Client->Enter();
    if (Current)
        Current->Activate();
    return found != nullptr;
}

void TKroListBox::Enter() { SelectBoundValue(); }

int TKroListBox::IsModified()
{
    // Reading the flag also clears it, so one confirmed change is reported to a single caller.
    const int changed = int(Changed);
    Changed = 0;
    return changed;
}

void TKroListBox::HandleEvent(TKroEvent& event)
{
    // The base class goes first, so the switch acts on the command as it stands after that
    // handling.
    TKroWindow::HandleEvent(event);
    switch (event.Command) {
    case CmListRowPressed: {
        ChosenValue = Client->GetValue();
        TKroDeskTop* desktop = RegisteredDeskTop();
        TKroScreen* screen = Registry.RegScreen;
        // Pressing the row already in force asks nothing. The row's text goes into the question,
        // so a current row is needed as well.
        if (ChosenValue != uint32_t(*Value) && desktop && screen && Client->Current) {
            // Centres the box on the list: with edges at x 100 and 300, its left side is asked for
            // at 100 + 100 - 85 = 115.
            const TKroRect box = screen->BoxRect(TopLeft.x + (BottomRight.x - TopLeft.x) / 2 - HalfBoxWidth,
                TopLeft.y + (BottomRight.y - TopLeft.y) / 2 - HalfBoxHeight);
            desktop->OpenWindow(new TKroAreYouSureBox(
                SectionLine(Texts, ChangeToLine), Client->Current->GetText(), box, CmListRowConfirmed));
        }
        break;
    }
    case CmListRowConfirmed:
        // The comparison has to precede the assignment below, after which the two values are
        // equal. Confirming an unchanged value raises neither flag.
        if (ChosenValue != uint32_t(*Value)) {
            Changed = 1;
            SettingsModified = 1;
        }
        *Value = int32_t(ChosenValue);
        // The setting is already written here, so a widget that reads it back gets the new value.
        if (Widget) {
            Widget->ValueChanged();
            Widget->RequestRedraw();
        }
        CloseConfirmBox(CmListRowConfirmed);
        // Rewriting the command lets the closing step below run in this same call and leaves the
        // close request for the caller.
        event.Command = CmClose;
        break;
    case CmCancel:
        ChosenValue = uint32_t(*Value);
        Draw();
        break;
    case CmClose:
        ChosenValue = uint32_t(*Value);
        break;
    default:
        break;
    }
    // Closing: the focus returns to the rows and the bound choice is shown
    // again before the desktop closes the list.
    if (event.Command == CmClose) {
        // The bits are changed directly because a group's SetState and ClearState would also
        // change them in its children.
        if (Current)
            Current->State &= ~VsCurrent;
        Current = Client;
        Client->State |= VsCurrent;
        Client->Activate();
        SelectBoundValue();
    }
    event.ClearInput();
}

TKroListItem::TKroListItem(const char* text, TKroRect bounds, uint32_t key, uint32_t value)
    : TKroTouchView(bounds, CmListRowPressed, 0)
    , Key(key)
    , Text(text)
    , RowFlags(0)
    , Value(value)
{
    State |= VsFullWidth;
}

// Rows stack without gaps: index 3 spans y 120 to 160. The delegated constructor sets RowFlags to
// 0, so the real flags are stored afterwards.
TKroListItem::TKroListItem(const char* text, uint8_t rowFlags, uint32_t key, int32_t index)
    : TKroListItem(text, TKroRect { 0, RowHeight * index, RowWidth, RowHeight * index + RowHeight }, key,
          uint32_t(index))
{
    RowFlags = rowFlags;
    if (RowFlags & ListRowNotChoosable)
        State |= VsNoCommand;
    else
        State &= ~VsNoCommand;
}

void TKroListItem::Press(TKroEvent& event)
{
    // Returning before the base class call keeps a row that cannot be chosen from being marked or
    // made current.
    if (State & VsNoCommand)
        return;
    TKroTouchView::Press(event);
    State |= VsMarked | VsCurrent;
}

void TKroListItem::Draw()
{
    TKroScreen* screen = Registry.RegScreen;
    if (!screen || !(State & VsExposed))
        return;
    const char* text = GetText();
    const int32_t x1 = TopLeft.x;
    // Places the text 4 pixels above the row's middle, which is 16 below the top of a 40-pixel
    // row.
    const int32_t y = (BottomRight.y - TopLeft.y) / 2 + TopLeft.y - 4;
    // Counts 6 pixels per character, so "abc" ends its underline at x1 + 27.
    const int32_t underlineEnd = x1 + 9 + 6 * int32_t(std::strlen(text));
    const bool underlined = RowFlags & ListRowUnderlined;
    // Tested before the highlight, so a disabled row looks disabled even when highlighted.
    if (!(State & VsEnabled)) {
        screen->FillRect(x1, TopLeft.y, BottomRight.x, BottomRight.y, ColDarkGrey);
        screen->DrawText(x1 + 10, y, text, ColBlack);
        if (underlined)
            screen->DrawLine(x1 + 9, y + 7, underlineEnd, y + 7, ColBlack);
    } else if (State & VsHighlighted) {
        screen->FillRect(x1, TopLeft.y + 1, BottomRight.x, BottomRight.y, ColYellow);
        screen->DrawText(x1 + 4, y, text, ColDarkBlue);
        if (underlined)
            screen->DrawLine(x1 + 10, y + 7, underlineEnd, y + 7, ColDarkBlue);
    } else {
        screen->FillRect(x1, TopLeft.y + 1, BottomRight.x, BottomRight.y, ColGrey);
        screen->DrawText(x1 + 4, y, text, ColBlack);
        if (underlined)
            screen->DrawLine(x1 + 9, y + 7, underlineEnd, y + 7, ColBlack);
    }
}

// Turns a null text into an empty one, which the strlen call in Draw relies on.
const char* TKroListItem::GetText() { return Text ? Text : ""; }

uint32_t TKroListItem::GetValue() { return Value; }
