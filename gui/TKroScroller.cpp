/*
 * Scrolls a column of rows by moving the rows themselves and noting the distance in ScrollOffset.
 * An event passes the key views, the visible rows and the scroll bar; a paging or row command left
 * in it is then carried out, redrawn and consumed. ShiftBy and ScrollOffset must change together,
 * or the knob and the page limits no longer match the rows. The scroll bar is created by the first
 * row that does not fit and is kept outside the list of rows, so each operation concerning it is
 * done separately.
 */
#include "TKroScroller.h"

#include "TKroScreen.h"
#include "TKroScrollBar.h"
#include "core/CommandCodes.h"
#include "core/ObjectRegistry.h"
#include "core/TKroEvent.h"

namespace {

// Off the display: no touch ever reaches the row keys.
const TKroRect KeyViewPlace { 5000, 5000, 5001, 5001 };
constexpr uint32_t PreviousRowKeyWord = 4;
constexpr uint32_t NextRowKeyWord = 8;
constexpr int32_t ScrollBarWidth = 20;

} // namespace

TKroScroller::TKroScroller(const char* title, TKroRect bounds, uint8_t colour)
    : TKroPanel(bounds, colour)
    , Title(title)
    , PreviousRowKey(KeyViewPlace, CmPreviousRow, PreviousRowKeyWord)
    , NextRowKey(KeyViewPlace, CmNextRow, NextRowKeyWord)
    , ContentExtent(BottomRight.x - TopLeft.x, BottomRight.y - TopLeft.y)
{
    // The key views stay disabled until Activate, so that an inactive scroller does not answer the
    // row keys.
    PreviousRowKey.Conceal();
    PreviousRowKey.Disable();
    NextRowKey.Conceal();
    NextRowKey.Disable();
    FrameStyle = FrameSunk;
}

// The bar is not a child of the group, so the group does not delete it.
TKroScroller::~TKroScroller() { delete ScrollBar; }

// A row cut by the top or bottom edge counts as invisible: it is neither drawn nor offered events.
bool TKroScroller::IsVisible(const TKroView* row) const
{
    return row->TopLeft.y >= TopLeft.y && row->BottomRight.y <= BottomRight.y;
}

void TKroScroller::ServeKeyViews(TKroEvent& event)
{
    PreviousRowKey.HandleEvent(event);
    NextRowKey.HandleEvent(event);
}

void TKroScroller::HandleEvent(TKroEvent& event)
{
    ServeKeyViews(event);
    HandleCommand(event);
}

void TKroScroller::ShowPosition()
{
    if (ScrollBar)
        ScrollBar->SetPosition(uint32_t(ScrollOffset.y));
}

// There is no clamping at the content's end: the last page may be partly
// empty. A row that leaves the scroller while it is served ends the rows'
// walk, as the group's own walk does.
void TKroScroller::HandleCommand(TKroEvent& event)
{
    // Rows and scroll bar come before the switch, so that a page command set by a bar button is
    // carried out in the same pass.
    ServeChildren(event, true, [this](const TKroView* row) { return IsVisible(row); });
    if (ScrollBar)
        ScrollBar->HandleEvent(event);

    const int32_t visible = VisibleHeight();
    switch (event.Command) {
    case CmPageUp:
        if (ScrollOffset.y <= visible) {
            // The shift needs the old offset, so it comes before the reset. With 400 visible,
            // offset 300 goes to 0 and offset 700 to 300.
            ShiftBy(TKroPoint { 0, ScrollOffset.y });
            ScrollOffset.y = 0;
        } else {
            ShiftBy(TKroPoint { 0, visible });
            ScrollOffset.y -= visible;
        }
        break;
    case CmPageDown:
        // With 400 visible of 1000 the offset goes 0, 400, 800 and stays there, since 1200 is past
        // the end.
        if (ScrollOffset.y + visible < ContentExtent.y) {
            ScrollOffset.y += visible;
            ShiftBy(TKroPoint { 0, -visible });
        }
        break;
    case CmPreviousRow:
    case CmNextRow:
        if (Current) {
            if (event.Command == CmPreviousRow)
                SelectPrevious();
            else
                SelectNext();
            BringCurrentIntoView();
        }
        break;
    default:
        // Other commands stay in the event for the owner to handle.
        return;
    }
    ShowPosition();
    Draw();
    // Consumed, so that an enclosing view does not carry out the same command again.
    event.Command = 0;
}

void TKroScroller::BringCurrentIntoView()
{
    if (!Current)
        return;
    if (Current->TopLeft.y < TopLeft.y) {
        // A row at 80 in a scroller starting at 100 moves everything down by 20, and the offset
        // shrinks by 20.
        const int32_t distance = TopLeft.y - Current->TopLeft.y;
        ShiftBy(TKroPoint { 0, distance });
        ScrollOffset.y -= distance;
    }
    // Tests the position after the first shift. A row taller than the scroller therefore ends
    // aligned at its bottom.
    if (Current->BottomRight.y > BottomRight.y) {
        const int32_t distance = Current->BottomRight.y - BottomRight.y;
        ShiftBy(TKroPoint { 0, -distance });
        ScrollOffset.y += distance;
    }
}

void TKroScroller::Enter()
{
    if (Current) {
        BringCurrentIntoView();
        ShowPosition();
    }
    AdoptMarkedRow();
}

// Makes the row marked by a press the current one and uses up the mark. If several rows are
// marked, the last in the list wins, as each takes the focus from the one before. Unmarked rows
// lose their focus flags.
void TKroScroller::AdoptMarkedRow()
{
    constexpr uint32_t focus = VsCurrent | VsHighlighted;
    for (TKroView* row = First; row; row = row->Next) {
        if (!(row->State & VsMarked)) {
            row->State &= ~focus;
            continue;
        }
        row->State &= ~VsMarked;
        if (Current)
            Current->State &= ~focus;
        Current = row;
        row->State |= focus;
    }
}

int32_t TKroScroller::ClientWidth()
{
    const int32_t width = BottomRight.x - TopLeft.x;
    if (!ScrollBar)
        return width;
    // A scroller 192 wide with a bar of 20 leaves 172 for the rows.
    return width - (ScrollBar->BottomRight.x - ScrollBar->TopLeft.x);
}

void TKroScroller::StretchRow(TKroView* row)
{
    if (row->State & VsFullWidth)
        row->SetBounds(TKroRect { 1, row->TopLeft.y, ClientWidth() - 1, row->BottomRight.y });
}

// Takes a row placed relative to the scroller. With 400 visible and rows of 40, ten rows fit; the
// eleventh ends at 440, creates the bar and raises the content height to 440.
void TKroScroller::Insert(TKroView* row)
{
    if (!row)
        return;
    const int32_t visible = VisibleHeight();
    if (row->BottomRight.y > visible) {
        if (!ScrollBar) {
            // The bar is placed in the scroller's own coordinates, not relative to it, which is
            // why MoveBy has to move it too.
            ScrollBar = new TKroVScrollBar(
                TKroRect { BottomRight.x - ScrollBarWidth - 1, TopLeft.y + 1, BottomRight.x - 1, BottomRight.y - 1 },
                uint32_t(visible));
            // Rows inserted earlier were stretched to the full width and must now make room for
            // the bar.
            for (TKroView* present = First; present; present = present->Next)
                if (present->State & VsFullWidth)
                    present->SetHorizontalSpan(1, ClientWidth() - 1);
        }
        ScrollBar->SetContentHeight(uint32_t(ContentExtent.y));
    }
    // Follows the creation of the bar, so that ClientWidth already allows for it.
    StretchRow(row);
    if (row->BottomRight.y > ContentExtent.y) {
        ContentExtent.y = row->BottomRight.y;
        if (ScrollBar)
            ScrollBar->SetContentHeight(uint32_t(ContentExtent.y));
    }
    TKroPanel::Insert(row);
}

// Neither extends the content nor creates a bar; a row reaching below the present content has to
// go through Insert.
void TKroScroller::InsertFirst(TKroView* row)
{
    if (!row)
        return;
    StretchRow(row);
    TKroPanel::InsertFirst(row);
}

void TKroScroller::Draw()
{
    TKroScreen* screen = Registry.RegScreen;
    if (screen && (State & VsExposed)) {
        // With the flag cleared, the rows are drawn over the old picture, and background and bar
        // are left alone.
        if (State & VsRepaintBackground)
            screen->FillRect(TopLeft.x + 1, TopLeft.y + 1, BottomRight.x, BottomRight.y, uint8_t(Colour));
        for (TKroView* row = First; row; row = row->Next)
            if (IsVisible(row))
                row->Draw();
        if (ScrollBar && (State & VsRepaintBackground))
            ScrollBar->Draw();
        DrawFrame(Bounds(), FrameStyle);
    }
    // Set again even when nothing was drawn, so skipping the background lasts for a single Draw.
    State |= VsRepaintBackground;
}

void TKroScroller::Clear()
{
    TKroPanel::Clear();
    delete ScrollBar;
    // Insert and ClientWidth test this pointer: null gives new rows the full width until a bar is
    // needed again.
    ScrollBar = nullptr;
    ScrollOffset = TKroPoint {};
    ContentExtent = TKroPoint { BottomRight.x - TopLeft.x, BottomRight.y - TopLeft.y };
}

void TKroScroller::MoveBy(TKroPoint offset)
{
    TKroPanel::MoveBy(offset);
    if (ScrollBar)
        ScrollBar->MoveBy(offset);
}

void TKroScroller::Press(TKroEvent& event)
{
    if (Current)
        Current->Press(event);
}

uint32_t TKroScroller::GetValue() { return Current ? Current->GetValue() : NoViewValue; }

void TKroScroller::Activate()
{
    PreviousRowKey.Enable();
    NextRowKey.Enable();
    TKroPanel::Activate();
}

void TKroScroller::Deactivate()
{
    PreviousRowKey.Disable();
    NextRowKey.Disable();
    TKroPanel::Deactivate();
}

// Disables the rows other than the given one; a view that is not among them leaves no row enabled.
TKroView* TKroScroller::IsolateChild(TKroView* view)
{
    for (TKroView* row = First; row; row = row->Next)
        if (row != view)
            row->Disable();
    return this;
}

TKroView* TKroScroller::ReleaseIsolation()
{
    // Enables every row, including those that were already disabled before the isolation.
    for (TKroView* row = First; row; row = row->Next)
        row->Enable();
    return this;
}

// This and the next two notifications are handed up to the owner and end here without one.
void TKroScroller::ValueChanged()
{
    if (Owner)
        Owner->ValueChanged();
}

void TKroScroller::LeavePage()
{
    if (Owner)
        Owner->LeavePage();
}

void TKroScroller::RequestRedraw()
{
    if (Owner)
        Owner->RequestRedraw();
}

TKroScrollerText::TKroScrollerText(const char* title, TKroRect bounds, uint8_t colour)
    : TKroScroller(title, bounds, colour)
{
}

// Rewrites the row keys into page commands, so that they scroll the text instead of moving a
// selection. This must happen between the key views, which may set the row command, and
// HandleCommand, which acts on it.
void TKroScrollerText::HandleEvent(TKroEvent& event)
{
    ServeKeyViews(event);
    if (event.Command == CmPreviousRow)
        event.Command = CmPageUp;
    else if (event.Command == CmNextRow)
        event.Command = CmPageDown;
    HandleCommand(event);
}
