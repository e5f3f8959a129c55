#include "ProgramDialogFixture.h"

#include "dialogs/TKroMeasurementDialogs.h"
#include "dialogs/TKroDialogMonitorValue.h"
#include "gui/TKroButton.h"
#include "gui/TKroDialogInputValue.h"
#include "gui/TKroInputValue.h"
#include "gui/TKroMenuGroupList.h"
#include "shell/AppDeskTop.h"
#include "shell/AppMainMenu.h"
#include "shell/MenuCommands.h"
#include "support/BareDesktop.h"

#include <string>

namespace {

// The device's own desktop: the operator goes Menu, Installation (agreeing
// to standby), Programming, Components and touches an element's row.
class MenuPathTest : public ProgramDialogTest {
protected:
    AppDeskTop* App = nullptr;

    void SetUp() override
    {
        ProgramDialogTest::SetUp();
        RemoveDeviceDesktop();
        App = new AppDeskTop(Registry.RegScreen->ScreenRect());
        Registry.RegApplication->Insert(App);
        Registry.RegDesktop = App;
        App->LoadTexts();
        Desktop = App;
        Tick();
    }

    void OpenComponentList()
    {
        TouchCentre(App->GetMenuButton()->Bounds());
        ASSERT_EQ(Desktop->Last, App->GetMainMenu());
        TouchKey(CmdInstallation);
        TouchKey(CmOk);
        TouchKey(CmdProgramming);
        TouchKey(CmdComponents);
        ASSERT_NE(dynamic_cast<TKroMenuProgramList*>(Desktop->Last), nullptr);
    }
    // Touches the element's row of the open programming list.
    void TouchRow(int number)
    {
        auto* list = dynamic_cast<TKroMenuProgramList*>(Desktop->Last);
        ASSERT_NE(list, nullptr);
        for (TKroView* row = list->Client->First; row; row = row->Next)
            if (auto* item = dynamic_cast<TKroProgramListItem*>(row); item && item->Element == Element(number)) {
                TouchCentre(item->Bounds());
                return;
            }
        FAIL() << "no row for element " << number;
    }
    // Closes the top windows down to the desktop's content.
    void CloseAll()
    {
        while (auto* window = dynamic_cast<TKroWindow*>(Desktop->Last))
            TouchClose(window);
    }
    std::string WorkingCopy() { return Root.ReadFile("Simulator/SimDrives/RAMDrive/a_program.xml"); }
    static std::string MaximumGroup(const std::string& settings)
    {
        const size_t element = settings.find("<rf>1</rf>");
        const size_t begin = settings.find("<max>", element);
        return settings.substr(begin, settings.find("</max>", begin) - begin);
    }
};

TEST_F(MenuPathTest, AConfirmedValueIsSavedWhenTheMainMenuIsLeftAndOnlyThen)
{
    OpenComponentList();
    TouchRow(1);
    auto* dialog = dynamic_cast<TKroDialogProgramConductivity*>(Desktop->Last);
    ASSERT_NE(dialog, nullptr);
    EXPECT_STREQ(dialog->Title, Element(1)->GetText());
    EXPECT_EQ(dialog->WindowNumber, 2000u);

    OpenTab(dialog, 3);
    ASSERT_EQ(dialog->OpenPage, dialog->MaximumPage);
    Hands.TapCentre(dialog->MaximumPage->Rows.Row(1));
    EXPECT_EQ(SettingsModified, 1);
    Hands.TapBox(dialog->MaximumPage->Rows.RowAs<TKroInputValue>(2));
    auto* keypad = dynamic_cast<TKroDialogInputValue*>(Desktop->Last);
    ASSERT_NE(keypad, nullptr);
    EXPECT_EQ(keypad->WindowNumber, 2017u) << "the field's number";
    TouchKey(CmClose);
    const std::string before = MaximumGroup(WorkingCopy());
    EXPECT_NE(before.find("<prg>0004</prg>"), std::string::npos) << before;

    TouchClose(dialog);
    ASSERT_NE(dynamic_cast<TKroMenuProgramList*>(Desktop->Last), nullptr);
    while (Desktop->Last != App->GetMainMenu())
        TouchClose(static_cast<TKroWindow*>(Desktop->Last));
    EXPECT_EQ(MaximumGroup(WorkingCopy()), before) << "nothing is saved while the main menu is open";
    TouchClose(App->GetMainMenu());
    const std::string after = MaximumGroup(WorkingCopy());
    EXPECT_NE(after.find("<prg>0006</prg>"), std::string::npos) << after;
    EXPECT_EQ(SettingsModified, 0);
}

TEST_F(MenuPathTest, ProbingTheProgrammingListAndOpeningADialogChangeNothing)
{
    const std::string before = WorkingCopy();
    OpenComponentList();
    TouchRow(1);
    ASSERT_NE(dynamic_cast<TKroDialogProgramConductivity*>(Desktop->Last), nullptr);
    CloseAll();
    EXPECT_EQ(SettingsModified, 0);
    EXPECT_EQ(WorkingCopy(), before) << "no save without a change";
}

} // namespace
