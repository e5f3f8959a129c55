/*
 * Checks the dialogs in which an operator picks the monitors behind an alarm output and the
 * measurements behind a recorder. Ticking a box changes only an item's RequestedState; closing the
 * dialog, or calling Apply on a scroller, carries it into State, which is what the relay follows.
 * The helpers find an item and its tab by the same name, so a test can work the page and compare
 * the item's two state bytes. The last test goes the whole way through the menus, from input to
 * relay to saved settings.
 */
#include "MenuPathFixture.h"
#include "OutputInstallation.h"

#include "dialogs/TKroItemPages.h"
#include "dialogs/TKroRelatedObjectDialogs.h"
#include "gui/BuiltInImages.h"
#include "gui/TKroCheckBox.h"
#include "gui/TKroInputValue.h"
#include "logging/TKroAlarm.h"
#include "logging/TKroAlarmItem.h"
#include "process/TKroControl.h"
#include "process/TKroMonitor.h"
#include "process/TKroRecorder.h"
#include "process/TKroReference.h"
#include "process/TKroViewFactory.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// An item must have this bit among its kind bits to be counted as a tab of the alarm dialog, and
// the dialogs built by hand below are given the same mask.
constexpr uint32_t AlarmItemMask = 0x100000;

// Element 14 is the alarm output used by default. Monitor names are compared exactly, and the
// first switch's name ends in a space, which is all that sets "Press. switch " apart from the
// start of "Press. switch 2".
class RelatedObjectDialogTest : public OutputDialogTest {
protected:
    TKroAlarm* Alarm(int number = 14) { return ElementAs<TKroAlarm>(number); }
    // The item of the alarm output whose monitor has the name.
    TKroAlarmItem* Item(const std::string& name, int number = 14)
    {
        // The number has to be that of an alarm output. The walk covers the whole list, disabled
        // items included, so an item can be found here that has no tab.
        for (TKroAlarmItem* item = Alarm(number)->GetItemList()->FirstAlarmItem(); item;
             item = TKroAlarmItemList::Next(item))
            if (name == item->Name())
                return item;
        return nullptr;
    }
    static std::vector<std::string> TabTexts(TKroTabDialog* dialog)
    {
        std::vector<std::string> texts;
        // The tabs are gathered in the order of the client's view chain; views of other classes
        // are passed over.
        for (TKroView* view = dialog->Client->First; view; view = view->Next)
            if (auto* tab = dynamic_cast<TKroTabItemRelatedObject*>(view))
                texts.push_back(tab->GetText());
        return texts;
    }
    static TKroTabItemRelatedObject* Tab(TKroTabDialog* dialog, const std::string& name)
    {
        for (TKroView* view = dialog->Client->First; view; view = view->Next)
            if (auto* tab = dynamic_cast<TKroTabItemRelatedObject*>(view); tab && name == tab->GetText())
                return tab;
        return nullptr;
    }
    // Opens the tab of the monitor and answers its page.
    template <class Page>
    Page* OpenItem(TKroTabDialog* dialog, const std::string& name)
    {
        // The tab is tapped like an operator would, so the dialog must already be open on the
        // desktop. Null means either that no tab has the name or that its page is not of the class
        // asked for, which lets a test check the kind of page by the template argument alone.
        TKroTabItemRelatedObject* tab = Tab(dialog, name);
        if (!tab)
            return nullptr;
        Hands.TapCentre(tab);
        return dynamic_cast<Page*>(tab->Page);
    }
    void Raise(int input) { SetInput(input, 1); }
    void SetInput(int input, uint8_t open)
    {
        WriteDigitalInput(input, open);
        // The written level needs device time to pass through the monitor to the relay. Twelve
        // ticks are run here so that callers can read the relay straight after.
        for (int i = 0; i < 12; ++i)
            Tick();
    }
};

TEST_F(RelatedObjectDialogTest, AnAlarmOutputShowsATabPerEnabledMonitor)
{
    auto* dialog = Open<TKroTabDialogRelatedObject>(14);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->WindowNumber, 2000u) << "the element's \"wnp\"";
    EXPECT_STREQ(dialog->Title, Alarm()->GetText());
    // The expected count comes from the item list itself, not from a fixed number: an item adds 1
    // when it is enabled and has the mask bit, otherwise 0.
    size_t expected = 0;
    for (TKroAlarmItem* item = Alarm()->GetItemList()->FirstAlarmItem(); item; item = TKroAlarmItemList::Next(item))
        expected += item->IsEnabled() && (item->KindBits() & AlarmItemMask);
    const std::vector<std::string> tabs = TabTexts(dialog);
    EXPECT_EQ(tabs.size(), expected);
    for (const char* name : { "Press. switch ", "Press. switch 2" })
        EXPECT_NE(std::find(tabs.begin(), tabs.end(), name), tabs.end()) << name;
    EXPECT_EQ(std::find(tabs.begin(), tabs.end(), "Press. switch 3"), tabs.end()) << "a disabled switch";
    // Being disabled hides the tab but must not drop the item from the list, or its state byte
    // would be lost from the settings.
    ASSERT_NE(Item("Press. switch 3"), nullptr) << "its item is kept";

    TKroAlarmItem* first = Item("Press. switch ");
    TKroTabItemRelatedObject* tab = Tab(dialog, "Press. switch ");
    // An alarm tab carries its item's flags as its value, whereas a recorder tab carries the
    // item's widget number.
    EXPECT_EQ(tab->Value, first->GetItemFlags());
    auto* page = OpenItem<TKroScrollerAlarmItem>(dialog, "Press. switch ");
    ASSERT_NE(page, nullptr);
    // Rows count from 1, so this is the top row of the page.
    auto* alarmOn = page->Rows.RowAs<TKroCheckBox>(1);
    EXPECT_STREQ(alarmOn->Label, "Alarm on");
    // The box stands for the seven low bits together; bit 0x80 is left to the automatic reset box.
    EXPECT_EQ(alarmOn->Mask, 0x7Fu);
    EXPECT_EQ(page->Title, std::string("Press. switch "));
}

TEST_F(RelatedObjectDialogTest, TheEnableBitsToggleAsAWholeAndAutoResetNeedsThem)
{
    TKroAlarmItem* item = Item("Press. switch 2");
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->OffersAutoReset());
    // Both bytes start equal, so nothing is pending when the dialog opens. 0x85 is the automatic
    // reset bit 0x80 plus two of the seven enable bits, 0x01 and 0x04, which gives a mixed state
    // to toggle.
    item->State = 0x85;
    item->RequestedState = 0x85;
    auto* dialog = Open<TKroTabDialogRelatedObject>(14);
    auto* page = OpenItem<TKroScrollerAlarmAutoReset>(dialog, "Press. switch 2");
    ASSERT_NE(page, nullptr);
    auto* alarmOn = page->Rows.RowAs<TKroCheckBox>(1);
    auto* autoReset = page->Rows.RowAs<TKroCheckBox>(2);
    ASSERT_NE(autoReset, nullptr);
    EXPECT_STREQ(autoReset->Label, "Automatic reset");
    EXPECT_TRUE(alarmOn->IsChecked()) << "some of the seven bits are set";
    EXPECT_TRUE(autoReset->HasState(VsEnabled));

    // The enable part 0x85 & 0x7F is 0x05, not zero, so the tap clears all seven bits and leaves
    // 0x80. The automatic reset box turns grey, yet its own bit survives.
    Hands.TapCentre(alarmOn);
    EXPECT_EQ(item->RequestedState, 0x80u) << "any bit set clears all seven";
    EXPECT_FALSE(autoReset->HasState(VsEnabled));
    EXPECT_EQ(item->State, 0x85) << "nothing is committed before the close";
    // Now the enable part is zero, so the tap sets all of it: 0x80 | 0x7F is 0xFF.
    Hands.TapCentre(alarmOn);
    EXPECT_EQ(item->RequestedState, 0xFFu) << "none set sets all seven";
    EXPECT_TRUE(autoReset->HasState(VsEnabled));
    // This box toggles bit 0x80 alone: 0xFF becomes 0x7F, and the close then copies that into
    // State.
    Hands.TapCentre(autoReset);
    EXPECT_EQ(item->RequestedState, 0x7Fu);
    Close(dialog);
    EXPECT_EQ(item->State, 0x7F);
}

TEST_F(RelatedObjectDialogTest, AMonitorWithoutAutoResetGetsThePlainPage)
{
    TKroAlarmItem* item = Item("Press. switch ");
    ASSERT_NE(item, nullptr);
    // The offer is a bit of the monitor, not of the item, and it has to be cleared before the page
    // is created because it decides which page class is built.
    item->GetMonitor()->MonitorState &= ~uint32_t(MonitorOffersAutoReset);
    ASSERT_FALSE(item->OffersAutoReset());
    // The page is made without a dialog to take it over, so the test owns it and must delete it.
    std::unique_ptr<TKroView> page(item->CreateEditorPage(TKroRect { 572, 50, 792, 410 }));
    ASSERT_NE(dynamic_cast<TKroScrollerAlarmItem*>(page.get()), nullptr);
    EXPECT_EQ(dynamic_cast<TKroScrollerAlarmAutoReset*>(page.get()), nullptr);
    EXPECT_EQ(static_cast<TKroScrollerAlarmItem*>(page.get())->Rows.Count(), 1u);
}

// The glyph follows the requested choice, so it changes before the dialog is closed. Its picture
// also depends on whether the tab is highlighted, since the background colour is part of the
// image.
TEST_F(RelatedObjectDialogTest, ATabShowsItsTickWhileItsItemIsChosen)
{
    auto* dialog = Open<TKroTabDialogRelatedObject>(14);
    TKroTabItemRelatedObject* tab = Tab(dialog, "Press. switch ");
    TKroTabItemRelatedObject* other = Tab(dialog, "Press. switch 2");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(tab->GetCheckGlyph(), nullptr);
    auto* page = OpenItem<TKroScrollerAlarmItem>(dialog, "Press. switch ");
    Hands.TapCentre(page->Rows.Row(1));
    EXPECT_EQ(tab->GetCheckGlyph(), &ImgTickOnYellow) << "the highlighted tab";
    // The tick picture is seven rows high, so the middle of the tab less 3 is its top row. Row y +
    // 4 is the fifth, which holds a run of six tick pixels; with no tick, all twelve pixels read
    // there are the yellow background E.
    const int32_t y = (tab->TopLeft.y + tab->BottomRight.y) / 2 - 3;
    EXPECT_NE(Row(tab->TopLeft.x + 4, y + 4, 12), std::string(12, 'E')) << "the tick is drawn at once";
    Hands.TapCentre(other);
    EXPECT_EQ(tab->GetCheckGlyph(), &ImgTickOnWhite);
    EXPECT_EQ(other->GetCheckGlyph(), nullptr);
    // Going back to the first tab uses the same page pointer, so pages must outlive a change of
    // tab.
    Hands.TapCentre(tab);
    Hands.TapCentre(page->Rows.Row(1));
    EXPECT_EQ(tab->GetCheckGlyph(), nullptr);
    EXPECT_EQ(Row(tab->TopLeft.x + 4, y + 4, 12), std::string(12, 'E')) << "and gone when unticked";
}

// An alarm list whose items of one monitor answer no page.
class ListWithoutPage : public TKroAlarmItemList {
public:
    TKroRelatedObject* CreateItem(TKroControl* control) override
    {
        // For this monitor a plain related object takes the place of an alarm item. It answers no
        // editor page, and the dialog has to cope with that by leaving the tab out.
        if (std::string(control->Name()) == "Press. switch 2")
            return new TKroRelatedObject(control);
        return TKroAlarmItemList::CreateItem(control);
    }
};

TEST_F(RelatedObjectDialogTest, AnObjectThatAnswersNoPageGetsNoTab)
{
    TKroElement owner(3, TKroRect { 0, 0, 10, 10 });
    ListWithoutPage list;
    list.Build(Registry.RegElementList, 0x10, 0);
    owner.RelatedList = &list;
    {
        // The inner block destroys the dialog while the owner and the list it refers to still
        // exist.
        TKroTabDialogRelatedObject dialog(owner, AlarmItemMask, "Alarms", WideProgramDialogRect());
        const std::vector<std::string> tabs = TabTexts(&dialog);
        EXPECT_FALSE(tabs.empty());
        EXPECT_EQ(std::find(tabs.begin(), tabs.end(), "Press. switch 2"), tabs.end());
        EXPECT_NE(std::find(tabs.begin(), tabs.end(), "Press. switch "), tabs.end());
        auto* first = dynamic_cast<TKroTabItemRelatedObject*>(dialog.Client->First);
        ASSERT_NE(first, nullptr);
        // The tab left out must not leave a gap: the first tab starts at the very top of the
        // client.
        EXPECT_EQ(first->TopLeft.y, dialog.Client->TopLeft.y) << "the tabs close up";
    }
    // The list is declared after the owner and so is destroyed before it. Dropping the pointer
    // keeps the owner's destructor from seeing a list that no longer exists.
    owner.RelatedList = nullptr;
}

TEST_F(RelatedObjectDialogTest, TheRelationDialogAndTheScrollerCommitWhenClosedOrApplied)
{
    TKroRelatedObjectList& list = *Alarm()->GetItemList();
    TKroAlarmItem* item = Item("Press. switch ");
    // This dialog shows the same list as check boxes in one client, without tabs, and filters it
    // by RelationDialogMask.
    auto* dialog = dynamic_cast<TKroDialogRelatedObject*>(Alarm()->CreateRelationDialog());
    ASSERT_NE(dialog, nullptr);
    Desktop->OpenWindow(dialog);
    dialog->Draw();
    size_t rows = 0;
    TKroCheckBox* row = nullptr;
    for (TKroView* view = dialog->Client->First; view; view = view->Next)
        if (auto* box = dynamic_cast<TKroCheckBox*>(view)) {
            ++rows;
            if (std::string(box->Label) == "Press. switch ")
                row = box;
        }
    size_t expected = 0;
    for (TKroRelatedObject* object = list.FirstItem(); object; object = static_cast<TKroRelatedObject*>(object->Link))
        expected += object->IsEnabled() && (object->KindBits() & RelationDialogMask);
    EXPECT_EQ(rows, expected);
    ASSERT_NE(row, nullptr);
    // Here a box stands for bit 0 only, not for the seven bits of the tab page, so ticking an item
    // at 0 requests 1 and not 0x7F.
    EXPECT_EQ(row->Mask, 1u);
    // The box is pressed directly, without a touch. Only RequestedState moves; State stays 0 until
    // the close.
    row->Press(*Registry.RegEvent);
    EXPECT_EQ(item->RequestedState, 1u);
    EXPECT_EQ(item->State, 0);
    Close(dialog);
    EXPECT_EQ(item->State, 1);

    // The scroller is built on the same list and never opened. Its top is 50 and the last argument
    // insets the rows by 10, so the first box lies at 60.
    TKroScrollerRelatedObject page(list, 3000, AlarmItemMask | 0x10, "Alarms", TKroRect { 400, 50, 792, 450 }, 10);
    auto* first = dynamic_cast<TKroCheckBox*>(page.First);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->TopLeft.y, 60);
    // The close above left both bytes at 1, so there is nothing to commit and Apply answers 0.
    // With the request set to 0 the bytes differ, and Apply commits and answers 1.
    EXPECT_EQ(page.Apply(), 0) << "nothing changed";
    item->RequestedState = 0;
    EXPECT_EQ(page.Apply(), 1);
    EXPECT_EQ(item->State, 0);
}

TEST_F(RelatedObjectDialogTest, ARecorderItemsRangeIsGreyWhileItIsNotActive)
{
    TKroRecorderItem item(Element(1)->ReferenceControl);
    // The page numbers its fields from the item's widget number plus the row: row 2 gets 2012 and
    // row 3 gets 2013.
    item.WidgetNumber = 2010;
    std::unique_ptr<TKroView> view(MakeItemPage(&item, TKroRect { 572, 50, 792, 410 }));
    auto* page = dynamic_cast<TKroScrollerRecorderItem*>(view.get());
    ASSERT_NE(page, nullptr);
    auto* activate = page->Rows.RowAs<TKroCheckBox>(1);
    auto* minimum = page->Rows.RowAs<TKroInputValue>(2);
    auto* maximum = page->Rows.RowAs<TKroInputValue>(3);
    ASSERT_NE(maximum, nullptr);
    EXPECT_STREQ(activate->Label, "Activate");
    EXPECT_EQ(activate->Mask, 0x7Fu);
    EXPECT_STREQ(minimum->Label, "Range Min.");
    EXPECT_STREQ(maximum->Label, "Range Max.");
    EXPECT_EQ(minimum->WidgetNumber, 2012u);
    EXPECT_EQ(maximum->WidgetNumber, 2013u);
    EXPECT_EQ(maximum->Maximum, 999999u);
    // The unit is the single byte B5, the micro sign in Latin-1, followed by S. The escape ends
    // there because S is not a hexadecimal digit.
    EXPECT_STREQ(maximum->Unit, "\xB5S");
    // The field edits the item's own Minimum through this pointer, so the item must outlive the
    // page.
    EXPECT_EQ(minimum->Value, &item.Minimum);
    EXPECT_FALSE(minimum->HasState(VsEnabled));
    EXPECT_FALSE(maximum->HasState(VsEnabled));
    // The state is changed behind the page's back, so Refresh is needed to have the fields enabled
    // again.
    item.RequestedState = 0x7F;
    page->Refresh();
    EXPECT_TRUE(minimum->HasState(VsEnabled));
    EXPECT_TRUE(maximum->HasState(VsEnabled));
}

TEST_F(RelatedObjectDialogTest, TheRecorderShowsATabPerEnabledMeasurement)
{
    auto* recorder = ElementAs<TKroRecorder>(19);
    ASSERT_NE(recorder, nullptr);
    auto* dialog = Open<TKroTabDialogRelatedObject>(19);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(TabTexts(dialog), (std::vector<std::string> { Element(1)->GetText() }));
    auto* tab = dynamic_cast<TKroTabItemRelatedObject*>(dialog->Client->First);
    ASSERT_NE(tab, nullptr);
    auto* item = static_cast<TKroRecorderItem*>(&tab->Object);
    EXPECT_EQ(tab->Value, item->WidgetNumber);
    auto* page = OpenItem<TKroScrollerRecorderItem>(dialog, Element(1)->GetText());
    ASSERT_NE(page, nullptr);
    // The range fields are grey until the item is active, so this tap has to come before a value
    // can be entered.
    Hands.TapCentre(page->Rows.Row(1));
    Hands.EnterValue(page->Rows.RowAs<TKroInputValue>(3), "500");
    // The range is written to the item as soon as it is entered, while the activation waits in
    // RequestedState for the close.
    EXPECT_EQ(item->Maximum, 500);
    EXPECT_EQ(item->GetState(), 0) << "committed on close";
    Close(dialog);
    EXPECT_EQ(item->GetState(), 0x7F);
}

// The operator changes what switches the alarm relay through the menus:
// while the dialog is open the relay follows the old choice, after its close
// the new one, and leaving the main menu saves the item list's state bytes.
using RelayMenuTest = MenuPath<RelatedObjectDialogTest>;

TEST_F(RelayMenuTest, TickingMonitorsOnTheRelaysDialogChangesWhatSwitchesTheRelay)
{
    // Input 4 drives the first switch and input 5 the second. Each is put back to 0 before the
    // next step so that no alarm is left standing.
    Raise(4);
    EXPECT_EQ(ReadRelay(1), 0) << "no monitor is chosen yet";
    SetInput(4, 0);

    OpenComponentList();
    TouchRow(14);
    auto* dialog = dynamic_cast<TKroTabDialogRelatedObject*>(Desktop->Last);
    ASSERT_NE(dialog, nullptr);
    auto* first = OpenItem<TKroScrollerAlarmItem>(dialog, "Press. switch ");
    ASSERT_NE(first, nullptr);
    Hands.TapCentre(first->Rows.Row(1));
    auto* second = OpenItem<TKroScrollerAlarmAutoReset>(dialog, "Press. switch 2");
    ASSERT_NE(second, nullptr);
    // The order matters: automatic reset is grey until the alarm is on. The first tap requests
    // 0x7F, the second adds 0x80 and makes 0xFF.
    Hands.TapCentre(second->Rows.Row(1));
    Hands.TapCentre(second->Rows.Row(2));
    EXPECT_EQ(SettingsModified, 1);
    Raise(5);
    EXPECT_EQ(ReadRelay(1), 0) << "the old choice holds while the dialog is open";
    SetInput(5, 0);
    // Closing everything commits the item states and, on leaving the main menu, saves the settings
    // and clears SettingsModified.
    CloseAll();
    EXPECT_EQ(SettingsModified, 0) << "leaving the main menu saved the settings";

    Raise(5);
    EXPECT_EQ(ReadRelay(1), 1) << "the second switch now switches the relay";
    SetInput(5, 0);
    EXPECT_EQ(ReadRelay(1), 0) << "and resets it by itself";
    Raise(4);
    EXPECT_EQ(ReadRelay(1), 1);
    // The first switch was given 0x7F without the bit 0x80, so the relay holds after its input
    // returns to 0.
    SetInput(4, 0);
    EXPECT_EQ(ReadRelay(1), 1) << "the first one latches";

    const std::string settings = WorkingCopy();
    const size_t element = settings.find("<rf>14</rf>");
    ASSERT_NE(element, std::string::npos);
    const size_t end = settings.find("</rellist>", element);
    std::vector<std::string> states;
    // The search begins at element 14 and stops at the end of its item list. The two characters
    // after "<r>" are the state byte in hexadecimal. When no entry is left, find answers npos,
    // which is not below end, so the loop stops as well.
    for (size_t at = settings.find("<r>", element); at < end; at = settings.find("<r>", at + 1))
        states.push_back(settings.substr(at + 3, 2));
    std::vector<std::string> expected;
    // The expected bytes follow the order of the list and include the items without a tab, so a
    // missing or misplaced entry fails the comparison.
    for (TKroAlarmItem* item = Alarm()->GetItemList()->FirstAlarmItem(); item; item = TKroAlarmItemList::Next(item)) {
        const std::string name = item->Name();
        expected.push_back(name == "Press. switch " ? "7F" : name == "Press. switch 2" ? "FF" : "00");
    }
    EXPECT_EQ(states, expected);
}

} // namespace
