/*
 * Builds dialogs from tables of rows, works them with taps and keypad entries, and checks what
 * reaches the bound settings. The test dialogs bind their rows to their own members, so a
 * confirmed entry can be read there at once, while the close steps note in a log what is applied
 * at the end. A dialog adds its rows, and its constructor finishes before the dialog is opened and
 * drawn. The desktop deletes it on closing, so logs read afterwards must live outside it. The link
 * choice tests need no window and work on an element list alone.
 */
#include "RowsFixture.h"

#include "core/CommandCodes.h"
#include "dialogs/TKroDialogRows.h"
#include "dialogs/TKroLinkChoice.h"
#include "dialogs/TKroRowsViews.h"
#include "dialogs/TKroTimeWithUnit.h"
#include "gui/TKroCheckBox.h"
#include "gui/TKroComboBox.h"
#include "gui/TKroInputString.h"
#include "gui/TKroInputValue.h"
#include "gui/TKroStaticText.h"
#include "process/TKroElementList.h"
#include "process/TKroOutputDelayed.h"
#include "process/TKroReference.h"
#include "support/TestElements.h"

#include <string>
#include <vector>

namespace {

// The position of an entry is what a choice stores: green is stored as 2 although its key is 3.
// The entry with OptionTableEnd marks the end of the table and must stay last.
const TKroOptionEntry Colours[] = {
    { 0, 0, "red", "Red" },
    { 0, 7, "blue", "Blue" },
    { 0, 3, "green", "Green" },
    { 0, OptionTableEnd, "", "" },
};

// A dialog over "[DialogMonitor]" numbered 2010 with one row of each kind:
// a check box on bit 0x2 of Flags, the limit with one decimal, a colour
// choice, a name and a static text. The check box's rule greys the limit
// and the choice.
class RowsDialog : public TKroRowsDialog {
public:
    explicit RowsDialog(TKroRect bounds)
        : TKroRowsDialog("[DialogMonitor]", "Rows", 2010, bounds)
    {
        // A row's first number picks its label from the section: 0 is "Monitor", 1 "Limit", 2
        // "Delay" and 3 "Switch off". In the rows with a value box the second is added to the
        // dialog's number, so the limit becomes 2010 + 2 = 2012. The name row would read "Monitor"
        // too, but Labelled replaces that text.
        Rows.Add(*this,
            {
                TKroDialogRow::CheckBox(0, { 20, 20, 88, 35 }, Flags, 0x2),
                TKroDialogRow::Numeric(1, 2, { 20, 70, 100, 85 }, { 80, 0, 150, 15 }, Limit, 10, 5000, 1, "bar"),
                TKroDialogRow::Choice(2, 3, { 20, 120, 100, 135 }, { 80, 0, 150, 15 }, Colour, Colours),
                TKroDialogRow::TextField(0, 4, { 20, 170, 100, 185 }, { 80, 0, 180, 15 }, Name, "ABC", 6)
                    .Labelled("Name"),
                TKroDialogRow::Static(3, { 20, 220, 100, 235 }, 0),
            });
        // Rows are counted from 1 in the order of the table, so 2 and 3 are the limit and the
        // colour choice. Inserting a row above them shifts these numbers.
        Rows.EnableWhen({ 2, 3 }, BitsSet(Flags, 0x2));
        Rows.OnRefresh([this] { ++Refreshes; });
        Rows.OnClose([this] { Applied.push_back("dialog"); });
        // Comes last, so that the first refresh already finds the rule and the refresh step in
        // place.
        Refresh();
    }

    // Bit 0x8 belongs to no row. It is set to show that the check box changes nothing but its own
    // bit: 0xA becomes 0x8 and then 0xA again.
    uint32_t Flags = 0x2 | 0x8;
    int32_t Limit = 125;
    int32_t Colour = 0;
    // Six characters and the NUL, matching the length of 6 given to the text row; the two must
    // change together.
    char Name[7] = "AB";
    int Refreshes = 0;
    std::vector<std::string> Applied;
};

class DialogRowsTest : public RowsTest {
protected:
    // Belongs to the desktop once opened and dangles after the dialog is closed.
    RowsDialog* Dialog = nullptr;

    void SetUp() override
    {
        RowsTest::SetUp();
        Dialog = new RowsDialog(Tft.DialogRect());
        Desktop->OpenWindow(Dialog);
        Dialog->Draw();
    }
    TKroCheckBox* Check() const { return Dialog->Rows.RowAs<TKroCheckBox>(1); }
    TKroInputValue* Limit() const { return Dialog->Rows.RowAs<TKroInputValue>(2); }
    TKroComboBox* Choice() const { return Dialog->Rows.RowAs<TKroComboBox>(3); }
};

TEST_F(DialogRowsTest, RowsTakeTheirLabelsNumbersRectanglesAndBindingsFromTheTable)
{
    ASSERT_EQ(Dialog->Rows.Count(), 5u);
    ASSERT_NE(Check(), nullptr);
    ASSERT_NE(Limit(), nullptr);
    ASSERT_NE(Choice(), nullptr);
    auto* name = Dialog->Rows.RowAs<TKroInputString>(4);
    auto* text = Dialog->Rows.RowAs<TKroStaticText>(5);
    ASSERT_NE(name, nullptr);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(Dialog->Rows.Row(0), nullptr);
    EXPECT_EQ(Dialog->Rows.Row(6), nullptr);

    EXPECT_STREQ(Check()->Label, "Monitor");
    EXPECT_STREQ(Limit()->Label, "Limit");
    EXPECT_STREQ(Choice()->Label, "Delay");
    EXPECT_STREQ(name->Label, "Name");
    EXPECT_STREQ(text->Text, "Switch off");

    EXPECT_EQ(Dialog->WindowNumber, 2010u);
    EXPECT_EQ(Limit()->WidgetNumber, 2012u);
    EXPECT_EQ(Choice()->WidgetNumber, 2013u);
    EXPECT_EQ(name->WidgetNumber, 2014u);

    // Rows are placed in the dialog's client, the value box behind the row's
    // corner.
    const TKroRect client = Dialog->Client->Bounds();
    EXPECT_EQ(Limit()->Bounds(), (TKroRect { client.a.x + 20, client.a.y + 70, client.a.x + 100, client.a.y + 85 }));
    // The box counts from the row's top left corner: 20 + 80 = 100 and 20 + 150 = 170, so it
    // begins where the row's own rectangle ends.
    EXPECT_EQ(Limit()->Box(), (TKroRect { client.a.x + 100, client.a.y + 70, client.a.x + 170, client.a.y + 85 }));

    EXPECT_EQ(Limit()->Value, &Dialog->Limit);
    EXPECT_EQ(Limit()->Minimum, 10u);
    EXPECT_EQ(Limit()->Maximum, 5000u);
    EXPECT_EQ(Limit()->Decimals, 1u);
    EXPECT_STREQ(Limit()->Unit, "bar");
    EXPECT_EQ(Choice()->Value, &Dialog->Colour);
    // Compares addresses, not contents: the row works on the shared table itself, which must
    // therefore outlive the dialog.
    EXPECT_EQ(Choice()->Options, Colours);
    EXPECT_EQ(name->Text, Dialog->Name);
    EXPECT_EQ(name->MaxLength, 6);
    EXPECT_STREQ(name->Allowed, "ABC");
    EXPECT_EQ(Check()->Mask, 0x2u);
}

TEST_F(DialogRowsTest, ConfirmedEntriesGoStraightIntoTheBoundSettings)
{
    Hands.EnterValue(Limit(), "47,5");
    EXPECT_EQ(Dialog->Limit, 475);
    EXPECT_EQ(SettingsModified, 1);

    SettingsModified = 0;
    Hands.Choose(Choice(), 2);
    EXPECT_EQ(Dialog->Colour, 2) << "the index of the entry, not its key";
    EXPECT_EQ(SettingsModified, 1);

    // With one decimal "0,5" stands for a stored 5, less than the minimum of 10, just as "47,5"
    // was stored as 475.
    Hands.EnterValue(Limit(), "0,5");
    EXPECT_EQ(Dialog->Limit, 475) << "below the minimum the keypad refuses";
    EXPECT_EQ(Top(), Dialog);
    EXPECT_TRUE(Dialog->Applied.empty()) << "nothing is applied before the close";
}

TEST_F(DialogRowsTest, AnUntickedCheckBoxGreysItsRowsAndKeepsTheirValues)
{
    EXPECT_TRUE(Limit()->HasState(VsEnabled));
    EXPECT_TRUE(Choice()->HasState(VsEnabled));
    const int before = Dialog->Refreshes;

    TapCentre(Check());
    EXPECT_EQ(Dialog->Flags, 0x8u) << "only the mask's bit";
    EXPECT_FALSE(Limit()->HasState(VsEnabled));
    EXPECT_FALSE(Choice()->HasState(VsEnabled));
    EXPECT_GT(Dialog->Refreshes, before);
    EXPECT_EQ(Dialog->Limit, 125);

    Hands.TapBox(Limit());
    EXPECT_EQ(Top(), Dialog) << "a greyed row opens no keypad";

    TapCentre(Check());
    EXPECT_EQ(Dialog->Flags, 0xAu);
    EXPECT_TRUE(Limit()->HasState(VsEnabled));
    EXPECT_EQ(Limit()->ShownValue(), "12,5");
}

TEST_F(DialogRowsTest, ClosingAppliesOnceAndTheDesktopDeletesTheDialog)
{
    EXPECT_TRUE(Dialog->Applied.empty());
    // Points into the dialog, which is gone after the tap, so it may be followed only while the
    // dialog lives. The step added below runs after the constructor's own and copies the log out
    // in time.
    std::vector<std::string>* applied = &Dialog->Applied;
    std::vector<std::string> seen;
    Dialog->Rows.OnClose([&seen, applied] { seen = *applied; });
    TapCentre(Dialog->CloseButton);
    EXPECT_EQ(seen, (std::vector<std::string> { "dialog" })) << "the steps run in order, once";
    EXPECT_EQ(Stack(), (std::vector<TKroView*> { Page }));
}

// A tab dialog of two pages; every page and the dialog note their apply.
class TwoPageDialog : public TKroRowsTabDialog {
public:
    TwoPageDialog(TKroRect bounds, std::vector<std::string>& applied)
        : TKroRowsTabDialog("[DialogCmMain]", "Tabs", 2000, bounds)
    {
        // The steps take name by value, because the loop variable ends with its round, and applied
        // by reference, because the test's vector outlives the dialog. Both pages bind the same
        // Flags.
        for (const char* name : { "first", "second" }) {
            auto* page = new TKroRowsPage("[DialogMonitor]", name, 2000, PageRect, 7);
            page->Rows.Add(*page, TKroDialogRow::CheckBox(0, { 20, 20, 88, 35 }, Flags, 0x2));
            page->Rows.OnClose([&applied, name] { applied.push_back(name); });
            page->Rows.OnRefresh([this] { ++PageRefreshes; });
            // PageCount() does not yet include this page: it is 0 for the first tab and 1 for the
            // second, which gets label 1, "Monitor Min.", and the number 2000 + 10 = 2010.
            AddTab(PageCount() == 0 ? 0 : 1, PageCount() == 0 ? 1 : 10, page);
        }
        Rows.OnClose([&applied] { applied.push_back("dialog"); });
    }
    uint32_t Flags = 0;
    int PageRefreshes = 0;
};

TEST_F(DialogRowsTest, ATabDialogAppliesEveryPageThenItselfOnceWhateverPageIsOpen)
{
    // SetUp has already opened a RowsDialog. It has to go first, or the stack would not be down to
    // Page alone after the tab dialog closes.
    Desktop->CloseTopWindow();
    for (bool openSecond : { false, true }) {
        std::vector<std::string> applied;
        auto* tabs = new TwoPageDialog(Tft.WideDialogRect(), applied);
        Desktop->OpenWindow(tabs);
        tabs->Draw();
        ASSERT_EQ(tabs->PageCount(), 2u);
        auto* second = dynamic_cast<TKroTabItem*>(tabs->Client->Last);
        ASSERT_NE(second, nullptr);
        EXPECT_STREQ(second->Text, "Monitor Min.");
        EXPECT_EQ(second->Value, 2010u);
        if (openSecond) {
            TapCentre(second);
            EXPECT_EQ(tabs->OpenPage, tabs->Page(1));
            // A value change on the open page refreshes both pages.
            tabs->PageRefreshes = 0;
            TapCentre(static_cast<TKroRowsPage*>(tabs->Page(1))->Rows.Row(1));
            EXPECT_EQ(tabs->Flags, 0x2u);
            // The two pages share one counter, so a refresh of both adds at least 2.
            EXPECT_GE(tabs->PageRefreshes, 2);
        }
        TapCentre(tabs->CloseButton);
        EXPECT_EQ(applied, (std::vector<std::string> { "first", "second", "dialog" })) << openSecond;
        EXPECT_EQ(Stack(), (std::vector<TKroView*> { Page }));
    }
}

// Elements of one kind in an element list, as the dialogs find them.
class LinkChoiceTest : public RowsTest {
protected:
    TKroElementList List;
    std::vector<std::string> Log;

    TestElement* Add(uint8_t eid, const char* shortName, bool enabled = true)
    {
        auto* element = new TestElement(0, "TM", &Log);
        element->ElementId = eid;
        std::snprintf(element->ShortName, sizeof element->ShortName, "%s", shortName);
        List.Insert(element);
        element->LoadTexts();
        if (!enabled)
            element->ReferenceControl->Disable();
        return element;
    }
};

TEST_F(LinkChoiceTest, TheLinkedElementIsChosenAndListedEvenWhenDisabled)
{
    Add(25, "TM1");
    Add(20, "CM");
    TestElement* off = Add(25, "TM2", false);
    Add(25, "TM3", false);

    // Candidates have the id 25, which leaves CM with its 20 out. TM2 is disabled but stays
    // because it is the current link, so the table reads "------", TM1, TM2 and the index is 2.
    TKroLinkChoice choice(&List, off->GetNumber(), 25, 0, 6);
    const TKroOptionEntry* table = choice.Options();
    EXPECT_STREQ(table[0].Text, "------");
    EXPECT_STREQ(table[1].Text, "TM1");
    EXPECT_STREQ(table[2].Text, "TM2");
    EXPECT_EQ(table[2].Flags, OptionDisabled);
    EXPECT_EQ(table[3].Key, OptionTableEnd) << "other disabled elements are left out";
    EXPECT_EQ(choice.Index, 2);
    EXPECT_EQ(choice.Key(), off->GetNumber());
    EXPECT_FALSE(choice.ChosenEnabled());
    choice.Index = 1;
    EXPECT_TRUE(choice.ChosenEnabled());

    // A link of 0 means none: it selects the "------" entry, whose key is 0 and which never counts
    // as enabled.
    TKroLinkChoice none(&List, 0, 25, 0, 6);
    EXPECT_EQ(none.Index, 0);
    EXPECT_EQ(none.Key(), 0u);
    EXPECT_FALSE(none.ChosenEnabled());
}

TEST_F(LinkChoiceTest, ApplyStoresTheKeyThenResolvesTheLinks)
{
    TestElement* owner = Add(20, "CM");
    TestElement* first = Add(25, "TM1");
    Add(25, "TM2");
    uint8_t link = first->GetNumber();

    TKroLinkChoice choice(&List, link, 25, 0, 6);
    ASSERT_EQ(choice.Index, 1);
    choice.Index = 2;
    // Removes what building the elements may have noted, so that the log holds the entry of Apply
    // alone. That entry says TM although the owner is called CM, since Add gives each element the
    // same first text.
    Log.clear();
    choice.Apply(link, *owner);
    EXPECT_EQ(link, choice.Options()[2].Key);
    EXPECT_EQ(Log, (std::vector<std::string> { "links TM" }));

    choice.Index = 0;
    choice.Apply(link, *owner);
    EXPECT_EQ(link, 0) << "\"------\" stores no link";
}

TEST_F(LinkChoiceTest, TheCapacityBoundsTheListedElements)
{
    for (const char* name : { "TM1", "TM2", "TM3", "TM4", "TM5", "TM6" })
        Add(25, name);
    // The capacity of 6 includes "------" and the end mark: 1 + 4 + 1. TM5 and TM6 find no place
    // and are dropped without an error.
    TKroLinkChoice choice(&List, 0, 25, 0, 6);
    int entries = 0;
    while (choice.Options()[entries].Key != OptionTableEnd)
        ++entries;
    EXPECT_EQ(entries, 5) << "\"------\" and four elements";
}

// A delay with its unit, as the output dialogs show it.
class TimeDialog : public TKroRowsDialog {
public:
    explicit TimeDialog(TKroRect bounds)
        : TKroRowsDialog("[DialogAP]", "Time", 2940, bounds)
    {
        // The unit row gets no table here because Time supplies its own, with the long texts
        // filled in. It becomes row 2, right behind the delay.
        Time.AddRows(Rows, *this,
            TKroDialogRow::Numeric(1, 2, { 20, 70, 130, 85 }, { 100, 0, 150, 15 }, Delay, 0, 9999),
            TKroDialogRow::Choice(3, 3, { 174, 70, 184, 85 }, { 0, 0, 30, 15 }, Unit, nullptr));
        Refresh();
    }
    int32_t Delay = 20;
    int32_t Unit = TimeUnitMinutes;
    TKroTimeWithUnit Time { TimeUnitTable };
};

TEST_F(RowsTest, TheTimeShowsTheChosenUnitAndTheListTextsComeFromTheLanguage)
{
    auto* page = new TimeDialog(Tft.DialogRect());
    Desktop->OpenWindow(page);
    page->Draw();
    auto* time = page->Rows.RowAs<TKroInputValue>(1);
    auto* unit = page->Rows.RowAs<TKroComboBox>(2);
    ASSERT_NE(time, nullptr);
    ASSERT_NE(unit, nullptr);
    EXPECT_STREQ(time->Unit, "m");
    EXPECT_EQ(unit->WidgetNumber, 2943u);
    EXPECT_STREQ(unit->Options[0].Text, "s");
    EXPECT_STREQ(unit->Options[0].Text2, "seconds");
    EXPECT_STREQ(unit->Options[1].Text2, "minutes");
    EXPECT_EQ(unit->Options[2].Key, OptionTableEnd);
    EXPECT_STREQ(TimeUnitTable[1].Text2, "m") << "the shared table is left as it is";

    Hands.Choose(unit, 0);
    EXPECT_EQ(page->Unit, TimeUnitSeconds);
    EXPECT_STREQ(time->Unit, "s");
    // A new unit changes the text behind the value but does not convert the value: 20 minutes
    // become 20 seconds.
    EXPECT_EQ(page->Delay, 20);

    TKroTimeWithUnit hours(TimeUnitTable, 1);
    EXPECT_STREQ(hours.Options()[1].Text2, "hours");
    // An index outside the table gives an empty text, not a null pointer.
    EXPECT_STREQ(hours.UnitText(5), "");
}

} // namespace
