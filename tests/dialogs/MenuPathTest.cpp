/*
 * Takes the operator's way from the Menu button to an element's dialog and checks when a changed
 * setting reaches the saved program file. A tap in the dialog marks the settings as modified, the
 * file stays as it was while the windows above the main menu close, and closing the main menu
 * writes it.
 */
#include "MenuPathFixture.h"

#include "dialogs/TKroMeasurementDialogs.h"
#include "dialogs/TKroDialogMonitorValue.h"
#include "gui/TKroButton.h"
#include "gui/TKroDialogInputValue.h"
#include "gui/TKroInputValue.h"

#include <string>

namespace {

class MenuPathTest : public MenuPath<ProgramDialogTest> {
protected:
    static std::string MaximumGroup(const std::string& settings)
    {
        // Searching from the element's own reference skips the groups of elements that stand
        // earlier. The result starts at <max> and stops before </max>; if <max> is not found,
        // substr throws and the test fails.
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
    // The keypad closes without a value, so the tap on row 1 is the only change: it adds the bit
    // of value 2 and turns 0004 into 0006.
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
    // Read before the list opens, so that changes made by building the list would show too.
    const std::string before = WorkingCopy();
    OpenComponentList();
    TouchRow(1);
    ASSERT_NE(dynamic_cast<TKroDialogProgramConductivity*>(Desktop->Last), nullptr);
    CloseAll();
    EXPECT_EQ(SettingsModified, 0);
    EXPECT_EQ(WorkingCopy(), before) << "no save without a change";
}

} // namespace
