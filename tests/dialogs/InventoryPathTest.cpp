#include "InventoryFixture.h"

#include "dialogs/TKroDialogClock.h"
#include "gui/TKroComboBox.h"
#include "gui/TKroTimeView.h"
#include "hardware/DClock.h"
#include "hardware/HKroHardware.h"
#include "hardware/HardwareAccess.h"
#include "shell/AppDeskTop.h"
#include "shell/AppMainMenu.h"
#include "shell/MenuCommands.h"
#include "support/BareDesktop.h"

#include <string>
#include <vector>

namespace {

// The device's own desktop over the inventory's installation: the operator
// goes through the main menu.
class InventoryPathTest : public InventoryTest {
protected:
    AppDeskTop* App = nullptr;

    void SetUp() override
    {
        InventoryTest::SetUp();
        RemoveDeviceDesktop();
        App = new AppDeskTop(Registry.RegScreen->ScreenRect());
        Registry.RegApplication->Insert(App);
        Registry.RegDesktop = App;
        App->LoadTexts();
        Desktop = App;
        Tick();
    }
    void OpenMainMenu()
    {
        TouchCentre(App->GetMenuButton()->Bounds());
        ASSERT_EQ(Desktop->Last, App->GetMainMenu());
    }
    // The element's group of the working copy.
    std::string SavedGroup(int number)
    {
        const std::string settings = Root.ReadFile("Simulator/SimDrives/RAMDrive/a_program.xml");
        const size_t at = settings.find("<rf>" + std::to_string(number) + "</rf>");
        if (at == std::string::npos)
            return "";
        return settings.substr(at, settings.find("</element>", at) - at);
    }
    static std::vector<uint8_t> Region(const TKroRect& r)
    {
        std::vector<uint8_t> pixels;
        for (int32_t y = r.a.y; y < r.b.y; ++y)
            for (int32_t x = r.a.x; x < r.b.x; ++x)
                pixels.push_back(Pixel(x, y));
        return pixels;
    }
};

// Installation, "to standby ?" OK, Inventory: the editor list. A valve
// moved to another relay is saved in its "hwif" once the main menu is left;
// the relay it left is free on the other tabs.
TEST_F(InventoryPathTest, ARebindingInTheInventoryIsSavedAfterLeavingTheMainMenu)
{
    OpenMainMenu();
    TouchKey(CmdInstallation);
    TouchKey(CmOk);
    TouchKey(CmdInventory);
    List = dynamic_cast<TKroDialogEditorList*>(Desktop->Last);
    ASSERT_NE(List, nullptr);
    EXPECT_EQ(List->WindowNumber, 1001u);
    EXPECT_STREQ(List->Title, "Inventory");

    TKroPanelHwInterface* panel = OpenPageOf(2)->SelectedPanel();
    HKroHardware* relay2 = Component(2)->GetBoundChannel();
    Hands.Choose(panel->ChannelRow, EntryIndex(panel->ChannelRow->Options, 4));
    ASSERT_EQ(ChannelOf(2), 4);
    EXPECT_STREQ(Component(2)->GetBoundChannel()->GetUserShortText(), "V2");
    EXPECT_EQ(relay2->GetUserObject(), nullptr);
    TKroPanelHwInterface* other = OpenPageOf(1)->SelectedPanel();
    EXPECT_FALSE(other->ChannelRow->Options[EntryIndex(other->ChannelRow->Options, 2)].Flags & OptionTaken);

    const std::string before = SavedGroup(2);
    EXPECT_NE(before.find("<hwn>2</hwn>"), std::string::npos) << before;
    TouchClose(List);
    while (Desktop->Last != App->GetMainMenu())
        TouchClose(static_cast<TKroWindow*>(Desktop->Last));
    EXPECT_EQ(SavedGroup(2), before) << "nothing is saved while the main menu is open";
    TouchClose(App->GetMainMenu());
    const std::string after = SavedGroup(2);
    EXPECT_NE(after.find("<hwn>4</hwn>"), std::string::npos) << after;
}

// Clock: the notation is the clock record's setting, written at once. The
// status line shows it at the next pass wherever it is shown: behind an
// open clock dialog, and after the main menu that hid it.
TEST_F(InventoryPathTest, TheHourNotationChangesTheStatusLineAtOnce)
{
    const RtcTime time { 2024, 6, 1, 0, 14, 5, 0 };
    ASSERT_EQ(WriteRtc(&time), 0);
    for (int i = 0; i < 10; ++i)
        Tick();
    const TKroRect line { 700, 455, 780, 479 };
    const std::vector<uint8_t> hours24 = Region(line);
    TKroTimeView reference(line, *Registry.RegClock, ColWhite, ColBlue);
    const auto referenceDrawing = [&] {
        const std::vector<uint8_t> shown = Region(line);
        reference.Draw();
        const std::vector<uint8_t> drawn = Region(line);
        return drawn == shown;
    };

    auto* direct = new TKroDialogClock("", *Registry.RegClock, Registry.RegScreen->WideDialogRect());
    Desktop->OpenWindow(direct);
    Hands.Choose(static_cast<TKroRowsPage*>(direct->Page(0))->Rows.RowAs<TKroComboBox>(3), 0);
    EXPECT_EQ(Registry.RegClock->TimeMode, 0);
    Tick();
    EXPECT_NE(Region(line), hours24);
    EXPECT_TRUE(referenceDrawing()) << "the 12-hour time while the dialog is open";
    TouchClose(direct);

    OpenMainMenu();
    TouchKey(CmdClock);
    auto* dialog = dynamic_cast<TKroDialogClock*>(Desktop->Last);
    ASSERT_NE(dialog, nullptr);
    Hands.Choose(static_cast<TKroRowsPage*>(dialog->Page(0))->Rows.RowAs<TKroComboBox>(3), 1);
    EXPECT_EQ(Registry.RegClock->TimeMode, 1);
    TouchClose(dialog);
    TouchClose(App->GetMainMenu());
    Tick();
    EXPECT_EQ(Region(line), hours24) << "the 24-hour time again";

    RtcTime now {};
    ReadRtc(&now);
    EXPECT_EQ(now.Minute, 5);
    EXPECT_EQ(now.Second, 0) << "no time or date entered: the clock is not set";
}

} // namespace
