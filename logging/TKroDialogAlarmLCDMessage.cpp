/*
 * Shows the alarm messages as rows in a scrolling client area and removes those whose alarm is
 * over. Rows are copies of the messages, so a change to the list becomes visible only through
 * BuildRows followed by Draw. HandleEvent drives this from two sides: the alarm-reset request in
 * the event's AlarmWord, and the Reset button's command, which first resets the elements. In both
 * cases Prune decides by the alarm item's present state which messages go.
 */
#include "TKroDialogAlarmLCDMessage.h"

#include "TKroAlarmItem.h"
#include "core/CommandCodes.h"
#include "core/LanguageTexts.h"
#include "core/ObjectRegistry.h"
#include "core/TKroEvent.h"
#include "gui/Colours.h"
#include "gui/TKroButton.h"
#include "gui/TKroScreen.h"
#include "gui/TKroScroller.h"
#include "process/TKroElementList.h"

#include <cstdio>

namespace {

constexpr uint32_t DialogNumber = 2;
constexpr int32_t RowHeight = 40;
constexpr size_t TitleLine = 0;
constexpr size_t ResetLine = 1;

const FTextGroup* Section() { return LanguageSection("[AlarmMessage]"); }

// The array size is deduced from the field, so a text that is too long is cut and still ends with
// a NUL.
template <size_t Size>
void Copy(char (&field)[Size], const char* text)
{
    std::snprintf(field, Size, "%s", text);
}

} // namespace

// Gone is fixed here like the texts, so a row turns from red to grey only when it is built anew.
TKroDialogAlarmLCDItem::TKroDialogAlarmLCDItem(const TKroLCDMessageItem& message, TKroRect bounds)
    : TKroView(bounds)
    , Gone(message.HasGone())
{
    Copy(Text, message.Text);
    Copy(TimeCame, message.TimeCame);
    Copy(TimeWent, message.TimeWent);
    Copy(DateCame, message.DateCame);
    Copy(DateWent, message.DateWent);
}

void TKroDialogAlarmLCDItem::Draw()
{
    TKroScreen* screen = Registry.RegScreen;
    if (!screen || !(State & VsExposed))
        return;
    const uint8_t ink = Gone ? ColWhite : ColYellow;
    const int32_t x = TopLeft.x;
    const int32_t y = TopLeft.y;
    // The fill starts one pixel below the row's top, since that coordinate is also the bottom of
    // the row above: the first row spans 0 to 40, the second 40 to 80.
    screen->FillRect(x, y + 1, BottomRight.x, BottomRight.y, Gone ? ColGrey : ColRed);
    screen->DrawText(x + 4, y + 4, Text, ink);
    screen->DrawText(x + 200, y + 4, DateCame, ink);
    screen->DrawText(x + 290, y + 4, TimeCame, ink);
    screen->DrawText(x + 360, y + 4, "Al.", ink);
    screen->DrawText(x + 200, y + 21, DateWent, ink);
    screen->DrawText(x + 290, y + 21, TimeWent, ink);
    screen->DrawText(x + 360, y + 21, "Ok", ink);
}

TKroDialogAlarmLCDMessage::TKroDialogAlarmLCDMessage(
    TKroLCDMessageList* messages, TKroElementList* elements, TKroRect bounds)
    : TKroDialog("", DialogNumber, bounds)
    , Messages(messages)
    , Elements(elements)
{
    StripColour = ColRed;
    Title = SectionLine(Section(), TitleLine);
    const int32_t w = BottomRight.x - TopLeft.x;
    const int32_t h = BottomRight.y - TopLeft.y;
    // Both buttons are 90 wide and keep 20 from their side. In a dialog of 400 by 300, Reset spans
    // x 290 to 380 and Close 20 to 110, both at y 262 to 297.
    ResetButton = new TKroButtonText(
        SectionLine(Section(), ResetLine), TKroRect { w - 110, h - 38, w - 20, h - 3 }, CmdAlarmReset, 0);
    TKroGroup::Insert(ResetButton);
    ResetButton->State &= ~VsSelectable;
    CloseButton->SetBounds(TKroRect { 20, h - 38, 110, h - 3 });
}

void TKroDialogAlarmLCDMessage::LoadTexts()
{
    TKroDialog::LoadTexts();
    Title = SectionLine(Section(), TitleLine);
    ResetButton->SetText(SectionLine(Section(), ResetLine));
}

// The first row always shows the list's first message: rows are built from
// the start of the list and messages are only appended at its end.
bool TKroDialogAlarmLCDMessage::Prune()
{
    bool removed = false;
    TKroLCDMessageItem* message = Messages->FirstMessage();
    while (message) {
        // The successor is fetched first, because the message's link must not be read once Remove
        // has taken it out of the list.
        TKroLCDMessageItem* next = TKroLCDMessageList::Next(message);
        // The item is evaluated now; the times stored in the message play no part.
        if (message->GetItem()->Evaluate() == 0) {
            Messages->Remove(message);
            removed = true;
        }
        message = next;
    }
    return removed;
}

void TKroDialogAlarmLCDMessage::BuildRows()
{
    Client->Clear();
    const int32_t width = Client->BottomRight.x - Client->TopLeft.x;
    int32_t y = 0;
    TKroView* newest = nullptr;
    for (TKroLCDMessageItem* message = Messages->FirstMessage(); message; message = TKroLCDMessageList::Next(message)) {
        newest = new TKroDialogAlarmLCDItem(*message, TKroRect { 0, y, width, y + RowHeight });
        Client->Insert(newest);
        y += RowHeight;
    }
    // The current mark moves from whichever view held it to the newest row, so that two views are
    // not marked current. An empty list has no newest row and skips this.
    if (newest) {
        if (Client->Current)
            Client->Current->State &= ~VsCurrent;
        Client->Current = newest;
        newest->State |= VsCurrent | VsMarked;
    }
    Client->Enter();
}

// The reset request and the Reset button are served after the rows, so
// that a touch is used before the messages change.
void TKroDialogAlarmLCDMessage::HandleEvent(TKroEvent& event)
{
    TKroDialog::HandleEvent(event);
    if ((event.What & EvAlarmMessage) && (event.AlarmWord & AlarmResetRequest)) {
        Prune();
        if (!Messages->First) {
            // Setting the command here lets the close branch below run within the same call.
            event.Command = CmClose;
        } else {
            BuildRows();
            Draw();
        }
        // Only the request bit is cleared, so that it is not served twice; the other bits of the
        // word stay for later handlers.
        event.AlarmWord &= ~uint32_t(AlarmResetRequest);
    }
    if (event.Command == CmClose) {
        if (Owner)
            Owner->RevealAll();
        event.What |= EvNotify;
        event.NotifyBits |= NotifyAlarmDialogClosed;
        event.PassFlags |= PassAlarmDialogClosed;
    }
    if (event.Command == CmdAlarmReset) {
        // Cleared before ResetAll, so that a set bit afterwards comes from this reset. In that
        // case the messages are neither pruned nor rebuilt here.
        event.AlarmWord &= ~uint32_t(AlarmResetDone);
        if (Elements)
            Elements->ResetAll(event);
        if (!(event.AlarmWord & AlarmResetDone) && Prune()) {
            BuildRows();
            Draw();
        }
        event.Command = 0;
    }
}
