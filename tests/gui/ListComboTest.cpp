/*
 * Checks a combo box together with the list it opens and the question the list asks, by tapping
 * screen positions and then looking at the window stack, the bound number and the drawn output. A
 * tap on the value box opens the list on top of the page, and a tap on a row other than the chosen
 * one opens the confirmation box. Its OK writes the bound number and closes box and list together,
 * while Cancel closes the box alone. Further tests cover a list without a combo, the exact drawing
 * calls and the building of option tables from text lines.
 */
#include "EditingFixture.h"
#include "RecordingScreen.h"

#include "core/CommandCodes.h"
#include "core/FTextGroup.h"
#include "gui/BuildOptionTable.h"
#include "gui/Colours.h"
#include "gui/TKroComboBox.h"
#include "gui/TKroConfirmBox.h"
#include "gui/TKroListBox.h"
#include "gui/TKroScroller.h"
#include "gui/TKroStaticText.h"

#include <string>
#include <vector>

namespace {

using Journal = std::vector<std::string>;

// A combo box on the settings page: the field spans (429,150)-(709,165)
// and its value box (579,150)-(659,165). Its list stands at (500,90)-(700,391)
// with rows 40 pixels high from y 110; the confirmation box of the list at
// (515,190)-(691,300).
class ListComboTest : public EditingTest {
protected:
    // The number bound to the combo: a confirmed choice is written straight into it, so the tests
    // read the result here.
    int32_t Index = 0;
    TKroComboBox* Combo = nullptr;

    // The bound number is set before the combo is built, so the combo starts with that entry
    // chosen. The index is not checked against the table, which lets a test pass 7 for a table of
    // two rows.
    void AddCombo(uint32_t index, const TKroOptionEntry* options = Intervals)
    {
        Index = int32_t(index);
        // The field is placed relative to the page and the value box relative to the field: x 20
        // becomes 429 on the screen, and 429 + 150 gives the left edge 579 of the value box.
        Combo = new TKroComboBox("Interval", 2005, TKroRect { 20, 100, 300, 115 }, Index, options,
            TKroRect { 150, 0, 230, 15 });
        Page->Insert(Combo);
        Page->Draw();
    }
    // List and box are both looked up as the top window, so this gives null while the confirmation
    // box covers the list. Ask again after a tap that may open or close a window.
    TKroListBox* List() const { return dynamic_cast<TKroListBox*>(Top()); }
    TKroAreYouSureBox* Box() const { return dynamic_cast<TKroAreYouSureBox*>(Top()); }
    TKroView* ListRow(int index) const
    {
        // An index past the last row gives null, by which a test can prove how many rows there
        // are. The list itself must be on top, since its pointer is used unchecked.
        TKroView* row = List()->Client->First;
        for (int i = 0; i < index && row; ++i)
            row = row->Next;
        return row;
    }
    void OpenList() { Tap(600, 158); }
    // Row 0 spans y 110 to 150, so 130 is its middle and 170 that of row 1. The positions hold
    // only while the list is not scrolled.
    void TapRow(int index) { Tap(600, 130 + 40 * index); }
    std::vector<TKroView*> Highlighted() const
    {
        std::vector<TKroView*> rows;
        for (TKroView* row = List()->Client->First; row; row = row->Next)
            if (row->HasState(VsHighlighted))
                rows.push_back(row);
        return rows;
    }
};

TEST_F(ListComboTest, TheComboShowsTheChosenEntryAndItsListHighlightsIt)
{
    AddCombo(1);
    EXPECT_STREQ(Combo->SelectedText(), "24");
    OpenList();
    TKroListBox* list = List();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Bounds(), (TKroRect { 500, 90, 700, 391 }));
    EXPECT_STREQ(list->Title, "Interval");
    EXPECT_EQ(list->WindowNumber, 2005u);
    EXPECT_EQ(list->Widget, Combo);
    EXPECT_TRUE(list->HasState(VsOverlay | VsDesktopOwned));
    auto* first = dynamic_cast<TKroListItem*>(ListRow(0));
    auto* second = dynamic_cast<TKroListItem*>(ListRow(1));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(ListRow(2), nullptr);
    EXPECT_EQ(first->Bounds(), (TKroRect { 502, 110, 698, 150 }));
    EXPECT_STREQ(first->GetText(), "12 hours") << "the list shows the second texts";
    // The key comes from the table entry, 12 here, while the value is the entry's position, 1 for
    // the second row. The value is what has to match the bound number.
    EXPECT_EQ(first->Key, 12u);
    EXPECT_EQ(second->GetValue(), 1u);
    EXPECT_EQ(Highlighted(), (std::vector<TKroView*> { second }));
    EXPECT_EQ(list->Client->Current, second);
    EXPECT_TRUE(second->HasState(VsCurrent | VsActive));
}

TEST_F(ListComboTest, ConfirmingAnotherRowWritesItsIndexAndClosesBoxAndList)
{
    AddCombo(1);
    OpenList();
    TapRow(1);
    EXPECT_EQ(Top(), static_cast<TKroView*>(List())) << "the current choice asks nothing";
    TapRow(0);
    TKroAreYouSureBox* box = Box();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Bounds(), (TKroRect { 515, 190, 691, 300 }));
    EXPECT_STREQ(static_cast<TKroStaticText*>(box->Client->First)->Text, "Change to :");
    EXPECT_STREQ(box->SecondLine.c_str(), "12 hours");
    // The box answers OK with the list's own command, by which the list learns that the row was
    // confirmed. Until then the bound number stays 1.
    EXPECT_EQ(box->OkCommand, uint32_t(CmListRowConfirmed));
    EXPECT_EQ(Index, 1);

    TapKey(CmOk);
    EXPECT_EQ(Index, 0);
    EXPECT_EQ(SettingsModified, 1);
    EXPECT_EQ(Page->Changes, 1);
    EXPECT_EQ(Page->RedrawRequests, 1);
    EXPECT_EQ(Stack(), (std::vector<TKroView*> { Page })) << "in the same pass";
    EXPECT_STREQ(Combo->SelectedText(), "12");
}

TEST_F(ListComboTest, CancellingTheQuestionKeepsTheListWithTheOldChoice)
{
    AddCombo(1);
    OpenList();
    TapRow(0);
    ASSERT_NE(Box(), nullptr);
    TapKey(CmCancel);
    ASSERT_NE(List(), nullptr) << "only the box closed";
    // The tap on row 0 must leave no trace after Cancel: the chosen value is still that of row 1,
    // and closing the list later changes nothing on the page.
    EXPECT_EQ(List()->ChosenValue, 1u);
    EXPECT_EQ(Index, 1);
    EXPECT_EQ(SettingsModified, 0);
    EXPECT_EQ(List()->IsModified(), 0);

    TapKey(CmClose);
    EXPECT_EQ(Stack(), (std::vector<TKroView*> { Page })) << "its close button closes the list";
    EXPECT_EQ(Index, 1);
    EXPECT_EQ(Page->Changes, 0);
}

TEST_F(ListComboTest, ARowThatCannotBeChosenPostsNothing)
{
    // The two flags differ in effect: the taken entry gets a row that posts no command, the
    // disabled one a row that still asks and can be confirmed. The end entry must come last, as
    // the table is passed without a length.
    const TKroOptionEntry channels[] = {
        { 0, 1, "IN1", "IN1" },
        { OptionTaken, 2, "IN2", "IN2 (used)" },
        { OptionDisabled, 3, "IN3", "IN3" },
        { 0, OptionTableEnd, "", "" },
    };
    AddCombo(0, channels);
    OpenList();
    EXPECT_TRUE(ListRow(1)->HasState(VsNoCommand));
    EXPECT_FALSE(ListRow(2)->HasState(VsNoCommand));
    TapRow(1);
    EXPECT_EQ(Top(), static_cast<TKroView*>(List()));
    TapRow(2);
    ASSERT_NE(Box(), nullptr) << "a listed but disabled element can be chosen";
    TapKey(CmOk);
    // The position in the table is written, not the key, which would be 3.
    EXPECT_EQ(Index, 2);
}

TEST_F(ListComboTest, ABoundValueWithoutARowHighlightsNone)
{
    AddCombo(7);
    EXPECT_STREQ(Combo->SelectedText(), "") << "an index beyond the table";
    OpenList();
    EXPECT_TRUE(Highlighted().empty());
    EXPECT_FALSE(List()->SelectBoundValue());
}

TEST_F(ListComboTest, TheListBringsTheChosenRowIntoView)
{
    // Ten rows of 40 pixels need 400, more than the whole list is high, so row 8 can only be seen
    // after scrolling.
    static const char* const texts[] = { "0", "1", "2", "3", "4", "5", "6", "7", "8", "9" };
    std::vector<TKroOptionEntry> table;
    for (uint32_t i = 0; i < 10; ++i)
        table.push_back({ 0, i, texts[i], texts[i] });
    table.push_back({ 0, OptionTableEnd, "", "" });
    AddCombo(8, table.data());
    OpenList();
    TKroView* chosen = ListRow(8);
    EXPECT_TRUE(List()->Client->IsVisible(chosen));
    // Row 8 lies at 320 to 360 in the content; scrolled by 120, three rows, it stands 200 to 240
    // below the top of the client.
    EXPECT_EQ(List()->Client->ScrollOffset.y, 120);
    EXPECT_EQ(Highlighted(), (std::vector<TKroView*> { chosen }));
}

TEST_F(ListComboTest, IsModifiedReportsAConfirmedChangeOnce)
{
    // The rows carry the values 10 and 30 with the keys 1 and 2, so value, key and position cannot
    // be confused: 30 selects the second row, and confirming the first writes 10.
    int32_t value = 30;
    auto* list = new TKroListBox(value, "Language", 600, TKroRect { 500, 90, 700, 391 }, nullptr);
    list->Insert(new TKroListItem("English", TKroRect { 0, 0, 10, 40 }, 1, 10));
    list->Insert(new TKroListItem("Deutsch", TKroRect { 0, 40, 10, 80 }, 2, 30));
    list->Enter();
    Desktop->OpenWindow(list);
    EXPECT_EQ(List()->Client->Current, ListRow(1));
    TapRow(0);
    TapKey(CmOk);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(SettingsModified, 1);
    EXPECT_EQ(Stack(), (std::vector<TKroView*> { Page }));

    int32_t kept = 1;
    TKroListBox standalone(kept, "Language", 600, TKroRect { 500, 90, 700, 391 }, nullptr);
    standalone.Insert(new TKroListItem("English", uint8_t(0), 1, 0));
    standalone.Insert(new TKroListItem("Deutsch", uint8_t(0), 2, 1));
    // Set by hand in place of a confirmed change. The first query returns the mark and clears it,
    // so a caller has to act on that one answer.
    standalone.Changed = 1;
    EXPECT_EQ(standalone.IsModified(), 1);
    EXPECT_EQ(standalone.IsModified(), 0);
}

TEST_F(ListComboTest, TheComboDrawsItsBoxArrowAndLabel)
{
    const TKroOptionEntry underlined[] = {
        { OptionDisabled, 4, "Tank", "Tank" },
        { 0, OptionTableEnd, "", "" },
    };
    AddCombo(0, underlined);
    {
        // The recording takes the drawing calls only within this block; the Draw after it reaches
        // the panel again, where Row reads the pixels.
        ScreenInRegistry recording;
        Combo->Draw();
        // The text starts 2 pixels inside the box, at (581,152), and its underline runs from 581
        // to 613, four characters of 8 pixels.
        EXPECT_EQ(recording.Screen.Calls,
            (Journal { "fill 429,150-709,165 7", "fill 579,150-659,165 15", "text 581,152 'Tank' 0",
                "line 581,159-613,159 0", "line 579,150-579,165 0", "line 579,150-659,150 0", "line 579,165-659,165 15",
                "line 659,150-659,165 15", "text 429,152 'Interval' 9", "fill 647,151-658,164 7",
                "text 581,152 'Tank' 0", "line 647,151-647,164 15", "line 647,151-658,151 15",
                "line 647,164-658,164 0", "line 658,151-658,164 0" }));
    }
    Combo->Draw();
    EXPECT_EQ(Row(649, 156, 8), "00000000") << "the black arrow";
    EXPECT_EQ(Row(649, 159, 8), "77700777");

    Combo->Disable();
    {
        ScreenInRegistry recording;
        Combo->Draw();
        // Disabled, the box is filled with 7 instead of 15, and texts and underline use 12. The
        // comparison includes the order of the calls, which differs from the enabled one.
        EXPECT_EQ(recording.Screen.Calls,
            (Journal { "fill 429,150-709,165 7", "fill 579,150-659,165 7", "fill 647,151-658,164 7",
                "line 579,150-579,165 0", "line 579,150-659,150 0", "line 579,165-659,165 15",
                "line 659,150-659,165 15", "text 581,152 'Tank' 12", "text 429,152 'Interval' 12",
                "line 647,151-647,164 15", "line 647,151-658,151 15", "line 647,164-658,164 0",
                "line 658,151-658,164 0", "line 581,159-613,159 12" }));
    }
    Combo->Draw();
    EXPECT_EQ(Row(649, 156, 8), "CCCCCCCC") << "the grey arrow";
    EXPECT_EQ(Row(649, 159, 8), "777CC777");
    OpenList();
    EXPECT_EQ(Top(), Page) << "a disabled combo opens nothing";
}

TEST_F(ListComboTest, ListRowsShowTheirStateAndUnderline)
{
    TKroListItem row("IN3", uint8_t(ListRowUnderlined), 3, 2);
    // This constructor places the row by its value: 2 * 40 gives y 80 to 120.
    EXPECT_EQ(row.Bounds(), (TKroRect { 0, 80, 10, 120 }));
    row.SetBounds(TKroRect { 100, 80, 300, 120 });
    // The cases share one row and keep its state, so their order matters: the last clears only
    // VsEnabled while the highlight is still set, which shows that the disabled look wins.
    struct Case {
        uint32_t Clear, Set;
        Journal Calls;
    } cases[] = {
        { VsHighlighted, 0, { "fill 100,81-300,120 7", "text 104,96 'IN3' 0", "line 109,103-127,103 0" } },
        { 0, VsHighlighted, { "fill 100,81-300,120 14", "text 104,96 'IN3' 9", "line 110,103-127,103 9" } },
        { VsEnabled, 0, { "fill 100,80-300,120 12", "text 110,96 'IN3' 0", "line 109,103-127,103 0" } },
    };
    for (const Case& c : cases) {
        row.State &= ~c.Clear;
        row.State |= c.Set;
        ScreenInRegistry recording;
        row.Draw();
        EXPECT_EQ(recording.Screen.Calls, c.Calls);
    }
}

TEST(BuildOptionTableTest, TheLinesOfASectionBecomeEntriesUpToTheMarkOrTheEnd)
{
    FTextGroup section("[Choices]");
    for (const char* line : { "A", "B", "...", "C" })
        section.AddLine(line);
    // Reading starts at FirstLine and stops after Count lines, at the line of dots or at the end
    // of the section: 5 from 0 gives A and B.
    struct Case {
        uint32_t Count, FirstLine;
        std::vector<std::string> Texts;
    } cases[] = {
        { 5, 0, { "A", "B" } },
        { 1, 0, { "A" } },
        { 0, 0, {} },
        { 5, 1, { "B" } },
        { 5, 3, { "C" } }, // the section ends after C
        { 5, 9, {} },
    };
    for (const Case& c : cases) {
        const auto table = BuildOptionTable(c.Count, &section, c.FirstLine);
        size_t i = 0;
        for (; table[i].Key != OptionTableEnd; ++i) {
            ASSERT_LT(i, c.Texts.size()) << c.Count << " from " << c.FirstLine;
            EXPECT_EQ(table[i].Key, i);
            EXPECT_EQ(table[i].Flags, 0);
            EXPECT_EQ(table[i].Text, c.Texts[i]);
            EXPECT_EQ(table[i].Text2, c.Texts[i]);
        }
        EXPECT_EQ(i, c.Texts.size()) << c.Count << " from " << c.FirstLine;
        EXPECT_STREQ(table[i].Text, "");
    }
    const auto none = BuildOptionTable(5, nullptr, 0);
    EXPECT_EQ(none[0].Key, OptionTableEnd) << "no section, only the end";
}

} // namespace
