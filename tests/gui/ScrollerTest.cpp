/*
 * Checks how a scroller places its rows, pages through them, moves the focus and drives its scroll
 * bar. Tests insert probe rows that report to a journal, send events or call the scroller
 * directly, then read offsets, bounds, state flags and the journal. Scrolling moves the rows
 * themselves, so a row's TopLeft.y falls as the offset grows. Where painting matters, a recording
 * screen takes the calls. The last tests build a scroll bar alone and check its knob arithmetic.
 */
#include "RecordingScreen.h"
#include "ToolkitFixture.h"

#include "core/CommandCodes.h"
#include "gui/TKroButton.h"
#include "gui/TKroDialog.h"
#include "gui/TKroPanel.h"
#include "gui/TKroScrollBar.h"
#include "gui/TKroScroller.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Journal = std::vector<std::string>;

// A full-width row of 40 pixels that writes down the events and drawings
// that reach it.
class ProbeRow : public TKroButton {
public:
    // The bounds are relative to the scroller: row 2 asks for y 80 to 120. The width of 50 does
    // not last, because the flag below has the row stretched.
    ProbeRow(Journal& journal, int index)
        : TKroButton(TKroRect { 0, 40 * index, 50, 40 * index + 40 }, 11001 + uint32_t(index), 0)
        , Log(journal)
        , Index(index)
    {
        State |= VsFullWidth;
    }
    void HandleEvent(TKroEvent& event) override
    {
        Log.push_back("event " + std::to_string(Index));
        TKroButton::HandleEvent(event);
        // std::exchange empties Action before the call and keeps the function alive until it
        // returns. The action may delete this row, so no member may be touched afterwards.
        if (Action)
            std::exchange(Action, nullptr)();
    }
    void Draw() override { Log.push_back("draw " + std::to_string(Index)); }
    uint32_t GetValue() override { return uint32_t(Index); }

    // Runs once, after the row was served.
    std::function<void()> Action;

private:
    Journal& Log;
    int Index;
};

// A scroller 300 wide and 232 high at (100,50), as the client area of a
// window shows seven rows of 40 pixels: five fit.
class ScrollerTest : public ToolkitTest {
protected:
    // Declared before the scroller and so destroyed after it, since the rows keep a reference to
    // it.
    Journal Log;
    TKroScroller Scroller { "", TKroRect { 100, 50, 400, 282 }, ColGrey };
    std::vector<TKroView*> Rows;

    void AddRows(int count = 7)
    {
        for (int i = 0; i < count; ++i) {
            Rows.push_back(new ProbeRow(Log, i));
            Scroller.Insert(Rows.back());
        }
    }
    // For commands the scroller should take, which sets Command to 0. One that should pass through
    // needs its own event.
    void Send(uint32_t command)
    {
        TKroEvent event;
        event.What = EvCommand;
        event.Command = command;
        Scroller.HandleEvent(event);
        EXPECT_EQ(event.Command, 0u) << command << " is taken";
    }
    int32_t Offset() const { return Scroller.ScrollOffset.y; }
};

// The lowest row edge decides: five rows end at 200 and fit in 232, the sixth ends at 240 and does
// not.
TEST_F(ScrollerTest, TheRowReachingBelowTheVisibleHeightBringsTheScrollBar)
{
    AddRows(5);
    EXPECT_EQ(Scroller.ScrollBar, nullptr) << "the fifth row ends at 200, within 232";
    EXPECT_EQ(Rows[0]->Bounds(), (TKroRect { 101, 50, 399, 90 })) << "stretched to the full width";
    EXPECT_EQ(Scroller.ClientWidth(), 300);

    Rows.push_back(new ProbeRow(Log, 5));
    Scroller.Insert(Rows.back());
    ASSERT_NE(Scroller.ScrollBar, nullptr);
    EXPECT_EQ(Scroller.ScrollBar->Bounds(), (TKroRect { 379, 51, 399, 281 }));
    EXPECT_EQ(Scroller.ClientWidth(), 280);
    for (TKroView* row : Rows)
        EXPECT_EQ(row->BottomRight.x, 379) << "every full-width row is 20 pixels narrower";
    EXPECT_EQ(Scroller.ContentExtent.y, 240);

    Rows.push_back(new ProbeRow(Log, 6));
    Scroller.Insert(Rows.back());
    EXPECT_EQ(Scroller.ContentExtent.y, 280);
    EXPECT_EQ(Scroller.ScrollBar->ContentHeight, 280u);
}

// A page down is accepted while the new offset is below the content height. With 280 of content,
// 232 is taken although only row 6 then fits in view, and 464 is refused.
TEST_F(ScrollerTest, PagesMoveByTheVisibleHeightWithinTheContent)
{
    AddRows();
    Send(CmPageDown);
    EXPECT_EQ(Offset(), 232);
    EXPECT_EQ(Rows[0]->TopLeft.y, 50 - 232);
    EXPECT_EQ(Rows[6]->TopLeft.y, 50 + 8);
    Send(CmPageDown);
    EXPECT_EQ(Offset(), 232) << "232 + 232 is not below 280";
    Send(CmPageUp);
    EXPECT_EQ(Offset(), 0);
    EXPECT_EQ(Rows[0]->TopLeft.y, 50);
    Send(CmPageUp);
    EXPECT_EQ(Offset(), 0) << "never above the top";

    // Three pages of content: up from the third page goes back one page.
    for (int i = 7; i < 14; ++i)
        Scroller.Insert(new ProbeRow(Log, i));
    Send(CmPageDown);
    Send(CmPageDown);
    EXPECT_EQ(Offset(), 464);
    Send(CmPageUp);
    EXPECT_EQ(Offset(), 232);
    // The offset becomes a whole percentage before it is scaled to the track, rounding down twice:
    // 23200 / 560 is 41, 41 * 188 / 100 is 77, and 21 + 77 is 98.
    EXPECT_EQ(Scroller.ScrollBar->KnobTop, 21u + (232u * 100 / 560) * 188 / 100);
}

TEST_F(ScrollerTest, OnlyRowsWhollyInsideAreServedAndDrawn)
{
    AddRows();
    Log.clear();
    TKroEvent event;
    event.What = EvTick;
    Scroller.HandleEvent(event);
    Scroller.Draw();
    EXPECT_EQ(Log, (Journal { "event 0", "event 1", "event 2", "event 3", "event 4", "draw 0", "draw 1", "draw 2",
                       "draw 3", "draw 4" }))
        << "rows served and drawn first to last; row 5 reaches 8 pixels below";

    // After a page down row 5 spans -32 to 8 and row 6 spans 8 to 48, so row 6 alone is whole.
    Send(CmPageDown);
    Log.clear();
    Scroller.HandleEvent(event);
    EXPECT_EQ(Log, (Journal { "event 6" })) << "row 5 now starts 32 pixels above";
}

// A row that leaves the scroller while it is served ends the rows' walk, as
// in every group: the walk never reads the links of a row that is gone or
// that stands somewhere else now.
TEST_F(ScrollerTest, ARowThatLeavesWhileItIsServedEndsTheWalk)
{
    struct Case {
        const char* Name;
        std::function<void(TKroScroller&, ProbeRow*)> Action;
    };
    // Deleting leaves the walk with a dangling row. Moving leaves a valid row whose next link now
    // leads to row 0, which would be served again.
    const Case cases[] = {
        { "removes and deletes itself",
            [](TKroScroller& scroller, ProbeRow* row) {
                scroller.Remove(row);
                delete row;
            } },
        { "moves itself to the top of the rows",
            [](TKroScroller& scroller, ProbeRow* row) {
                scroller.Remove(row);
                scroller.InsertFirst(row);
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Journal log;
        TKroScroller scroller { "", TKroRect { 100, 50, 400, 282 }, ColGrey };
        std::vector<ProbeRow*> rows;
        for (int i = 0; i < 4; ++i) {
            rows.push_back(new ProbeRow(log, i));
            scroller.Insert(rows.back());
        }
        ProbeRow* actor = rows[1];
        actor->Action = [&scroller, &c, actor] { c.Action(scroller, actor); };
        TKroEvent event;
        event.What = EvTick;
        scroller.HandleEvent(event);
        EXPECT_EQ(log, (Journal { "event 0", "event 1" }));
    }
}

// The offset moves just far enough to show the row's lower edge: row 5 ends at 240, so 240 - 232 =
// 8, and row 6 ends at 280, so 48.
TEST_F(ScrollerTest, TheRowKeysMoveTheFocusAndScrollItIntoView)
{
    AddRows();
    ASSERT_EQ(Scroller.Current, Rows[0]);
    std::vector<int32_t> offsets;
    for (int i = 0; i < 7; ++i) {
        Send(CmNextRow);
        offsets.push_back(Offset());
    }
    EXPECT_EQ(offsets, (std::vector<int32_t> { 0, 0, 0, 0, 8, 48, 0 })) << "from the last row it wraps to the first";
    EXPECT_EQ(Scroller.Current, Rows[0]);
    EXPECT_TRUE(Rows[0]->HasState(VsCurrent));

    Send(CmPreviousRow);
    EXPECT_EQ(Scroller.Current, Rows[6]);
    EXPECT_EQ(Offset(), 48);
    EXPECT_EQ(Scroller.ScrollBar->KnobTop, 21u + (48u * 100 / 280) * 188 / 100);

    Scroller.Current = nullptr;
    Send(CmNextRow);
    EXPECT_EQ(Offset(), 48) << "without a current row nothing moves, but the command is taken";
}

// Here the row commands move a whole page and leave Current alone, unlike in the plain scroller.
TEST_F(ScrollerTest, ATextScrollerPagesWithTheRowKeys)
{
    TKroScrollerText text("Page", TKroRect { 100, 50, 400, 282 }, ColGrey);
    for (int i = 0; i < 7; ++i)
        text.Insert(new ProbeRow(Log, i));
    TKroEvent event;
    event.What = EvCommand;
    event.Command = CmNextRow;
    text.HandleEvent(event);
    EXPECT_EQ(text.ScrollOffset.y, 232);
    EXPECT_EQ(text.Current, text.First) << "the focus stays";
    event.Command = CmPreviousRow;
    text.HandleEvent(event);
    EXPECT_EQ(text.ScrollOffset.y, 0);
    EXPECT_EQ(event.Command, 0u);
}

TEST_F(ScrollerTest, OtherCommandsStayInTheEvent)
{
    AddRows();
    TKroEvent event;
    event.What = EvCommand;
    event.Command = CmOk;
    Scroller.HandleEvent(event);
    EXPECT_EQ(event.Command, uint32_t(CmOk));
}

// Adopting a mark clears the current, highlighted and marked bits of the rows, then gives the
// marked row the first two.
TEST_F(ScrollerTest, TheMarkedRowBecomesCurrentAndHighlighted)
{
    AddRows(4);
    Rows[0]->State |= VsHighlighted;
    Rows[2]->State |= VsMarked;
    Scroller.AdoptMarkedRow();
    EXPECT_EQ(Scroller.Current, Rows[2]);
    for (int i = 0; i < 4; ++i) {
        const uint32_t expected = i == 2 ? VsCurrent | VsHighlighted : 0;
        EXPECT_EQ(Rows[size_t(i)]->State & (VsCurrent | VsHighlighted | VsMarked), expected) << "row " << i;
    }

    // The first call used up the mark. This one clears the flags again but finds no new row, so
    // Current still points to a row that no longer carries VsCurrent.
    Scroller.AdoptMarkedRow();
    EXPECT_EQ(Scroller.Current, Rows[2]) << "with no mark the reference stays";
    EXPECT_EQ(Rows[2]->State & (VsCurrent | VsHighlighted), 0u) << "but no row is left highlighted";
}

TEST_F(ScrollerTest, EnterBringsTheCurrentRowIntoViewAndAdoptsTheMark)
{
    AddRows();
    // Setting Current directly scrolls nothing, so the offset of 48 comes from Enter.
    Scroller.Current = Rows[6];
    Rows[6]->State |= VsMarked;
    Scroller.Enter();
    EXPECT_EQ(Offset(), 48);
    EXPECT_TRUE(Rows[6]->HasState(VsCurrent | VsHighlighted));
    EXPECT_EQ(Scroller.ScrollBar->KnobTop, 21u + (48u * 100 / 280) * 188 / 100);
}

// The content extent of an empty scroller is its visible size, not zero.
TEST_F(ScrollerTest, ClearForgetsRowsBarAndOffset)
{
    AddRows();
    Send(CmPageDown);
    Scroller.Clear();
    EXPECT_EQ(Scroller.First, nullptr);
    EXPECT_EQ(Scroller.Current, nullptr);
    EXPECT_EQ(Scroller.ScrollBar, nullptr);
    EXPECT_EQ(Scroller.ScrollOffset, (TKroPoint { 0, 0 }));
    EXPECT_EQ(Scroller.ContentExtent, (TKroPoint { 300, 232 }));
}

// MoveBy takes the bar and its buttons along, while ShiftBy moves the content beside a bar that
// stays put.
TEST_F(ScrollerTest, MovingTheScrollerMovesItsScrollBar)
{
    AddRows();
    Scroller.MoveBy(TKroPoint { -200, 0 });
    EXPECT_EQ(Scroller.ScrollBar->Bounds(), (TKroRect { 179, 51, 199, 281 }));
    EXPECT_EQ(Scroller.ScrollBar->UpButton->TopLeft.x, 179);
    Scroller.ShiftBy(TKroPoint { 0, -40 });
    EXPECT_EQ(Scroller.ScrollBar->TopLeft.y, 51) << "scrolling leaves the bar in place";
}

TEST_F(ScrollerTest, IsolationGreysEveryOtherRowAndReleaseRestoresThem)
{
    AddRows(3);
    // Called on a row without naming a child, the request goes to the owning scroller, which
    // spares that row and returns itself.
    EXPECT_EQ(Rows[1]->IsolateChild(nullptr), &Scroller);
    EXPECT_TRUE(Rows[1]->HasState(VsEnabled));
    EXPECT_FALSE(Rows[0]->HasState(VsEnabled));
    EXPECT_FALSE(Rows[2]->HasState(VsEnabled));
    EXPECT_EQ(Rows[1]->ReleaseIsolation(), &Scroller);
    for (TKroView* row : Rows)
        EXPECT_TRUE(row->HasState(VsEnabled));
}

TEST_F(ScrollerTest, TheRowKeysFollowActivationAndTheValueIsTheCurrentRows)
{
    EXPECT_EQ(Scroller.GetValue(), NoViewValue);
    AddRows(3);
    Scroller.Current = Rows[2];
    EXPECT_EQ(Scroller.GetValue(), 2u);
    EXPECT_FALSE(Scroller.NextRowKey.HasState(VsEnabled));
    Scroller.Activate();
    EXPECT_TRUE(Scroller.PreviousRowKey.HasState(VsEnabled));
    EXPECT_TRUE(Scroller.NextRowKey.HasState(VsEnabled));
    EXPECT_TRUE(Rows[0]->HasState(VsActive));
    // Deactivating turns off the row keys and the active bit of the other rows, but spares the
    // current one.
    Scroller.Deactivate();
    EXPECT_FALSE(Scroller.NextRowKey.HasState(VsEnabled));
    EXPECT_TRUE(Rows[2]->HasState(VsActive)) << "the current row keeps its focus";
    EXPECT_FALSE(Rows[0]->HasState(VsActive));
}

TEST_F(ScrollerTest, DrawingRepaintsTheBackgroundAndBarOnlyWhenAsked)
{
    AddRows();
    {
        ScreenInRegistry recording;
        Scroller.Draw();
        EXPECT_EQ(recording.Screen.Calls.at(0), "fill 101,51-400,282 7");
        EXPECT_EQ(recording.Screen.Calls.at(1), "fill 379,51-399,281 12") << "then the bar";
    }
    // Without the flag Draw leaves out the background and the bar and paints the four frame lines.
    // It then sets the flag again, so the omission lasts for one drawing.
    Scroller.ClearState(VsRepaintBackground);
    {
        ScreenInRegistry recording;
        Scroller.Draw();
        EXPECT_EQ(recording.Screen.Calls, (Journal { "line 100,50-100,282 0", "line 100,50-400,50 0",
                                              "line 100,282-400,282 15", "line 400,50-400,282 15" }))
            << "the rows draw themselves; only the frame is left";
    }
    EXPECT_TRUE(Scroller.HasState(VsRepaintBackground));

    Scroller.Conceal();
    Scroller.ClearState(VsRepaintBackground);
    ScreenInRegistry recording;
    Scroller.Draw();
    EXPECT_TRUE(recording.Screen.Calls.empty());
    EXPECT_TRUE(Scroller.HasState(VsRepaintBackground)) << "set again even when concealed";
}

// Twelve rows make 480 of content. The client shows 361, the dialog's 422 less 61, so one page
// down goes to 361 and one page up returns to 0.
TEST_F(ScrollerTest, TheScrollBarButtonsPageTheClientOfAWindow)
{
    auto* dialog = new TKroDialog("Dialog", 2000, Tft.DialogRect());
    for (int i = 0; i < 12; ++i)
        dialog->Insert(new ProbeRow(Log, i));
    Desktop->OpenWindow(dialog);
    TKroVScrollBar* bar = dialog->Client->ScrollBar;
    ASSERT_NE(bar, nullptr);
    const int32_t downX = (bar->DownButton->TopLeft.x + bar->DownButton->BottomRight.x) / 2;
    Tap(downX, bar->DownButton->TopLeft.y + 10);
    EXPECT_EQ(dialog->Client->ScrollOffset.y, 361);
    EXPECT_EQ(Event.Command, 0u);
    Tap(downX, bar->UpButton->TopLeft.y + 10);
    EXPECT_EQ(dialog->Client->ScrollOffset.y, 0);
}

class ScrollBarTest : public ToolkitTest {
};

TEST_F(ScrollBarTest, TheKnobFollowsContentAndPosition)
{
    TKroVScrollBar bar(TKroRect { 379, 51, 399, 281 }, 232);
    EXPECT_EQ(bar.KnobLength, 204u);
    EXPECT_EQ(bar.Knob->Bounds(), (TKroRect { 379, 71, 399, 275 }));
    EXPECT_FALSE(bar.UpButton->HasState(VsSelectable));
    EXPECT_EQ(bar.UpButton->Bounds(), (TKroRect { 379, 51, 399, 71 }));
    EXPECT_EQ(bar.DownButton->Bounds(), (TKroRect { 379, 261, 399, 281 }));

    // Half of the content is visible, so the knob is half of the 188 track.
    bar.SetContentHeight(464);
    EXPECT_EQ(bar.KnobLength, 94u);
    // Offset 116 is 25 percent of 464, which gives 47 of 188 and a top of 21 + 47 = 68. Offset 300
    // would give 141, but the knob must end with the track, so it is held at 21 + 188 - 94 = 115.
    struct Case {
        uint32_t Offset, Top;
    } cases[] = { { 0, 21 }, { 116, 68 }, { 232, 115 }, { 300, 115 } };
    for (const Case& c : cases) {
        bar.SetPosition(c.Offset);
        EXPECT_EQ(bar.KnobTop, c.Top) << "offset " << c.Offset;
        EXPECT_EQ(bar.Knob->Bounds(), (TKroRect { 379, 51 + int32_t(c.Top), 399, 51 + int32_t(c.Top) + 94 }));
    }
}

// The knob position divides by the content height, so a height of 0 is replaced by 100.
TEST_F(ScrollBarTest, NoContentCountsAsAHundredAndAShortTrackGivesATinyKnob)
{
    TKroVScrollBar bar(TKroRect { 0, 0, 20, 300 }, 300);
    bar.SetContentHeight(100);
    const uint32_t hundred = bar.KnobLength;
    bar.SetContentHeight(0);
    EXPECT_EQ(bar.ContentHeight, 100u);
    EXPECT_EQ(bar.KnobLength, hundred);

    // The track is the visible height less 44, as 232 gives 188. At 44 and below nothing is left,
    // and in unsigned arithmetic 43 - 44 would wrap, so the knob keeps a length of 2.
    for (uint32_t visible : { 0u, 30u, 43u, 44u }) {
        TKroVScrollBar shortBar(TKroRect { 0, 0, 20, int32_t(visible) }, visible);
        shortBar.SetContentHeight(500);
        EXPECT_EQ(shortBar.KnobLength, 2u) << visible;
        shortBar.SetPosition(500);
        EXPECT_EQ(shortBar.KnobTop, 21u) << visible << ": at the top of the track";
        shortBar.SetPosition(0);
        EXPECT_EQ(shortBar.KnobTop, 21u) << visible;
    }
}

} // namespace
