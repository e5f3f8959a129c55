/*
 * Checks the program dialogs of output elements: delayed outputs, permeate valves, the display's
 * backlight, dosing pumps and tanks. The tests open a dialog by element number, find its rows by
 * position from 1, edit them by touch and compare the element before and after Close, then the
 * saved group. Values and flags reach the element as soon as they are entered, whereas a link
 * chosen from a list is stored only when the dialog closes. Several tests also follow how one row
 * greys others and that a greyed row keeps its value.
 */
#include "OutputInstallation.h"

#include "dialogs/TKroDosingDialogs.h"
#include "dialogs/TKroOutputDialogs.h"
#include "dialogs/TKroTankDialogs.h"
#include "gui/TKroCheckBox.h"
#include "gui/TKroComboBox.h"
#include "gui/TKroInputValue.h"
#include "process/TKroBacklight.h"
#include "process/TKroDosingPump.h"
#include "process/TKroLcdDisplay.h"
#include "process/TKroMonitorSwitch.h"
#include "process/TKroPermeateValve.h"
#include "process/TKroTank.h"

#include <string>
#include <vector>

namespace {

std::vector<std::string> ListTexts(const TKroOptionEntry* options)
{
    // The table has no length; the entry with the key OptionTableEnd ends it, and without that
    // entry the loop would run past the array. The texts are copied, so the list does not depend
    // on the dialog.
    std::vector<std::string> texts;
    for (int i = 0; options[i].Key != OptionTableEnd; ++i)
        texts.push_back(options[i].Text);
    return texts;
}

// A null row counts as not enabled, so the result of Row can be passed in unchecked.
bool Enabled(const TKroView* row) { return row && row->HasState(VsEnabled); }

TEST_F(OutputDialogTest, TheAdditionalProgramIsWindow2940AndShowsTheChosenRunTimeUnit)
{
    auto* element = ElementAs<TKroOutputDelayed>(12);
    ASSERT_NE(element, nullptr);
    auto* dialog = Open<TKroDialogProgramOutputDelayed>(12);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->WindowNumber, 2940u);
    auto* delay = dialog->Rows.RowAs<TKroInputValue>(1);
    auto* time = dialog->Rows.RowAs<TKroInputValue>(2);
    auto* unit = dialog->Rows.RowAs<TKroComboBox>(3);
    ASSERT_NE(unit, nullptr);
    EXPECT_STREQ(delay->Label, "Delay");
    EXPECT_STREQ(time->Label, "Time");
    EXPECT_STREQ(unit->Label, "");
    // Field numbers follow the window number: 2940 plus the row gives 2941 for the delay and 2943
    // for the unit.
    EXPECT_EQ(delay->WidgetNumber, 2941u);
    EXPECT_EQ(unit->WidgetNumber, 2943u);
    EXPECT_STREQ(delay->Unit, "s");
    EXPECT_STREQ(time->Unit, "m") << "the default run time is in minutes";
    EXPECT_STREQ(unit->Options[1].Text2, "minutes");

    // Entry 0 is seconds. The choice reaches the element at once and changes the unit shown beside
    // the time in row 2.
    Hands.Choose(unit, 0);
    EXPECT_EQ(element->TimeUnit, TimeUnitSeconds);
    EXPECT_STREQ(time->Unit, "s");
    Hands.EnterValue(time, "45");
    Hands.EnterValue(delay, "3");
    Close(dialog);
    // Read after Close. The unit is saved as its list index, hence 0 for seconds.
    const std::string group = SavedGroup(12);
    EXPECT_NE(group.find("<delay>3</delay>"), std::string::npos) << group;
    EXPECT_NE(group.find("<time>45</time>"), std::string::npos) << group;
    EXPECT_NE(group.find("<uni>0</uni>"), std::string::npos) << group;
}

TEST_F(OutputDialogTest, APermeateValveWithoutLinkGreysItsRowsUntilAConductivityIsChosen)
{
    auto* valve = ElementAs<TKroPermeateValve>(2);
    ASSERT_NE(valve, nullptr);
    auto* dialog = Open<TKroDialogProgramPermeateValve>(2);
    ASSERT_NE(dialog, nullptr);
    auto* choice = dialog->Rows.RowAs<TKroComboBox>(1);
    auto* limit = dialog->Rows.RowAs<TKroInputValue>(2);
    ASSERT_NE(choice, nullptr);
    EXPECT_STREQ(choice->Label, "CM");
    // Entry 0 stands for no link; the conductivities that can be chosen come after it.
    EXPECT_EQ(ListTexts(choice->Options), (std::vector<std::string> { "------", "CM" }));
    EXPECT_EQ(*choice->Value, 0);
    EXPECT_STREQ(limit->Label, "CM Limit");
    EXPECT_STREQ(dialog->Rows.RowAs<TKroInputValue>(3)->Label, "Delay off");
    EXPECT_STREQ(dialog->Rows.RowAs<TKroInputValue>(4)->Label, "Delay on");
    for (size_t k : { 2, 3, 4 })
        EXPECT_FALSE(Enabled(dialog->Rows.Row(k))) << k;
    // The limit takes its unit from the chosen conductivity, so without one the unit is empty.
    EXPECT_STREQ(limit->Unit, "");

    Hands.Choose(choice, 1);
    for (size_t k : { 2, 3, 4 })
        EXPECT_TRUE(Enabled(dialog->Rows.Row(k))) << k;
    // The micro sign is the single byte B5, not its two-byte UTF-8 form. The escape ends before
    // the S because that is not a hexadecimal digit.
    EXPECT_STREQ(limit->Unit, "\xB5S");
    // The rows already follow the list's own value while the valve still holds the old link.
    EXPECT_EQ(valve->ConductivityLink, 0) << "the link waits for the close";
    Hands.EnterValue(limit, "120");
    Hands.EnterValue(dialog->Rows.RowAs<TKroInputValue>(3), "12");
    Hands.EnterValue(dialog->Rows.RowAs<TKroInputValue>(4), "0");
    Close(dialog);
    // The link is the element's number, not the list index. Here both are 1; in the dosing pump's
    // list, entry 1 stands for tank number 7.
    EXPECT_EQ(valve->ConductivityLink, 1);
    EXPECT_EQ(valve->GetConductivity(), Element(1)) << "the links are resolved";
    const std::string group = SavedGroup(2);
    for (const char* key : { "<limit>120</limit>", "<off>12</off>", "<on>0</on>", "<cmlink>1</cmlink>" })
        EXPECT_NE(group.find(key), std::string::npos) << key << group;
}

TEST_F(OutputDialogTest, ALinkedValveShowsItsUnitAndChoosingNoneStoresNoLink)
{
    auto* valve = ElementAs<TKroPermeateValve>(3);
    auto* dialog = Open<TKroDialogProgramPermeateValve>(3);
    ASSERT_NE(dialog, nullptr);
    // On opening, the stored link is turned back into its place in the list.
    EXPECT_EQ(*dialog->Rows.RowAs<TKroComboBox>(1)->Value, 1);
    EXPECT_STREQ(dialog->Rows.RowAs<TKroInputValue>(2)->Unit, "\xB5S");
    EXPECT_TRUE(Enabled(dialog->Rows.Row(2)));
    Hands.Choose(dialog->Rows.RowAs<TKroComboBox>(1), 0);
    EXPECT_FALSE(Enabled(dialog->Rows.Row(2)));
    EXPECT_STREQ(dialog->Rows.RowAs<TKroInputValue>(2)->Unit, "");
    Close(dialog);
    // No link is stored as 0, and the pointer to the conductivity is cleared along with it.
    EXPECT_EQ(valve->ConductivityLink, 0);
    EXPECT_EQ(valve->GetConductivity(), nullptr);
}

TEST_F(OutputDialogTest, TheDisplayDialogsBacklightPageGreysTheMinutesWhenDimmingIsOff)
{
    auto* backlight = ElementAs<TKroRoLcdDisplay>(13)->GetBacklight();
    auto* dialog = Open<TKroDialogProgramRoLCDDisplay>(13);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->WindowNumber, 330u);
    ASSERT_EQ(dialog->PageCount(), 1u);
    // The tab buttons are the first children of the client, in the order of their pages.
    auto* tab = dynamic_cast<TKroTabItem*>(dialog->Client->First);
    ASSERT_NE(tab, nullptr);
    EXPECT_STREQ(tab->Text, "Backlight");
    EXPECT_EQ(tab->Value, 360u);
    auto* page = dynamic_cast<TKroDialogBackLight*>(dialog->Page(0));
    ASSERT_NE(page, nullptr);
    OpenTab(dialog, 0);
    auto* dimming = page->Rows.RowAs<TKroCheckBox>(1);
    auto* minutes = page->Rows.RowAs<TKroInputValue>(2);
    EXPECT_STREQ(dimming->Label, "Interval");
    EXPECT_EQ(minutes->WidgetNumber, 9999u);
    EXPECT_STREQ(minutes->Unit, "m");
    EXPECT_TRUE(Enabled(minutes));

    Hands.TapCentre(dimming);
    EXPECT_EQ(backlight->DimmingFlags & BacklightDimming, 0);
    EXPECT_FALSE(Enabled(minutes));
    EXPECT_EQ(backlight->DimmingTime, 7) << "greyed, the minutes are kept";
    // The minutes have to be enabled again before they can be entered.
    Hands.TapCentre(dimming);
    Hands.EnterValue(minutes, "100");
    // 100 is refused as a whole: it is not cut down to 99, and the earlier 7 stays.
    EXPECT_EQ(backlight->DimmingTime, 7) << "99 minutes at most";
    Hands.EnterValue(minutes, "15");
    Close(dialog);
    const std::string group = SavedGroup(13);
    EXPECT_NE(group.find("<bgf>1</bgf>"), std::string::npos) << group;
    EXPECT_NE(group.find("<time>15</time>"), std::string::npos) << group;
}

TEST_F(OutputDialogTest, TheDosingOutputPageGreysThePulsesAndShowsTheTimeUnit)
{
    auto* pump = ElementAs<TKroDosingPump>(4);
    auto* dialog = Open<TKroDialogProgramDosingPump>(4);
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(dialog->PageCount(), 2u);
    auto* tab = dynamic_cast<TKroTabItem*>(dialog->Client->First);
    EXPECT_STREQ(tab->Text, "Output");
    EXPECT_EQ(tab->Value, 2001u);
    // The second tab directly follows the first in the sibling chain, which is what this cast
    // relies on.
    EXPECT_STREQ(static_cast<TKroTabItem*>(tab->Next)->Text, "Dosing tank");
    EXPECT_EQ(static_cast<TKroTabItem*>(tab->Next)->Value, 2010u);
    auto* page = dynamic_cast<TKroScrollerProgramDosingOutput*>(dialog->Page(0));
    ASSERT_NE(page, nullptr);
    // A page's rows are tapped only after its tab has been opened; reading their labels and values
    // needs no open tab.
    OpenTab(dialog, 0);
    auto* time = page->Rows.RowAs<TKroInputValue>(1);
    auto* unit = page->Rows.RowAs<TKroComboBox>(2);
    auto* pulsing = page->Rows.RowAs<TKroCheckBox>(4);
    auto* pulseOn = page->Rows.RowAs<TKroInputValue>(5);
    ASSERT_NE(pulseOn, nullptr);
    EXPECT_STREQ(time->Label, "Dosing time");
    // On this page a field's number is 2001 plus its row: 2002 for row 1, 2004 for row 3 and 2007
    // for row 6.
    EXPECT_EQ(time->WidgetNumber, 2002u);
    EXPECT_EQ(unit->WidgetNumber, 2003u);
    EXPECT_EQ(page->Rows.RowAs<TKroInputValue>(3)->WidgetNumber, 2004u);
    EXPECT_EQ(pulseOn->WidgetNumber, 2006u);
    EXPECT_EQ(page->Rows.RowAs<TKroInputValue>(6)->WidgetNumber, 2007u);
    EXPECT_STREQ(pulsing->Label, "Pulsing");
    EXPECT_STREQ(time->Unit, "s");
    EXPECT_STREQ(unit->Options[0].Text2, "seconds");
    EXPECT_STREQ(unit->Options[1].Text2, "minutes");
    EXPECT_FALSE(Enabled(pulseOn)) << "the pump doses continuously";

    Hands.Choose(unit, 1);
    EXPECT_STREQ(time->Unit, "m");
    Hands.TapCentre(pulsing);
    EXPECT_TRUE(Enabled(pulseOn));
    EXPECT_TRUE(Enabled(page->Rows.Row(6)));
    Hands.EnterValue(pulseOn, "0,4");
    // The pulse is kept in tenths of a second. "0,4" would be 4, below the minimum of 5, so the
    // entry is dropped and the earlier 10 stays; "2,5" is stored as 25.
    EXPECT_EQ(pump->PulseOn, 10) << "0.5 s at least";
    Hands.EnterValue(pulseOn, "2,5");
    EXPECT_EQ(pump->PulseOn, 25);
    // Pulsing is switched off again before the close, yet the 25 is still saved: greying a row
    // does not clear its setting.
    Hands.TapCentre(pulsing);
    EXPECT_FALSE(Enabled(pulseOn));
    EXPECT_FALSE(Enabled(page->Rows.Row(6)));
    EXPECT_EQ(pump->PulseOn, 25) << "greyed, the pulse keeps its value";
    Close(dialog);
    const std::string group = SavedGroup(4);
    for (const char* key : { "<uni>1</uni>", "<on>25</on>", "<tklink>7</tklink>" })
        EXPECT_NE(group.find(key), std::string::npos) << key << group;
}

TEST_F(OutputDialogTest, APumpListsTheDosingTanksOfItsOwnSuffix)
{
    // Pump 4 is linked to the tank it is offered, pump 5 is offered none, and pump 6 is offered
    // one but not linked to it. The switch-off row is enabled only where a tank is chosen.
    struct Case {
        int Pump;
        std::vector<std::string> Tanks;
        int Chosen;
        bool SwitchOffEnabled;
    } cases[] = {
        { 4, { "------", "DT1" }, 1, true },
        { 5, { "------" }, 0, false },
        { 6, { "------", "DT0" }, 0, false },
    };
    for (const Case& c : cases) {
        auto* dialog = Open<TKroDialogProgramDosingPump>(c.Pump);
        ASSERT_NE(dialog, nullptr);
        // Page 1 is the dosing tank page. It is only read here, so its tab stays closed.
        auto* page = dynamic_cast<TKroScrollerProgramDosingTank*>(dialog->Page(1));
        ASSERT_NE(page, nullptr);
        auto* tank = page->Rows.RowAs<TKroComboBox>(1);
        EXPECT_STREQ(tank->Label, "Dosing tank");
        EXPECT_EQ(tank->WidgetNumber, 2011u);
        EXPECT_STREQ(page->Rows.RowAs<TKroCheckBox>(2)->Label, "Switch off");
        EXPECT_EQ(ListTexts(tank->Options), c.Tanks) << c.Pump;
        EXPECT_EQ(*tank->Value, c.Chosen) << c.Pump;
        EXPECT_EQ(Enabled(page->Rows.Row(2)), c.SwitchOffEnabled) << c.Pump;
        Close(dialog);
    }
}

TEST_F(OutputDialogTest, LeavingTheTankOnNoneGreysSwitchOffAndStoresNoLink)
{
    auto* pump = ElementAs<TKroDosingPump>(4);
    auto* dialog = Open<TKroDialogProgramDosingPump>(4);
    ASSERT_NE(dialog, nullptr);
    auto* page = static_cast<TKroScrollerProgramDosingTank*>(dialog->Page(1));
    OpenTab(dialog, 1);
    Hands.TapCentre(page->Rows.Row(2));
    // The mask leaves the other bits of DosingState out of the comparison.
    EXPECT_EQ(pump->DosingState & DosingStopWhenTankEmpty, DosingStopWhenTankEmpty);
    Hands.Choose(page->Rows.RowAs<TKroComboBox>(1), 0);
    EXPECT_FALSE(Enabled(page->Rows.Row(2)));
    // The switch-off row is grey already, but the pump keeps tank 7 until Close writes the chosen
    // entry.
    EXPECT_EQ(pump->DosingTankLink, 7) << "the link waits for the close";
    Close(dialog);
    EXPECT_EQ(pump->DosingTankLink, 0);
    EXPECT_EQ(pump->GetDosingTank(), nullptr);
    EXPECT_NE(SavedGroup(4).find("<tklink>0</tklink>"), std::string::npos);
}

TEST_F(OutputDialogTest, TheProductTanksAutoSwitchOnIsGreyAndTheRawWaterTanksIsNot)
{
    auto* product = ElementAs<TKroTank>(10);
    // Set before the dialog opens, to show that the box is grey even when the monitor already has
    // the automatic reset.
    product->GetTankMonitor()->ProgramFlags |= ProgramAutoReset;
    auto* levels = Open<TKroDialogProgramTankLevel>(10);
    ASSERT_NE(levels, nullptr);
    // The dosing tank's dialog has an extra row for switching off, so the same row number would
    // mean another field there.
    EXPECT_EQ(dynamic_cast<TKroDialogProgramDosingTank*>(levels), nullptr);
    EXPECT_STREQ(levels->Title, product->GetText());
    auto* delay = levels->Rows.RowAs<TKroInputValue>(1);
    ASSERT_NE(delay, nullptr);
    EXPECT_STREQ(delay->Label, "Delay");
    EXPECT_EQ(delay->WidgetNumber, 2001u);
    EXPECT_EQ(delay->Maximum, 9999u);
    auto* autoOn = levels->Rows.RowAs<TKroCheckBox>(2);
    EXPECT_STREQ(autoOn->Label, "Auto.switch on");
    EXPECT_FALSE(Enabled(autoOn)) << "whatever the monitor holds";
    Hands.EnterValue(delay, "9");
    Close(levels);
    EXPECT_NE(SavedGroup(10).find("<delay>9</delay>"), std::string::npos) << SavedGroup(10);

    auto* raw = ElementAs<TKroTank>(11);
    // This tank has a dialog for current values, with Empty and Full where the other has a delay.
    auto* current = Open<TKroDialogTankCurrentProperties>(11);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(dynamic_cast<TKroDialogDosingTankCurrentProperties*>(current), nullptr);
    auto* empty = current->Rows.RowAs<TKroInputValue>(1);
    auto* full = current->Rows.RowAs<TKroInputValue>(2);
    EXPECT_STREQ(empty->Label, "Empty");
    EXPECT_STREQ(full->Label, "Full");
    EXPECT_EQ(empty->WidgetNumber, 2003u);
    EXPECT_EQ(full->WidgetNumber, 2004u);
    EXPECT_STREQ(full->Unit, "mA");
    EXPECT_EQ(full->Decimals, 1u);
    auto* rawAuto = current->Rows.RowAs<TKroCheckBox>(3);
    ASSERT_NE(rawAuto, nullptr);
    EXPECT_TRUE(Enabled(rawAuto));
    Hands.TapCentre(rawAuto);
    EXPECT_EQ(raw->GetTankMonitor()->ProgramFlags & ProgramAutoReset, ProgramAutoReset);
    // With one decimal the currents are kept in tenths of a milliampere: "3,5" is saved as 35 and
    // "20" as 200.
    Hands.EnterValue(empty, "3,5");
    Hands.EnterValue(full, "20,1");
    Hands.EnterValue(full, "20");
    Close(current);
    const std::string group = SavedGroup(11);
    EXPECT_NE(group.find("<rmn>35</rmn>"), std::string::npos) << group;
    EXPECT_NE(group.find("<rmx>200</rmx>"), std::string::npos) << "20.0 mA at most: " << group;
}

TEST_F(OutputDialogTest, ADosingTanksAutoSwitchOnFollowsItsSwitchOff)
{
    // Tank 7 has the delay dialog and tank 8 the one for current values. Both hold the same pair
    // of boxes, one row lower in the second: rows 3 and 4 instead of 2 and 3.
    for (int number : { 7, 8 }) {
        auto* tank = ElementAs<TKroDosingTank>(number);
        ASSERT_NE(tank, nullptr);
        // A reference, so that the checks below see what the dialog changes in the monitor; a copy
        // would stay at its first value.
        uint32_t& program = tank->GetDosingMonitor()->ProgramFlags;
        // Both flags are cleared before the dialog opens, so that the first tap on a box sets its
        // flag.
        program &= ~uint32_t(ProgramLatching | ProgramAutoReset);
        TKroRowsDialog* dialog = nullptr;
        size_t first = 0;
        if (number == 7) {
            dialog = Open<TKroDialogProgramDosingTank>(number);
            first = 2;
        } else {
            dialog = Open<TKroDialogDosingTankCurrentProperties>(number);
            first = 3;
        }
        ASSERT_NE(dialog, nullptr) << number;
        auto* switchOff = dialog->Rows.RowAs<TKroCheckBox>(first);
        auto* autoOn = dialog->Rows.RowAs<TKroCheckBox>(first + 1);
        ASSERT_NE(autoOn, nullptr) << number;
        EXPECT_STREQ(switchOff->Label, "Switch off");
        EXPECT_STREQ(autoOn->Label, "Auto.switch on");
        EXPECT_FALSE(Enabled(autoOn)) << number;
        Hands.TapCentre(switchOff);
        EXPECT_EQ(program & ProgramLatching, ProgramLatching);
        EXPECT_TRUE(Enabled(autoOn));
        Hands.TapCentre(autoOn);
        EXPECT_EQ(program & ProgramAutoReset, ProgramAutoReset);
        // The second tap takes the latching off again, which greys the other box but leaves its
        // flag set.
        Hands.TapCentre(switchOff);
        EXPECT_FALSE(Enabled(autoOn));
        EXPECT_EQ(program & ProgramAutoReset, ProgramAutoReset) << "greyed, the choice is kept";
        Close(dialog);
    }
}

TEST_F(OutputDialogTest, ProbingAndOpeningWithoutAnEditChangeNoSetting)
{
    const std::string before = SavedElements();
    int dialogs = 0;
    for (TKroView* view = Registry.RegElementList->First; view; view = view->Next) {
        // The dialogs made here never go onto the desktop, so the loop deletes them itself;
        // deleting a null pointer does nothing. Neither making nor deleting one may touch a
        // setting.
        TKroView* dialog = view->CreateProgramDialog();
        dialogs += dialog != nullptr;
        delete dialog;
    }
    EXPECT_EQ(dialogs, 19) << "every element has one";
    EXPECT_EQ(SettingsModified, 0);
    EXPECT_EQ(SavedElements(), before);

    // Pump 5 is not in this list: closing its dialog turns its link from 7 to 0 even without an
    // edit, as the last test shows.
    for (int number : { 2, 3, 4, 6, 7, 8, 10, 11, 12, 13, 14, 19 }) {
        auto* dialog = Open<TKroWindow>(number);
        ASSERT_NE(dialog, nullptr) << number;
        Close(dialog);
        // Closing leaves no window behind, not even a question, and the next dialog starts on an
        // empty desktop.
        EXPECT_EQ(Desktop->Last, nullptr) << number;
    }
    EXPECT_EQ(SettingsModified, 0);
    EXPECT_EQ(SavedElements(), before);
}

// A pump without a suffix is offered no tank, so its dialog shows "------"
// and closing it stores no link.
TEST_F(OutputDialogTest, APumpWithoutSuffixLosesItsLinkWhenItsDialogCloses)
{
    auto* pump = ElementAs<TKroDosingPump>(5);
    // The link has to be there at the start, or the 0 at the end would prove nothing.
    ASSERT_EQ(pump->DosingTankLink, 7);
    auto* dialog = Open<TKroDialogProgramDosingPump>(5);
    ASSERT_NE(dialog, nullptr);
    Close(dialog);
    // No row was touched. Close writes whichever entry is chosen, and with "------" as the only
    // one the link 7 becomes 0.
    EXPECT_EQ(pump->DosingTankLink, 0);
}

} // namespace
