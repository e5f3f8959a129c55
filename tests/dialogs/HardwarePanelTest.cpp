/*
 * Checks the hardware panels of the editor pages: which channels a panel shows as taken, what a
 * choice binds or releases, and which rows turn grey as a result. A choice reaches the panel
 * either by touch through the list, or by writing ChannelIndex and calling ValueChanged, which
 * gets past the list's own refusal. The result is read from the component, from the channel and
 * from the option flags, since these have to agree. The later tests add two elements to the
 * installation and compare the text of whole lists with rows built from the hardware groups.
 */
#include "InventoryFixture.h"

#include "gui/TKroComboBox.h"
#include "gui/TKroInputValue.h"
#include "gui/TKroStaticText.h"
#include "hardware/HKroHardware.h"
#include "process/TKroHwMeasureItems.h"
#include "process/TKroSwitch.h"
#include "process/TKroTank.h"

#include <string>
#include <vector>

namespace {

using HardwarePanelTest = InventoryTest;

// Merely looking at pages must not write anything. The saved text is taken before the list opens
// and compared after six pages have been visited, so a change to any saved setting would show.
TEST_F(HardwarePanelTest, OpeningPagesRebindsNothingAndTheOwnChannelIsMarkedUsed)
{
    const std::string before = SavedElements();
    OpenList();
    for (int number : { 2, 4, 5, 6, 8, 9 })
        ASSERT_NE(OpenPageOf(number), nullptr) << number;
    TKroPanelHwInterface* panel = OpenPageOf(2)->SelectedPanel();
    ASSERT_NE(panel, nullptr);
    // EntryIndex turns a channel number into a row of the table. ChannelIndex holds such a row and
    // not the channel number, and row 0 is the dashes.
    const int own = EntryIndex(panel->ChannelRow->Options, 2);
    ASSERT_GT(own, 0);
    EXPECT_EQ(panel->ChannelIndex, own);
    EXPECT_STREQ(panel->ChannelRow->Options[0].Text, "------");
    EXPECT_TRUE(panel->ChannelRow->Options[own].Flags & OptionTaken) << "the component's own channel";
    EXPECT_EQ(panel->ChannelRow->WidgetNumber, 1000u + 3u) << "wne + 3";

    EXPECT_FALSE(Offers(panel->ChannelRow, own));
    // The list is the last window again, so neither a channel list nor a question was left open by
    // the attempt.
    EXPECT_EQ(Desktop->Last, List);
    EXPECT_EQ(ChannelOf(2), 2);
    EXPECT_TRUE(IsBound(2));
    EXPECT_FALSE(Component(2)->ElementFlags & ElementSettingsChanged);
    EXPECT_EQ(SavedElements(), before) << "nothing rebound, nothing changed";
}

// The channel table lists every relay; those in use are flagged and the
// list does not take them. A choice of one (as a list that took it would
// write it) is shown but changes nothing.
TEST_F(HardwarePanelTest, AChannelInUseIsShownButNotTaken)
{
    OpenList();
    TKroPanelHwInterface* panel = OpenPageOf(2)->SelectedPanel();
    ASSERT_NE(panel, nullptr);
    const TKroOptionEntry* table = panel->ChannelRow->Options;
    const int relay1 = EntryIndex(table, 1);
    ASSERT_GT(relay1, 0);
    EXPECT_TRUE(table[relay1].Flags & OptionTaken);
    EXPECT_TRUE(table[EntryIndex(table, 3)].Flags & OptionTaken) << "the soft starter's relay";
    const int relay4 = EntryIndex(table, 4);
    ASSERT_GT(relay4, 0);
    EXPECT_FALSE(table[relay4].Flags & OptionTaken);

    EXPECT_FALSE(Offers(panel->ChannelRow, relay1));
    EXPECT_TRUE(Offers(panel->ChannelRow, relay4));
    // Writing the index and calling ValueChanged skips the list, which would refuse this row. The
    // panel therefore has to check for itself that the channel is free.
    panel->ChannelIndex = relay1;
    panel->ValueChanged();
    EXPECT_EQ(panel->ChannelIndex, relay1) << "the choice is shown";
    // The shown choice and the binding now differ: the row points at relay 1 while the component
    // keeps relay 2. Relay 1 must also still name component 1 as its user, since a binding is
    // recorded on both sides.
    EXPECT_EQ(ChannelOf(2), 2);
    EXPECT_EQ(ChannelOf(1), 1);
    EXPECT_EQ(Component(1)->GetBoundChannel()->GetUserObject(), Component(1));
}

// A free channel is bound at once; the old one is free on every other page
// at the next refresh.
TEST_F(HardwarePanelTest, AFreeChannelIsBoundAtOnceAndTheOldOneFreedForTheOtherPages)
{
    OpenList();
    TKroPanelHwInterface* panel = OpenPageOf(2)->SelectedPanel();
    // The old relay is kept before the choice, because afterwards the component returns relay 4
    // and relay 2 could no longer be asked whether it is free.
    HKroHardware* relay2 = Component(2)->GetBoundChannel();
    ASSERT_NE(relay2, nullptr);
    const int relay4 = EntryIndex(panel->ChannelRow->Options, 4);
    Hands.Choose(panel->ChannelRow, relay4);
    EXPECT_EQ(ChannelOf(2), 4);
    ASSERT_NE(Component(2)->GetBoundChannel(), nullptr);
    EXPECT_EQ(Component(2)->GetBoundChannel()->GetNumber(), 4u);
    EXPECT_STREQ(Component(2)->GetBoundChannel()->GetUserShortText(), "V2");
    EXPECT_FALSE(relay2->IsUsed());
    // The panel's own table is refreshed by the choice, so the relay just taken is flagged there
    // without reopening the page.
    EXPECT_TRUE(panel->ChannelRow->Options[relay4].Flags & OptionTaken);
    EXPECT_EQ(SettingsModified, 1);

    // Opening the other page brings its table up to date: relay 2 has lost its flag and relay 4
    // has gained one. Choosing relay 2 there then proves that it is really free and not just shown
    // so.
    TKroPanelHwInterface* other = OpenPageOf(1)->SelectedPanel();
    ASSERT_NE(other, nullptr);
    const int freed = EntryIndex(other->ChannelRow->Options, 2);
    EXPECT_FALSE(other->ChannelRow->Options[freed].Flags & OptionTaken);
    EXPECT_TRUE(other->ChannelRow->Options[EntryIndex(other->ChannelRow->Options, 4)].Flags & OptionTaken);
    Hands.Choose(other->ChannelRow, freed);
    EXPECT_EQ(ChannelOf(1), 2) << "the freed relay is taken on another tab";
}

// "------" releases the channel; the contact row turns grey. The contact
// is written at every refresh, also when the channel choice changes
// nothing.
TEST_F(HardwarePanelTest, DashesReleaseTheInputAndGreyItsContact)
{
    OpenList();
    auto* panel = dynamic_cast<TKroPanelHwInput*>(OpenPageOf(5)->SelectedPanel());
    ASSERT_NE(panel, nullptr);
    TKroView* contact = panel->ChannelRow->Next;
    ASSERT_NE(dynamic_cast<TKroComboBox*>(contact), nullptr);
    EXPECT_EQ(dynamic_cast<TKroComboBox*>(contact)->WidgetNumber, 1000u + 4u);
    EXPECT_TRUE(contact->State & VsEnabled);
    // The state is read first so that the other row can be chosen: row 0 when the contact is
    // inverted, row 1 when it is not. The input stays on channel 4 throughout, so the contact
    // changes without a new binding.
    const int inverted = Component(5)->IsInverted();
    Hands.Choose(static_cast<TKroComboBox*>(contact), inverted ? 0 : 1);
    EXPECT_NE(Component(5)->IsInverted(), inverted);
    EXPECT_EQ(ChannelOf(5), 4);

    Hands.Choose(panel->ChannelRow, 0);
    EXPECT_FALSE(IsBound(5));
    EXPECT_EQ(ChannelOf(5), 0);
    EXPECT_FALSE(contact->State & VsEnabled);
}

// The widget numbers of this panel start at 6 above the base, where the relay panel's channel row
// has 3. The constant is the view right after the channel row, so the test depends on that order
// of insertion.
TEST_F(HardwarePanelTest, TheCellPanelNumbersItsRowsAndGreysTheConstantWhileUnbound)
{
    OpenList();
    auto* panel = dynamic_cast<TKroPanelHwCm*>(OpenPageOf(9)->SelectedPanel());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->ChannelRow->WidgetNumber, 1000u + 6u);
    auto* constant = dynamic_cast<TKroInputValue*>(panel->ChannelRow->Next);
    ASSERT_NE(constant, nullptr);
    EXPECT_EQ(constant->WidgetNumber, 1000u + 7u);
    // Two decimals mean that the field counts in hundredths: the limits 1 and 1000 read as 0,01
    // and 10,00, and the typed "0,5" is stored as 50.
    EXPECT_EQ(constant->Decimals, 2u);
    EXPECT_EQ(constant->Minimum, 1u);
    EXPECT_EQ(constant->Maximum, 1000u);
    EXPECT_TRUE(constant->State & VsEnabled);
    Hands.EnterValue(constant, "0,5");
    auto& cell = static_cast<TKroHwCmItem&>(panel->Item);
    EXPECT_EQ(cell.Constant, 50);
    // Releasing the channel greys the constant, as the value belongs to a bound cell.
    Hands.Choose(panel->ChannelRow, 0);
    EXPECT_FALSE(constant->State & VsEnabled);
}

// Both level switches of the product tank; the dosing tank shows its low
// switch alone, from y 110.
TEST_F(HardwarePanelTest, TankPanelsShowTheirLevelSwitches)
{
    OpenList();
    auto* product = dynamic_cast<TKroPanelHwTank*>(OpenPageOf(4)->SelectedPanel());
    ASSERT_NE(product, nullptr);
    ASSERT_EQ(product->Switches.size(), 2u);
    // Positions are measured from the top of the page, so the expected offsets hold wherever the
    // page lies on the display.
    const int32_t top = OpenPageOf(4)->TopLeft.y;
    struct Expect {
        const char* Name;
        int32_t Y0;
        uint32_t ChannelNumber;
        uint8_t Input;
    } expected[] = { { "HL", 0, 0, 1 }, { "LL", 110, 1, 2 } };
    // Y0 moves the whole block of a switch, so the high switch has its name, channel and contact
    // at 110, 130 and 180 and the low switch at 220, 240 and 290. ChannelNumber is an offset for
    // widget numbers, not a hardware channel: the rows get base + 0 and + 1 for "HL", base + 1 and
    // + 2 for "LL". The hardware input is in Input.
    for (size_t k = 0; k < 2; ++k) {
        const TKroPanelHwTank::Switch& level = product->Switches[k];
        const Expect& e = expected[k];
        EXPECT_STREQ(level.Element->ShortName, e.Name);
        EXPECT_EQ(level.Name->TopLeft.y - top, e.Y0 + 110) << e.Name;
        EXPECT_EQ(level.ChannelRow->TopLeft.y - top, e.Y0 + 130) << e.Name;
        EXPECT_EQ(level.ContactRow->TopLeft.y - top, e.Y0 + 180) << e.Name;
        const uint32_t wne = uint32_t(level.Element->EditorPageBase);
        EXPECT_EQ(level.ChannelRow->WidgetNumber, wne + e.ChannelNumber) << e.Name;
        EXPECT_EQ(level.ContactRow->WidgetNumber, wne + e.ChannelNumber + 1) << e.Name;
        EXPECT_EQ(level.ChannelIndex, EntryIndex(level.ChannelRow->Options, e.Input)) << e.Name;
    }

    auto* dosing = dynamic_cast<TKroPanelHwTank*>(OpenPageOf(8)->SelectedPanel());
    ASSERT_NE(dosing, nullptr);
    ASSERT_EQ(dosing->Switches.size(), 1u);
    EXPECT_STREQ(dosing->Switches[0].Element->ShortName, "DL");
    // The only switch takes the first block, so its channel row has the same offset, 130, as the
    // product tank's high switch.
    EXPECT_EQ(dosing->Switches[0].ChannelRow->TopLeft.y - OpenPageOf(8)->TopLeft.y, 130);
}

// A refresh goes over both switches of the panel, so a choice on one also processes the row chosen
// on the other. ElementSettingsChanged is cleared beforehand and serves as the sign that a switch
// was rebound.
TEST_F(HardwarePanelTest, ATankSwitchIsReboundOnlyToAnotherFreeInput)
{
    OpenList();
    auto* panel = dynamic_cast<TKroPanelHwTank*>(OpenPageOf(4)->SelectedPanel());
    ASSERT_NE(panel, nullptr);
    // This is a reference into the panel's vector, so writing ChannelIndex changes the panel
    // itself. A copy would leave the refresh with the old choice.
    TKroPanelHwTank::Switch& low = panel->Switches[1];
    auto* tank = ElementAs<TKroTank>(4);
    // A refresh (any change on the page) with the switch's own input
    // chosen rebinds nothing; neither does the high switch's input.
    low.Element->ElementFlags &= ~uint32_t(ElementSettingsChanged);
    panel->ValueChanged();
    EXPECT_FALSE(low.Element->ElementFlags & ElementSettingsChanged);
    EXPECT_FALSE(Offers(low.ChannelRow, EntryIndex(low.ChannelRow->Options, 1)));
    low.ChannelIndex = EntryIndex(low.ChannelRow->Options, 1);
    panel->ValueChanged();
    EXPECT_EQ(low.Element->GetHardwareInterface()->ChannelNumber, 2) << "the high switch's input";
    EXPECT_FALSE(low.Element->ElementFlags & ElementSettingsChanged);
    // The row goes back to the switch's own input before the high switch lets go of input 1. Left
    // on input 1, the low switch would be asking for a channel that has just become free, and the
    // next refresh could bind it.
    low.ChannelIndex = EntryIndex(low.ChannelRow->Options, 2);

    // The high switch gives up input 1, the low switch takes it.
    TKroPanelHwTank::Switch& high = panel->Switches[0];
    Hands.Choose(high.ChannelRow, 0);
    EXPECT_EQ(high.Element->GetBoundChannel(), nullptr);
    EXPECT_FALSE(high.ContactRow->State & VsEnabled);
    EXPECT_EQ(low.Element->GetHardwareInterface()->ChannelNumber, 2) << "the low switch keeps its input";
    EXPECT_FALSE(low.ChannelRow->Options[EntryIndex(low.ChannelRow->Options, 1)].Flags & OptionTaken);

    // Input 1 is now free, so the same choice that was refused above succeeds, and input 2 loses
    // its flag in return.
    Hands.Choose(low.ChannelRow, EntryIndex(low.ChannelRow->Options, 1));
    EXPECT_EQ(low.Element->GetHardwareInterface()->ChannelNumber, 1);
    ASSERT_NE(low.Element->GetBoundChannel(), nullptr);
    EXPECT_EQ(low.Element->GetBoundChannel()->GetNumber(), 1u);
    EXPECT_TRUE(low.ContactRow->State & VsEnabled);
    // One bound switch is enough for this: the high switch has no input at this point.
    EXPECT_TRUE(tank->HasLevelInput());
    EXPECT_FALSE(low.ChannelRow->Options[EntryIndex(low.ChannelRow->Options, 2)].Flags & OptionTaken);
}

// The inventory's installation with a flow (10) on IN-mA2 and a recorder
// (11) on OUT-mA2 as well, so that each kind of channel list has a tab.
class ChannelListTest : public InventoryTest {
protected:
    void SetUp() override
    {
        // The text is copied so that the shared installation stays as it is for the other tests.
        std::string installation = InventoryInstallation;
        // Both elements use channel number 2, but hwt differs, 4 for the flow and 2 for the
        // recorder, so they do not compete for one channel.
        const std::string more = "<element>\n<ttl>FL</ttl>\n<eid>90</eid>\n<rf>10</rf>\n<na>FL</na>\n"
                                 "<hwif>\n<hwn>2</hwn>\n<hwt>4</hwt>\n</hwif>\n</element>\n"
                                 "<element>\n<ttl>RC</ttl>\n<eid>80</eid>\n<rf>11</rf>\n<na>REC</na>\n"
                                 "<hwif>\n<hwn>2</hwn>\n<hwt>2</hwt>\n</hwif>\n</element>\n";
        // The elements go in just before the closing tag. If the tag were not found, insert would
        // throw and the setup would fail at once.
        installation.insert(installation.find("</element_list>"), more);
        StartWith(installation);
        // Reset after the start, so that the tests count only their own modifications.
        SettingsModified = 0;
    }

    // The rows of the list the field opens, as they read; a row shown on the
    // display without a pixel of text is counted in blankRows.
    std::vector<std::string> ListRows(const TKroEditBox* field, int& blankRows)
    {
        // The counter is only ever raised here, so the caller has to set it to zero before each
        // call.
        std::vector<std::string> rows;
        Hands.TapBox(field);
        auto* list = dynamic_cast<TKroListBox*>(Desktop->Last);
        if (!list) {
            // An ASSERT macro returns without a value and cannot be used in a function that
            // returns the rows, so the failure is added by hand.
            ADD_FAILURE() << "no list";
            return rows;
        }
        for (TKroView* view = list->Client->First; view; view = view->Next) {
            auto* row = dynamic_cast<TKroListItem*>(view);
            // Views that are not rows are skipped, which keeps a position in the result equal to
            // the row's index in the option table.
            if (!row)
                continue;
            rows.emplace_back(row->GetText());
            // A row scrolled out of view has no pixels of its own on the display, so only visible
            // rows are examined. The list must still be open for this.
            if (list->Client->IsVisible(row) && Blank(row->Bounds()))
                ++blankRows;
        }
        // Closing leaves the choice as it was, and the texts remain valid because they were copied
        // into strings.
        TouchKey(CmClose);
        return rows;
    }
    static bool Blank(const TKroRect& r)
    {
        // Each pixel is compared with the top left one, so a row of any single colour counts as
        // blank, a highlighted one too. The right and bottom edges are excluded, and an empty
        // rectangle also counts as blank.
        for (int32_t y = r.a.y; y < r.b.y; ++y)
            for (int32_t x = r.a.x; x < r.b.x; ++x)
                if (Pixel(x, y) != Pixel(r.a.x, r.a.y))
                    return false;
        return true;
    }
    // "------", then every channel of the group: its name, ": " and the
    // display name of the component bound to it, if any (24 characters).
    static std::vector<std::string> Expected(HKroGroup& group)
    {
        std::vector<std::string> rows { "------" };
        // The rows are built from the hardware group and not from the panel's table, so an error
        // in the table cannot hide in the expectation.
        for (HKroHardware* channel = group.FirstChannel(); channel; channel = HKroGroup::Next(channel)) {
            std::string row = std::string(channel->GetName()) + ": ";
            // The cast gives null both for a free channel and for a user that is not a component;
            // the row then ends after the colon and space.
            if (auto* user = dynamic_cast<TKroComponent*>(channel->GetUserObject()))
                row += user->GetText();
            // The limit covers the whole row: "IN-mA3: " takes 8 of the 24 characters and leaves
            // 16 for the user's name.
            rows.push_back(row.substr(0, 24));
        }
        return rows;
    }
};

// Every row of a hardware list names its channel: "name: user" when used,
// "name: " when free, also the channel the component has just given up;
// the question before a free channel is taken names it.
TEST_F(ChannelListTest, EveryRowOfAHardwareListNamesItsChannel)
{
    struct Case {
        const char* Name;
        int Component;
        HKroGroup* Group;
        uint8_t Free;       // a channel free at opening
        const char* FreeRow; // its row
        const char* OwnRow;  // the component's channel once given up
    } cases[] = {
        { "relay", 2, Registry.RegHwGroup2, 4, "OUT4: ", "OUT2: " },
        { "digital input", 5, Registry.RegHwGroup1, 6, "IN6: ", "IN4: " },
        { "0-20 mA input", 10, Registry.RegHwGroup9, 3, "IN-mA3: ", "IN-mA2: " },
        { "0-20 mA output", 11, Registry.RegHwGroup8, 3, "OUT-mA3: ", "OUT-mA2: " },
    };
    OpenList();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_NE(c.Group, nullptr);
        TKroPanelHwInterface* panel = OpenPageOf(c.Component)->SelectedPanel();
        ASSERT_NE(panel, nullptr);
        // The channel number is needed again after the release, when the component itself reports
        // none.
        const uint8_t own = ChannelOf(c.Component);
        ASSERT_NE(own, 0);
        int blank = 0;
        std::vector<std::string> rows = ListRows(panel->ChannelRow, blank);
        EXPECT_EQ(rows, Expected(*c.Group));
        EXPECT_EQ(blank, 0) << "rows drawn without text";
        const int free = EntryIndex(panel->ChannelRow->Options, c.Free);
        ASSERT_GT(free, 0);
        // Checked before indexing, as a table longer than the list would otherwise read past the
        // end of the vector.
        ASSERT_LT(size_t(free), rows.size());
        EXPECT_EQ(rows[size_t(free)], c.FreeRow);

        if (TKroView* row = ListRow(panel->ChannelRow, free)) {
            Hands.TapCentre(row);
            // The touch on a free row brings up the question by itself; the binding waits for its
            // CmOk, which is not given here.
            auto* box = dynamic_cast<TKroAreYouSureBox*>(Desktop->Last);
            ASSERT_NE(box, nullptr);
            // The two texts are found by position: the question is the first view in the box and
            // the chosen row's text follows it.
            auto* question = dynamic_cast<TKroStaticText*>(box->Client->First);
            ASSERT_NE(question, nullptr);
            EXPECT_STREQ(question->Text, "Change to :");
            auto* choice = dynamic_cast<TKroStaticText*>(question->Next);
            ASSERT_NE(choice, nullptr);
            EXPECT_STREQ(choice->Text, c.FreeRow);
            // The first key dismisses the question and the second closes the list, so the
            // component still has its channel when the release is tested.
            TouchKey(CmCancel);
            TouchKey(CmClose);
        }

        ChooseRow(panel->ChannelRow, 0);
        ASSERT_FALSE(IsBound(c.Component));
        // The page is opened again and its panel fetched anew, so the list is read as the operator
        // would next see it.
        panel = OpenPageOf(c.Component)->SelectedPanel();
        blank = 0;
        rows = ListRows(panel->ChannelRow, blank);
        EXPECT_EQ(rows, Expected(*c.Group)) << "right after a channel was freed";
        EXPECT_EQ(blank, 0) << "rows drawn without text, after a channel was freed";
        const int freed = EntryIndex(panel->ChannelRow->Options, own);
        ASSERT_GT(freed, 0);
        ASSERT_LT(size_t(freed), rows.size());
        // The freed channel keeps its name and loses only the user's part, as in "OUT2: " for the
        // relay.
        EXPECT_EQ(rows[size_t(freed)], c.OwnRow);
        EXPECT_FALSE(panel->ChannelRow->Options[freed].Flags & OptionTaken);
    }
}

} // namespace
