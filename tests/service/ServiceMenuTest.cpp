#include "ServiceDeviceFixture.h"

#include "core/CommandCodes.h"
#include "gui/TKroConfirmBox.h"
#include "gui/TKroEditBox.h"
#include "service/AppDialogInfo.h"
#include "service/AppDialogResets.h"
#include "service/DAlias.h"
#include "service/DServiceNumber.h"
#include "service/TKroDialogAlias.h"
#include "service/TKroDialogServiceNumber.h"
#include "shell/AppDeskTop.h"
#include "shell/MenuCommands.h"

#include <string>

namespace {

const std::string WorkingCopyPath = "Simulator/SimDrives/RAMDrive/a_program.xml";
const std::string ReportPath = "Simulator/SimDrives/RAMDrive/a_program.txt";

// The simulated device on its own desktop, operated through its menus.
class ServiceMenuTest : public ServiceDeviceTest {
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        Root.UseDefaultInstallation();
        StartHost(false);
        ASSERT_NE(dynamic_cast<AppDeskTop*>(Desktop), nullptr);
        // The alarms of the start come and their messages open; they are
        // closed.
        for (int i = 0; i < 50; ++i)
            Tick();
        CloseAll();
        ASSERT_EQ(dynamic_cast<TKroWindow*>(Desktop->Last), nullptr);
    }

    // Menu, then the main menu's entry.
    void OpenFromMainMenu(uint32_t command)
    {
        TouchCentre(static_cast<AppDeskTop*>(Desktop)->GetMenuButton()->Bounds());
        TouchKey(command);
    }
    // Menu, Service, then the service menu's entry.
    void OpenFromServiceMenu(uint32_t command)
    {
        OpenFromMainMenu(CmdService);
        TouchKey(command);
    }
    // Types into the keyboard the field opens, confirms and answers yes.
    void Enter(TKroWindow* dialog, const std::string& keys)
    {
        const TKroRect box = static_cast<TKroEditBox*>(dialog->Client->First)->Box();
        Touch((box.a.x + box.b.x) / 2, (box.a.y + box.b.y) / 2);
        TouchKeys(keys);
        TouchKey(CmOk);
        ASSERT_NE(dynamic_cast<TKroAreYouSureBox*>(Desktop->Last), nullptr);
        TouchKey(CmOk);
    }
    // Closes the windows on top until the desktop shows none.
    void CloseAll()
    {
        for (int i = 0; i < 5 && Desktop->Last; ++i)
            if (auto* window = dynamic_cast<TKroWindow*>(Desktop->Last))
                TouchClose(window);
    }
};

TEST_F(ServiceMenuTest, TheProductionCounterResetThroughTheMenus)
{
    *ProductionCounter() = 7200;
    WriteNovRamWord(NovProductionCounter, 7200);
    WriteNovRamWord(NovMaintenanceCounter, 3600);
    OpenFromServiceMenu(CmdResets);
    auto* resets = dynamic_cast<AppDialogResets*>(Desktop->Last);
    ASSERT_NE(resets, nullptr);
    EXPECT_STREQ(resets->Title, "Resets");
    EXPECT_EQ(resets->Bounds(), Registry.RegScreen->DialogRect());
    TouchKey(CmdResetServiceAsk);
    TouchKey(CmOk);
    Tick();
    EXPECT_EQ(Desktop->Last, resets);
    EXPECT_EQ(*ProductionCounter(), 0u);
    EXPECT_EQ(NovRamWord(NovProductionCounter), 0u);
    EXPECT_EQ(NovRamWord(NovMaintenanceCounter), 3600u);
}

// Names and Service number edit their records; the main menu saves them
// when it closes, and the Information dialog shows the new number.
TEST_F(ServiceMenuTest, AliasAndServiceNumberAreSavedAndShown)
{
    OpenFromServiceMenu(CmdNames);
    auto* names = dynamic_cast<TKroDialogAlias*>(Desktop->Last);
    ASSERT_NE(names, nullptr);
    EXPECT_STREQ(names->Title, "Names");
    Enter(names, "aqua-works");
    TouchClose(names);
    TouchKey(CmdServiceNumber);
    auto* number = dynamic_cast<TKroDialogServiceNumber*>(Desktop->Last);
    ASSERT_NE(number, nullptr);
    EXPECT_STREQ(number->Title, "Service number");
    Enter(number, "+49 (30) 1234");
    CloseAll();
    EXPECT_STREQ(Registry.RegAlias->Company, "aqua-works");
    EXPECT_STREQ(Registry.RegServiceNumber->Number, "+49 (30) 1234");
    EXPECT_NE(Root.ReadFile(WorkingCopyPath).find("<cmp>aqua-works</cmp>\n<"), std::string::npos);
    EXPECT_NE(Root.ReadFile(WorkingCopyPath).find("<sn>+49 (30) 1234</sn>\n"), std::string::npos);
    EXPECT_NE(Root.ReadFile(ReportPath).find(" Company            : aqua-works\n"), std::string::npos);
    EXPECT_NE(Root.ReadFile(ReportPath).find(" Service number     : +49 (30) 1234\n"), std::string::npos);

    OpenFromMainMenu(CmdInformation);
    auto* info = dynamic_cast<AppDialogInfo*>(Desktop->Last);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Bounds(), Registry.RegScreen->WideDialogRect());
    TKroView* tab = info->Client->First->Next;
    TouchCentre(tab->Bounds());
    ASSERT_EQ(info->OpenPage, tab->GetPage());
    EXPECT_EQ(TextsDrawn(info->OpenPage, info->OpenPage->TopLeft), std::vector<std::string> { "5,20 '+49 (30) 1234' 9" });
}

} // namespace
