/*
 * Checks that program dialogs change the saved settings only when a value is confirmed in them.
 * Each test compares the text from SavedElements and the SettingsModified mark with what is due
 * after dialogs were merely built, opened and closed, or edited. Edited dialogs are closed before
 * the settings are read.
 */
#include "ProgramDialogFixture.h"

#include "dialogs/TKroMeasurementDialogs.h"
#include "dialogs/TKroMeasurementPages.h"
#include "dialogs/TKroSwitchDialogs.h"
#include "gui/TKroComboBox.h"
#include "gui/TKroInputValue.h"

#include <string>

namespace {

using ProbingSavingTest = ProgramDialogTest;

// The element's group in a settings image, from its "<rf>" line to the end
// of the element.
std::string ElementGroup(const std::string& settings, int number)
{
    // The closing tag belongs to the key, so that a search for number 1 does not stop at element
    // 12.
    const size_t rf = settings.find("<rf>" + std::to_string(number) + "</rf>");
    if (rf == std::string::npos)
        return "";
    // Without an end tag find gives npos, and substr then runs to the end of the text.
    const size_t end = settings.find("</element>", rf);
    return settings.substr(rf, end - rf);
}

TEST_F(ProbingSavingTest, ProbingEveryProgramDialogChangesNoSetting)
{
    const std::string before = SavedElements();
    int dialogs = 0;
    // The dialogs are only built here, never put on the desktop, so the loop has to delete each
    // one itself; for an element without a dialog it deletes null, which does nothing.
    for (TKroView* view = Registry.RegElementList->First; view; view = view->Next) {
        TKroView* dialog = view->CreateProgramDialog();
        dialogs += dialog != nullptr;
        delete dialog;
    }
    EXPECT_EQ(dialogs, 12) << "every element but the status switch";
    EXPECT_EQ(SettingsModified, 0);
    EXPECT_EQ(SavedElements(), before);
}

TEST_F(ProbingSavingTest, OpeningAndClosingWithoutAnEditWritesNothing)
{
    const std::string before = SavedElements();
    for (int number : { 1, 4, 5, 7, 12 }) {
        auto* dialog = Open<TKroWindow>(number);
        ASSERT_NE(dialog, nullptr) << number;
        Close(dialog);
        EXPECT_EQ(Desktop->Last, nullptr);
    }
    EXPECT_EQ(SettingsModified, 0);
    EXPECT_EQ(SavedElements(), before);
}

TEST_F(ProbingSavingTest, ConfirmedValuesAreInTheSavedGroups)
{
    auto* retry = Open<TKroDialogProgramSwitchRetry>(12);
    ASSERT_NE(retry, nullptr);
    Hands.EnterValue(retry->Rows.RowAs<TKroInputValue>(2), "4");
    Hands.EnterValue(retry->Rows.RowAs<TKroInputValue>(1), "15");
    Close(retry);

    auto* conductivity = Open<TKroDialogProgramConductivity>(1);
    ASSERT_NE(conductivity, nullptr);
    OpenTab(conductivity, 1);
    Hands.Choose(conductivity->TemperaturePage->Rows.RowAs<TKroComboBox>(1), 0);
    Close(conductivity);
    // Three entries in two dialogs still leave 1 here, so the mark is no count of edits.
    EXPECT_EQ(SettingsModified, 1);

    const std::string settings = SavedElements();
    const std::string lowPressure = ElementGroup(settings, 12);
    EXPECT_NE(lowPressure.find("<attempts>4</attempts>"), std::string::npos) << lowPressure;
    EXPECT_NE(lowPressure.find("<dly>15</dly>"), std::string::npos) << lowPressure;
    const std::string cm = ElementGroup(settings, 1);
    EXPECT_NE(cm.find("<tmlink>0</tmlink>"), std::string::npos) << cm;
}

} // namespace
