/*
 * Opens the inventory list, fetches a component's page by its number, and works its fields by
 * simulated touch or checks how its rows are laid out and enabled. A choice is followed from the
 * row on the page to the element, its bound channel and the other rows that depend on it. The
 * tests share the fixture's installation, so the numbers they expect, such as relay 4 being free,
 * come from there. The list must be open before a page is fetched; the last test builds a list of
 * its own around elements that only count.
 */
#include "InventoryFixture.h"

#include "core/TKroEvent.h"
#include "gui/TKroComboBox.h"
#include "gui/TKroDialogInputString.h"
#include "gui/TKroInputString.h"
#include "gui/TKroStaticText.h"
#include "hardware/HKroHardware.h"
#include "process/TKroCompRelay.h"
#include "process/TKroComponentSoftStarter.h"
#include "process/TKroSwitch.h"
#include "process/TKroTank.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

using EditorPagesTest = InventoryTest;

// Index of the entry with the text in an option table; -1 when none.
int TextIndex(const TKroOptionEntry* table, const char* text)
{
    // The table has no length, so it must end with an entry whose key is OptionTableEnd. That
    // entry's text is not compared, and a table holding nothing else gives -1.
    for (int i = 0; table[i].Key != OptionTableEnd; ++i)
        if (std::strcmp(table[i].Text, text) == 0)
            return i;
    return -1;
}

// Every component with inventory flags and a page; the status switch and
// the current output are edited on their owners' pages.
TEST_F(EditorPagesTest, TheListHasATabPerInventoryComponent)
{
    OpenList();
    EXPECT_EQ(List->WindowNumber, 1001u);
    std::vector<std::string> texts;
    std::vector<TKroElement*> elements;
    for (auto [tab, element] : List->Tabs) {
        texts.push_back(tab->Text);
        elements.push_back(element);
        EXPECT_EQ(tab->Value, uint32_t(element->EditorPageBase));
        EXPECT_NE(dynamic_cast<TKroDialogEditorComponent*>(tab->Page), nullptr);
    }
    // Elements 3 and 7 are absent because they are the relay's status switch and the starter's
    // speed output. The vectors are compared in order and by pointer, so the sequence of the tabs
    // counts and each tab must refer to the installed element itself.
    EXPECT_EQ(elements,
        (std::vector<TKroElement*> { Element(1), Element(2), Element(4), Element(5), Element(6), Element(8),
            Element(9) }));
    EXPECT_EQ(texts.front(), Element(1)->DisplayName);
}

// The valve's row stays on the page with its widget number and only loses VsEnabled. The tank
// serves as the counterpart: its row is enabled, and its table holds the second kind that the next
// test chooses.
TEST_F(EditorPagesTest, TheInterfaceChoiceIsGreyWithASingleKindOfChannel)
{
    OpenList();
    TKroDialogEditorComponent* valve = OpenPageOf(2);
    ASSERT_NE(valve, nullptr);
    EXPECT_FALSE(valve->InterfaceRow()->State & VsEnabled);
    EXPECT_EQ(valve->InterfaceRow()->WidgetNumber, 1000u + 2u);
    TKroDialogEditorComponent* tank = OpenPageOf(4);
    EXPECT_TRUE(tank->InterfaceRow()->State & VsEnabled);
    EXPECT_NE(TextIndex(tank->InterfaceRow()->Options, "0-20mA"), -1);
}

// Another kind releases the channels of the previous one first: the tank's
// level switches give up their inputs and the transmitter panel is shown
// without a channel.
TEST_F(EditorPagesTest, ChangingTheInterfaceReleasesThePreviousKindsChannels)
{
    OpenList();
    TKroDialogEditorComponent* page = OpenPageOf(4);
    auto* tank = ElementAs<TKroTank>(4);
    TKroPanelHwInterface* switches = page->SelectedPanel();
    ASSERT_NE(dynamic_cast<TKroPanelHwTank*>(switches), nullptr);
    // The input is fetched while the switch still holds it, because the switch returns null after
    // the change. IsUsed can then be asked of the channel itself, which shows that both sides of
    // the binding were undone.
    HKroHardware* input1 = tank->GetHighSwitch()->GetBoundChannel();
    ASSERT_NE(input1, nullptr);

    Hands.Choose(page->InterfaceRow(), TextIndex(page->InterfaceRow()->Options, "0-20mA"));
    EXPECT_EQ(tank->GetHighSwitch()->GetBoundChannel(), nullptr);
    EXPECT_EQ(tank->GetLowSwitch()->GetBoundChannel(), nullptr);
    EXPECT_FALSE(input1->IsUsed());
    // The new kind is stored at once although no channel is bound yet; binding takes a second
    // choice, in the channel row.
    EXPECT_EQ(tank->GetHardwareInterface()->ChannelType, 4);
    EXPECT_FALSE(IsBound(4));
    TKroPanelHwInterface* transmitter = page->SelectedPanel();
    ASSERT_NE(dynamic_cast<TKroPanelHwCurrentInput*>(transmitter), nullptr);
    EXPECT_EQ(transmitter->ChannelIndex, 0);
    EXPECT_TRUE(transmitter->State & VsExposed);
    // The old panel is hidden and not destroyed, so the pointer taken before the change can still
    // be read here.
    EXPECT_FALSE(switches->State & VsExposed);
    EXPECT_FALSE(static_cast<TKroPanelHwTank*>(switches)->Switches[0].ChannelRow->State & VsEnabled);
    EXPECT_FALSE(transmitter->ChannelRow->Next->State & VsEnabled) << "the range is grey without a channel";

    // Row 0 stands for no channel, so a usable index has to be above zero.
    const int channel = EntryIndex(transmitter->ChannelRow->Options, 1);
    ASSERT_GT(channel, 0);
    Hands.Choose(transmitter->ChannelRow, channel);
    EXPECT_TRUE(IsBound(4));
    EXPECT_TRUE(transmitter->ChannelRow->Next->State & VsEnabled);
}

// The name is edited with the keyboard of the allowed characters, six at
// most; the channel shows the new name.
TEST_F(EditorPagesTest, RenamingTakesTheAllowedCharactersAndNamesTheChannel)
{
    OpenList();
    TKroDialogEditorComponent* page = OpenPageOf(2);
    TKroInputString* name = page->NameRow();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->WidgetNumber, 1000u + 1u);
    EXPECT_EQ(name->MaxLength, 6);
    Hands.TapBox(name);
    auto* keyboard = dynamic_cast<TKroDialogInputString*>(Desktop->Last);
    ASSERT_NE(keyboard, nullptr);
    EXPECT_EQ(keyboard->Bounds(), (TKroRect { 420, 30, 777, 406 }));
    // A key's command is CmKeyBase plus its character code, so a key the keyboard lacks shows as a
    // null lookup.
    for (char c : std::string("AZ09_-.@"))
        EXPECT_NE(KeyOf(keyboard, CmKeyBase + uint8_t(c)), nullptr) << c;
    for (char c : std::string("az #/"))
        EXPECT_EQ(KeyOf(keyboard, CmKeyBase + uint8_t(c)), nullptr) << c;
    // Each of these keys deletes one character, and two of them empty the old name "V2". Seven
    // characters are then typed: "P-7.A@" fills the six places and the "B" is dropped. The first
    // CmOk ends the entry and the second answers the confirming question.
    TouchKey(CmKeyBase + 8);
    TouchKey(CmKeyBase + 8);
    TouchKeys("P-7.A@B");
    TouchKey(CmOk);
    TouchKey(CmOk);
    EXPECT_STREQ(Component(2)->ShortName, "P-7.A@");
    EXPECT_STREQ(Component(2)->GetBoundChannel()->GetUserShortText(), "P-7.A@");
    // The whole rename counts as one modification, however many keys were touched.
    EXPECT_EQ(SettingsModified, 1);
}

// The status switch is edited on the relay's page: its panel only, named
// like the relay, grey and without an input while the relay has none.
TEST_F(EditorPagesTest, AMonitoredRelayCarriesItsStatusSwitch)
{
    OpenList();
    auto* page = OpenPageOf<TKroDialogEditorCompRelayMonitor>(1);
    ASSERT_NE(page, nullptr);
    auto* relay = ElementAs<TKroCompRelayMonitor>(1);
    ASSERT_EQ(page->StatusSwitch, relay->GetStatusSwitch());
    TKroDialogEditorComponent* inner = page->StatusPage;
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->Owner, page);
    EXPECT_EQ(inner->TopLeft.y - page->TopLeft.y, 150);
    // With both bits in the mask the result is zero only if neither is set, so the row must be
    // hidden and disabled as well.
    EXPECT_FALSE(inner->NameRow()->State & (VsExposed | VsEnabled));
    EXPECT_FALSE(inner->InterfaceRow()->State & (VsExposed | VsEnabled));
    TKroPanelHwInterface* panel = inner->SelectedPanel();
    ASSERT_NE(dynamic_cast<TKroPanelHwInput*>(panel), nullptr);
    EXPECT_EQ(panel->ChannelRow->TopLeft.y - inner->TopLeft.y, 20) << "moved up into the hidden rows' place";
    EXPECT_EQ(panel->ChannelRow->Next->TopLeft.y - inner->TopLeft.y, 60);
    // The label is searched among the outer page's own children, not on the inner page. One exact
    // match is enough, wherever it stands in the chain.
    bool labelled = false;
    for (TKroView* view = page->First; view; view = view->Next)
        if (auto* text = dynamic_cast<TKroStaticText*>(view))
            labelled = labelled || std::strcmp(text->Text, "Security switch") == 0;
    EXPECT_TRUE(labelled);

    Hands.TapBox(page->NameRow());
    // The relay's name has two characters; deleting one leaves "V", and "X" makes it "VX".
    TouchKey(CmKeyBase + 8);
    TouchKeys("X");
    TouchKey(CmOk);
    TouchKey(CmOk);
    EXPECT_STREQ(relay->ShortName, "VX");
    EXPECT_STREQ(relay->GetStatusSwitch()->ShortName, "VX") << "the switch takes the relay's name";

    Hands.Choose(page->SelectedPanel()->ChannelRow, 0);
    EXPECT_FALSE(IsBound(1));
    EXPECT_FALSE(IsBound(3)) << "the switch gives up its input";
    EXPECT_EQ(panel->ChannelIndex, 0);
    EXPECT_FALSE(panel->ChannelRow->State & VsEnabled);

    // Relay 4 is free in this installation. Binding it makes the switch's channel row usable again
    // but does not bring back input 3, which has to be chosen anew.
    Hands.Choose(page->SelectedPanel()->ChannelRow, EntryIndex(page->SelectedPanel()->ChannelRow->Options, 4));
    EXPECT_TRUE(IsBound(1));
    EXPECT_TRUE(panel->ChannelRow->State & VsEnabled);
    EXPECT_FALSE(IsBound(3));
    Hands.Choose(panel->ChannelRow, EntryIndex(panel->ChannelRow->Options, 3));
    EXPECT_TRUE(IsBound(3));
    EXPECT_EQ(ChannelOf(3), 3);
}

// The speed output is edited on the starter's page and greyed while the
// starter has no relay.
TEST_F(EditorPagesTest, ASoftStarterCarriesItsSpeedOutput)
{
    OpenList();
    auto* page = OpenPageOf<TKroDialogEditorComponentSoftStarter>(6);
    ASSERT_NE(page, nullptr);
    TKroDialogEditorComponent* output = page->OutputPage;
    ASSERT_NE(output, nullptr);
    EXPECT_EQ(output->TopLeft.y - page->TopLeft.y, 270);
    TKroPanelHwInterface* panel = output->SelectedPanel();
    ASSERT_NE(dynamic_cast<TKroPanelHwCurrentOutput*>(panel), nullptr);
    EXPECT_TRUE(output->IsVisible(panel->ChannelRow)) << "the output's channel shows on its page";
    EXPECT_STREQ(Component(7)->ShortName, "PU");
    EXPECT_TRUE(IsBound(7));

    // Row 0 takes the starter's relay away. The output is a separate component, number 7, so its
    // binding is checked on its own, along with both of its rows.
    Hands.Choose(page->SelectedPanel()->ChannelRow, 0);
    EXPECT_FALSE(IsBound(6));
    EXPECT_FALSE(IsBound(7)) << "the output gives up its channel";
    EXPECT_FALSE(panel->ChannelRow->State & VsEnabled);
    EXPECT_FALSE(panel->ChannelRow->Next->State & VsEnabled);
}

// The relay with its status switch, the product tank's level switches and
// the soft starter with its speed output, with the list's tab column.
TEST_F(EditorPagesTest, ThePagePictures)
{
    OpenList();
    struct Picture {
        int Element;
        const char* Name;
    } pictures[] = { { 1, "inventory_relay_monitor.bmp" }, { 4, "inventory_tank.bmp" },
        { 6, "inventory_soft_starter.bmp" } };
    for (const Picture& picture : pictures) {
        // Opening the page also brings its tab to the front, so this has to come before the
        // comparison. The trace adds the picture's name to a failure, since all three share one
        // line.
        ASSERT_NE(OpenPageOf(picture.Element), nullptr);
        SCOPED_TRACE(picture.Name);
        ExpectGoldenPicture(std::string(RO_TEST_DATA) + "/dialogs/" + picture.Name, 800, 480);
    }
}

// A list that counts how often it applies its elements' settings.
class CountingList : public TKroElementList {
public:
    // The base method is not called, so nothing is applied and the count shows just how often the
    // list asked.
    void ApplyAllSettings() override { ++Applied; }
    int Applied = 0;
};

TEST_F(EditorPagesTest, CancelDoesNothingAndCloseAppliesEveryElementOnce)
{
    CountingList elements;
    // The list works on the local elements, so they are declared first and the list is closed
    // before the test ends. From OpenWindow on the desktop holds the window, and the test does not
    // delete it.
    auto* list = new TKroDialogEditorList(elements, 0x1, "Inventory", 1001, Registry.RegScreen->WideDialogRect());
    Desktop->OpenWindow(list);
    TKroEvent event;
    event.What = EvCommand;
    event.Command = CmCancel;
    Desktop->HandleEvent(event);
    // A command of zero shows that the cancel was consumed, while the list stays the last window
    // and nothing has been applied.
    EXPECT_EQ(event.Command, 0u);
    EXPECT_EQ(Desktop->Last, list);
    EXPECT_EQ(elements.Applied, 0);
    TouchClose(list);
    // After closing, the pointer is only compared with the desktop's last window and not followed,
    // so it does not matter whether the window still exists.
    EXPECT_NE(Desktop->Last, list);
    EXPECT_EQ(elements.Applied, 1);
}

} // namespace
