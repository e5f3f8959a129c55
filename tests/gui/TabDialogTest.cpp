/*
 * Checks a dialog with a column of tabs on the left and one open page on the right. The pages are
 * scrollers that are not inserted into the dialog: each hangs on its tab, and pressing another tab
 * leaves the old page, opens the new one and gives it the focus. CmLeavePage returns the focus to
 * the column and, given there, closes the dialog. The title number follows the page that carries
 * VsCurrent. Tests tap at fixed coordinates, then read states, page counters and pixels or
 * recorded calls.
 */
#include "RecordingScreen.h"
#include "ToolkitFixture.h"

#include "core/CommandCodes.h"
#include "gui/Colours.h"
#include "gui/TKroButton.h"
#include "gui/TKroDialog.h"
#include "gui/TKroScroller.h"
#include "gui/TKroTabDialog.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Journal = std::vector<std::string>;

// What happens to the pages, kept outside them: the dialog deletes them.
struct PageLog {
    int Leaves = 0;
    int Enters = 0;
    int Deleted = 0;
};

class ProbePage : public TKroScroller {
public:
    ProbePage(PageLog& log, TKroRect bounds)
        : TKroScroller("", bounds, ColGrey)
        , Log(log)
    {
    }
    // The page writes to its log even while it is destroyed, so the log must outlive it.
    ~ProbePage() override { ++Log.Deleted; }
    void LeavePage() override
    {
        ++Log.Leaves;
        TKroScroller::LeavePage();
    }
    void Enter() override
    {
        ++Log.Enters;
        TKroScroller::Enter();
    }

private:
    PageLog& Log;
};

class ProbeTabDialog : public TKroTabDialog {
public:
    using TKroTabDialog::TKroTabDialog;
    // The report ends here; the count shows how many changes reached the dialog.
    void ValueChanged() override { ++Changes; }
    int Changes = 0;
};

// A tab dialog in the dialog column (408,30)-(792,452) with three tabs; tab
// r spans (410,50+40r)-(579,90+40r) and every page (581,50)-(791,410).
class TabDialogTest : public ToolkitTest {
protected:
    PageLog Logs[3];
    ProbeTabDialog* Dialog = nullptr;
    ProbePage* Pages[3] = {};
    TKroTabItem* Tabs[3] = {};

    void SetUp() override
    {
        ToolkitTest::SetUp();
        Dialog = new ProbeTabDialog("Measurement", 2000, Tft.DialogRect());
        static const char* const captions[] = { "Properties", "Monitor Min.", "Monitor Max." };
        for (int r = 0; r < 3; ++r) {
            // PageRect is already in screen coordinates, so the page gets its final place here
            // without being inserted.
            Pages[r] = new ProbePage(Logs[r], Dialog->PageRect);
            Pages[r]->Insert(new TKroButton(TKroRect { 10, 10, 100, 40 }, 11100 + uint32_t(r), 0));
            // The numbers 2010, 2020 and 2030 stand in the title while the tab's page has
            // VsCurrent; 2000 is the dialog's own.
            Tabs[r] = new TKroTabItem(captions[r], 2010 + 10 * uint32_t(r), r, Pages[r]);
            Dialog->Insert(Tabs[r]);
        }
        Desktop->OpenWindow(Dialog);
    }
    // The middle of the tab, which begins at 50 + 40r and is 40 high.
    void TapTab(int r) { Tap(494, 70 + 40 * r); }
    // The number the title strip shows when the dialog is drawn.
    std::string ShownNumber()
    {
        // The prefix is 12 characters long and a quote follows, so the number starts at 13. Four
        // digits are read, and the result is empty if no such text was drawn.
        ScreenInRegistry recording;
        Dialog->Draw();
        for (const std::string& call : recording.Screen.Calls)
            if (call.rfind("text 757,33 ", 0) == 0)
                return call.substr(13, 4);
        return "";
    }
};

TEST_F(TabDialogTest, TheTabColumnAndThePageAreaHoldWholeRows)
{
    // The column takes 172 pixels, from 408 to 580, and the page begins one pixel further on.
    EXPECT_EQ(Dialog->TabColumnWidth, 172);
    EXPECT_EQ(Dialog->Client->Bounds(), (TKroRect { 409, 50, 580, 410 }));
    EXPECT_EQ(Dialog->PageRect, (TKroRect { 581, 50, 791, 410 })) << "(422 - 61) / 40 = 9 rows, 360 pixels";
    EXPECT_EQ(Tabs[1]->Bounds(), (TKroRect { 410, 90, 579, 130 }));
    EXPECT_EQ(Tabs[1]->Command, uint32_t(CmTabSelected));
    EXPECT_TRUE(Tabs[1]->HasState(VsFullWidth));
    EXPECT_EQ(Pages[1]->Bounds(), Dialog->PageRect) << "pages are never inserted";
    EXPECT_EQ(Tabs[1]->GetPage(), Pages[1]);
    EXPECT_EQ(Dialog->CloseButton->Bounds(), (TKroRect { 550, 415, 650, 449 }));

    // Without tabs there is no page to open, and the focus stays on the empty column.
    TKroTabDialog empty("Empty", 0, Tft.DialogRect());
    EXPECT_EQ(empty.OpenPage, nullptr);
    EXPECT_EQ(empty.Current, empty.Client);
}

TEST_F(TabDialogTest, TheFirstTabsPageIsOpenWhileTheFocusIsOnTheColumn)
{
    // The page and the column both carry VsCurrent at this point; Dialog->Current tells which of
    // them has the focus.
    EXPECT_EQ(Dialog->OpenPage, Pages[0]);
    EXPECT_TRUE(Pages[0]->HasState(VsCurrent));
    EXPECT_FALSE(Pages[1]->HasState(VsCurrent));
    EXPECT_EQ(Dialog->Current, Dialog->Client);
    EXPECT_TRUE(Dialog->Client->HasState(VsCurrent));
    EXPECT_FALSE(Dialog->CloseButton->HasState(VsCurrent));
    EXPECT_EQ(Dialog->Client->Current, Tabs[0]);
    EXPECT_TRUE(Tabs[0]->HasState(VsHighlighted | VsCurrent));
    EXPECT_FALSE(Tabs[1]->HasState(VsHighlighted));
    EXPECT_FALSE(Tabs[0]->HasState(VsMarked));
    EXPECT_TRUE(Tabs[2]->HasState(VsActive)) << "tabs are active with the column";
    EXPECT_EQ(Pixel(700, 60), ColGrey) << "the open page is drawn";
    EXPECT_EQ(Pixel(600, 70), ColGrey) << "and its row";
}

TEST_F(TabDialogTest, PressingATabLeavesTheOpenPageAndGivesTheNewOneTheFocus)
{
    EXPECT_EQ(ShownNumber(), "2010") << "the open page carries VsCurrent";
    TapTab(1);
    EXPECT_EQ(Logs[0].Leaves, 1);
    EXPECT_EQ(Logs[1].Leaves, 0);
    EXPECT_EQ(Dialog->OpenPage, Pages[1]);
    EXPECT_EQ(Dialog->Current, Pages[1]);
    EXPECT_TRUE(Pages[1]->HasState(VsCurrent));
    EXPECT_TRUE(Pages[1]->First->HasState(VsActive)) << "the page is activated";
    EXPECT_FALSE(Dialog->Client->HasState(VsCurrent));
    EXPECT_FALSE(Tabs[0]->HasState(VsHighlighted));
    EXPECT_FALSE(Tabs[0]->HasState(VsActive));
    EXPECT_TRUE(Tabs[1]->HasState(VsHighlighted | VsCurrent));
    EXPECT_EQ(Dialog->Client->Current, Tabs[1]);
    EXPECT_EQ(Event.Command, 0u) << "the dialog took CmTabSelected";
    EXPECT_EQ(Dialog->Changes, 1) << "the column told the dialog";
    EXPECT_EQ(ShownNumber(), "2020");
    EXPECT_EQ(Dialog->WindowNumber, 2000u) << "its own number is kept";
    EXPECT_EQ(Pixel(500, 101), ColYellow);
}

TEST_F(TabDialogTest, PressingTheHighlightedTabOnlyLeavesItsPage)
{
    TapTab(1);
    Press(494, 110);
    Release(494, 110);
    EXPECT_EQ(Event.Command, 0u);
    EXPECT_EQ(Logs[1].Leaves, 1) << "its own page is told it is left";
    EXPECT_EQ(Logs[0].Leaves, 1);
    EXPECT_EQ(Dialog->OpenPage, Pages[1]);
    // The first tap and this one each reported a change.
    EXPECT_EQ(Dialog->Changes, 2);

    // Sent to the tab directly, because through the dialog a Command of 0 could also mean that the
    // dialog had taken the command.
    TKroEvent event;
    event.What = EvTouch;
    event.TouchState = TouchDown;
    event.TouchX = 494;
    event.TouchY = 110;
    Tabs[1]->HandleEvent(event);
    event.What = EvTouch;
    event.TouchState = TouchUp;
    Tabs[1]->HandleEvent(event);
    EXPECT_EQ(event.Command, 0u) << "no CmTabSelected from a highlighted tab";
}

TEST_F(TabDialogTest, LeavePageReturnsTheFocusToTheColumnThenCloses)
{
    TapTab(2);
    // The first command finds the focus on a page and stays inside the dialog; the second finds it
    // on the column.
    PassCommand(CmLeavePage);
    EXPECT_EQ(Logs[2].Leaves, 1);
    EXPECT_EQ(Dialog->Current, Dialog->Client);
    EXPECT_TRUE(Dialog->Client->HasState(VsCurrent));
    EXPECT_FALSE(Pages[2]->HasState(VsCurrent));
    EXPECT_FALSE(Pages[2]->NextRowKey.HasState(VsEnabled)) << "the page is deactivated";
    EXPECT_TRUE(Tabs[0]->HasState(VsActive));
    EXPECT_EQ(Event.Command, 0u);
    EXPECT_EQ(ShownNumber(), "2000");
    EXPECT_EQ(Stack().size(), 1u);

    PassCommand(CmLeavePage);
    EXPECT_TRUE(Stack().empty()) << "on the column it closes the dialog";
    EXPECT_EQ(Event.LastCommand, uint32_t(CmClose));
}

TEST_F(TabDialogTest, ClosingLeavesTheOpenPageAndDeletesEveryPage)
{
    TapTab(2);
    Tap(600, 432);
    EXPECT_TRUE(Stack().empty());
    EXPECT_EQ(Logs[0].Leaves, 1) << "left when the third tab was pressed";
    EXPECT_EQ(Logs[2].Leaves, 1) << "left before closing";
    // Exactly one deletion each, though the pages are not children of the dialog.
    for (const PageLog& log : Logs)
        EXPECT_EQ(log.Deleted, 1);
    EXPECT_EQ(Pixel(600, 200), ColBlack) << "the area was erased";
}

TEST_F(TabDialogTest, ATabDialogTakesEveryTouch)
{
    auto* below = new TKroDialog("Below", 0, TKroRect { 5, 30, 400, 452 });
    auto* button = new TKroButton(TKroRect { 0, 0, 390, 360 }, 777, 0);
    below->Insert(button);
    // Taken out and opened again so that it lies above the other window. The tap at (200,200) is
    // outside the tab dialog and on the button below, which must not get it.
    Desktop->Remove(Dialog);
    Desktop->OpenWindow(below);
    Desktop->OpenWindow(Dialog);
    Tap(200, 200);
    EXPECT_FALSE(button->HasState(VsPressed));
    EXPECT_EQ(Event.Command, 0u);
}

TEST_F(TabDialogTest, APageSwitchedOffGreysTheOtherTabs)
{
    TapTab(1);
    // The request ends at the column, where the page's own tab stays enabled in the page's place.
    EXPECT_EQ(Pages[1]->Owner->IsolateChild(Pages[1]), Dialog->Client);
    EXPECT_FALSE(Tabs[0]->HasState(VsEnabled));
    EXPECT_TRUE(Tabs[1]->HasState(VsEnabled));
    EXPECT_FALSE(Tabs[2]->HasState(VsEnabled));
    TapTab(2);
    EXPECT_EQ(Dialog->OpenPage, Pages[1]) << "a greyed tab opens nothing";
    // Redrawing the page repaints the column too, so the third tab, from y 130 on, shows its grey.
    Pages[1]->RequestRedraw();
    EXPECT_EQ(Pixel(500, 140), ColDarkGrey);

    Pages[1]->Owner->ReleaseIsolation();
    for (TKroTabItem* tab : Tabs)
        EXPECT_TRUE(tab->HasState(VsEnabled));
}

TEST_F(TabDialogTest, APagesChangesAndRedrawRequestsReachTheDialogAndTheColumn)
{
    Pages[0]->ValueChanged();
    EXPECT_EQ(Dialog->Changes, 1);
    ScreenInRegistry recording;
    Pages[0]->RequestRedraw();
    const Journal& calls = recording.Screen.Calls;
    EXPECT_NE(std::find(calls.begin(), calls.end(), "fill 410,50-579,90 14"), calls.end())
        << "the column redraws its tabs";
    // The column's background comes first, otherwise it would cover the tabs.
    EXPECT_EQ(calls.front(), "fill 410,51-580,410 7");
    Tabs[2]->Enter();
    EXPECT_EQ(Logs[2].Enters, 1) << "a tab enters its page";
}

TEST_F(TabDialogTest, TabsShowTheirState)
{
    struct Case {
        uint32_t Clear, Set;
        Journal Calls;
    } cases[] = {
        { 0, 0, { "fill 410,90-579,130 15", "text 414,106 'Monitor Min.' 0" } },
        { 0, VsHighlighted, { "fill 410,90-579,130 14", "text 414,106 'Monitor Min.' 1" } },
        { VsEnabled, 0, { "fill 410,90-579,130 12", "text 414,106 'Monitor Min.' 0" } },
    };
    // States add up from case to case, as nothing is reset: the last one is still highlighted, so
    // its colour 12 shows that being disabled outranks the highlight.
    for (const Case& c : cases) {
        Tabs[1]->State &= ~c.Clear;
        Tabs[1]->State |= c.Set;
        ScreenInRegistry recording;
        Tabs[1]->Draw();
        EXPECT_EQ(recording.Screen.Calls, c.Calls);
    }
}

} // namespace
