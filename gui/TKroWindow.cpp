/*
 * Builds a window from a scroller, a close button and a key view, and passes rows added from
 * outside on to the scroller. The children are placed relative to the window's corner, while
 * painting uses absolute screen positions. Current, the child that has the focus, links the parts:
 * a new row is activated at once when the scroller is Current, and a change of row is wrapped in
 * Deactivate and Activate. Without a registered screen the window paints nothing of its own.
 */
#include "TKroWindow.h"

#include "TKroButton.h"
#include "TKroScreen.h"
#include "TKroScroller.h"
#include "core/CommandCodes.h"
#include "core/LanguageTexts.h"
#include "core/ObjectRegistry.h"
#include "core/TKroEvent.h"

#include <cstdio>

namespace {

constexpr size_t CloseTextLine = 5;
constexpr uint32_t CloseKeyWord = 1;
constexpr uint32_t LeavePageKeyWord = 1;
constexpr int32_t StripHeight = 20;
constexpr int32_t BottomStripHeight = 40;
constexpr int32_t RowHeight = 40;

const char* CloseText() { return SectionLine(LanguageSection("[General]"), CloseTextLine); }

} // namespace

TKroWindow::TKroWindow(const char* title, uint32_t number, TKroRect bounds)
    : TKroPanel(bounds, ColGrey)
    , Title(title)
    , WindowNumber(number)
{
    const int32_t w = BottomRight.x - TopLeft.x;
    const int32_t h = BottomRight.y - TopLeft.y;
    Client = new TKroScroller("", TKroRect { 1, StripHeight, w - 1, h - 41 }, ColGrey);
    // The qualified call is needed: the window's own Insert would hand the client to itself.
    TKroPanel::Insert(Client);
    CloseButton
        = new TKroButtonText(CloseText(), TKroRect { w / 2 - 50, h - 37, w / 2 + 50, h - 3 }, CmClose, CloseKeyWord);
    TKroPanel::Insert(CloseButton);
    KeyView = new TKroButton(TKroRect { 5000, 5000, 5001, 5001 }, CmLeavePage, LeavePageKeyWord);
    KeyView->Conceal();
    KeyView->State &= ~VsSelectable;
    KeyView->Disable();
    TKroPanel::Insert(KeyView);
}

void TKroWindow::EraseArea()
{
    if (TKroScreen* screen = Registry.RegScreen)
        screen->FillRect(TopLeft.x, TopLeft.y, BottomRight.x + 1, BottomRight.y + 1, ColBlack);
}

void TKroWindow::HandleEvent(TKroEvent& event)
{
    TKroPanel::HandleEvent(event);
    if (event.Command == CmClose) {
        EraseArea();
    } else if (event.Command == CmLeavePage) {
        if (Current)
            Current->Deactivate();
        Client->SelectNext();
        if (Current)
            Current->Activate();
        Draw();
        // The command is used up here, whereas CmClose stays in the event for the desktop to act
        // on.
        event.Command = 0;
    }
}

void TKroWindow::LoadTexts() { CloseButton->SetText(CloseText()); }

// The window paints its strips and frame; the client paints its own area.
void TKroWindow::Draw()
{
    const bool repaint = State & VsRepaintBackground;
    // The client gets the same choice as the window, so both repaint their background or neither
    // does.
    if (repaint)
        Client->SetState(VsRepaintBackground);
    else
        Client->ClearState(VsRepaintBackground);
    if (TKroScreen* screen = Registry.RegScreen) {
        if (repaint) {
            screen->FillRect(TopLeft.x, TopLeft.y, BottomRight.x, TopLeft.y + StripHeight, StripColour);
            screen->FillRect(TopLeft.x, BottomRight.y - BottomStripHeight, BottomRight.x, BottomRight.y, StripColour);
        }
        screen->FrameRect(TopLeft.x, TopLeft.y, BottomRight.x, BottomRight.y, StripColour);
        screen->DrawText(TopLeft.x + 4, TopLeft.y + 3, Title ? Title : "", ColWhite);
        if (WindowNumber) {
            char text[12];
            // Pads 7 to three spaces and the digit; the longest int has 11 characters, which with
            // the NUL just fills the 12 bytes.
            std::snprintf(text, sizeof text, "%4d", int(WindowNumber));
            // Cleared even without a background repaint, so the number is not drawn over its old
            // pixels.
            screen->FillRect(BottomRight.x - 35, TopLeft.y + 3, BottomRight.x, TopLeft.y + StripHeight, StripColour);
            screen->DrawText(BottomRight.x - 35, TopLeft.y + 3, text, ColWhite);
        }
    }
    TKroGroup::Draw();
    // The flag is set again after each draw, so a caller that wants to skip the background must
    // clear it before every such call.
    State |= VsRepaintBackground;
}

void TKroWindow::Insert(TKroView* view)
{
    Client->Insert(view);
    if (view && Current == Client)
        view->Activate();
}

void TKroWindow::InsertFirst(TKroView* view)
{
    Client->InsertFirst(view);
    if (view && Current == Client)
        view->Activate();
}

void TKroWindow::ResetClientFocus()
{
    if (Current == Client) {
        Client->Deactivate();
        Client->SelectNext();
        Client->Activate();
    }
    Client->ClearState(VsSelectable);
}

void TKroWindow::SetClientWidth(int32_t width)
{
    const int32_t h = BottomRight.y - TopLeft.y;
    const int32_t right = width ? width : BottomRight.x - TopLeft.x - 1;
    // Integer division drops a partial row: with h = 480, 419 / 40 gives 10 rows and a bottom of
    // 10 * 40 + 20 = 420, where the constructor gives 439.
    Client->SetBounds(TKroRect { 1, StripHeight, right, (h - 61) / RowHeight * RowHeight + StripHeight });
}
