/*
 * Checks the program dialogs of the switch elements, from the class and numbering of each dialog
 * to what its fields write. Each test opens a dialog by element number, edits rows by touch and
 * reads the result from the switch's monitor or from the retry element. Values reach those objects
 * as soon as they are entered, and an entry out of range leaves the former value in place.
 */
#include "ProgramDialogFixture.h"

#include "dialogs/TKroSwitchDialogs.h"
#include "gui/TKroCheckBox.h"
#include "gui/TKroInputValue.h"
#include "process/TKroSwitch.h"

namespace {

using SwitchDialogTest = ProgramDialogTest;

TEST_F(SwitchDialogTest, EachSwitchTypeOpensItsDialogTitledAndNumbered)
{
    EXPECT_NE(Open<TKroDialogSwitch>(9), nullptr);
    EXPECT_NE(Open<TKroDialogSwitchOff>(11), nullptr);
    auto* retry = Open<TKroDialogProgramSwitchRetry>(12);
    ASSERT_NE(retry, nullptr);
    EXPECT_STREQ(retry->Title, Element(12)->GetText());
    // Without a configured number the dialog is 2000, and each field adds its row: row 1 is 2001
    // and row 3 is 2003.
    EXPECT_EQ(retry->WindowNumber, 2000u) << "no \"wnp\" in the settings";
    EXPECT_EQ(retry->Rows.RowAs<TKroInputValue>(1)->WidgetNumber, 2001u);
    EXPECT_EQ(retry->Rows.RowAs<TKroInputValue>(3)->WidgetNumber, 2003u);
    // The element is asked directly, because Open would also answer null for a dialog of another
    // class.
    EXPECT_EQ(Element(13)->CreateProgramDialog(), nullptr) << "a status switch has none";

    // The base is set on the element before the dialog is created; 2100 then gives 2101 for the
    // first field.
    Element(11)->ProgramDialogBase = 2100;
    auto* numbered = Open<TKroDialogSwitchOff>(11);
    ASSERT_NE(numbered, nullptr);
    EXPECT_EQ(numbered->WindowNumber, 2100u) << "\"wnp\" numbers the dialog and its fields";
    EXPECT_EQ(numbered->Rows.RowAs<TKroInputValue>(1)->WidgetNumber, 2101u);
}

TEST_F(SwitchDialogTest, TheTypeOneDelayIsTheOffDelayWhenTheConfigurationSaysSo)
{
    struct Case {
        int Number;
        // Element 10 has "cfg" 17, which is 0x11 and contains bit 0x10, so its single delay field
        // edits the off delay. Element 9 has no "cfg" and edits the on delay.
        bool OffDelay;
    } cases[] = { { 9, false }, { 10, true } };
    for (const Case& c : cases) {
        auto* element = ElementAs<TKroSwitch>(c.Number);
        ASSERT_NE(element, nullptr);
        TKroMonitor& monitor = *element->GetMonitor();
        // Both delays are kept so that the one the field does not edit can be shown to be
        // untouched.
        const uint32_t onDelay = monitor.OnDelay;
        const uint32_t offDelay = monitor.OffDelay;
        auto* dialog = Open<TKroDialogSwitch>(c.Number);
        ASSERT_NE(dialog, nullptr);
        auto* delay = dialog->Rows.RowAs<TKroInputValue>(1);
        EXPECT_STREQ(delay->Label, "Delay");
        EXPECT_STREQ(delay->Unit, "s");
        Hands.EnterValue(delay, "0");
        EXPECT_EQ(monitor.OnDelay, c.OffDelay ? onDelay : 0u) << c.Number;
        EXPECT_EQ(monitor.OffDelay, c.OffDelay ? 0u : offDelay) << "a delay of 0 s is accepted";
        // 10000 is above the limit and is refused, so the 0 entered before must still be there.
        Hands.EnterValue(delay, "10000");
        EXPECT_EQ(c.OffDelay ? monitor.OffDelay : monitor.OnDelay, 0u) << "9999 s at most";
        Close(dialog);
    }
}

TEST_F(SwitchDialogTest, TheSwitchOffDialogTogglesAutoSwitchOn)
{
    TKroMonitor& monitor = *ElementAs<TKroSwitch>(11)->GetMonitor();
    const uint32_t flags = monitor.ProgramFlags;
    auto* dialog = Open<TKroDialogSwitchOff>(11);
    ASSERT_NE(dialog, nullptr);
    auto* autoOn = dialog->Rows.RowAs<TKroCheckBox>(2);
    ASSERT_NE(autoOn, nullptr);
    EXPECT_STREQ(autoOn->Label, "Auto.switch on");
    Hands.TapCentre(autoOn);
    // The exclusive or expects exactly one bit to change, whatever the flags were at the start.
    EXPECT_EQ(monitor.ProgramFlags, flags ^ ProgramAutoReset);
    EXPECT_EQ(SettingsModified, 1);
    Hands.EnterValue(dialog->Rows.RowAs<TKroInputValue>(1), "25");
    EXPECT_EQ(monitor.OnDelay, 25u);
}

TEST_F(SwitchDialogTest, OneAttemptGreysTheIntervalWhichKeepsItsValue)
{
    auto* element = ElementAs<TKroSwitchRetry>(12);
    ASSERT_NE(element, nullptr);
    auto* dialog = Open<TKroDialogProgramSwitchRetry>(12);
    ASSERT_NE(dialog, nullptr);
    auto* attempts = dialog->Rows.RowAs<TKroInputValue>(2);
    auto* interval = dialog->Rows.RowAs<TKroInputValue>(3);
    EXPECT_STREQ(interval->Unit, "m");
    EXPECT_TRUE(interval->HasState(VsEnabled));
    // The interval is set while its field is still enabled, so that there is a known value to find
    // again after greying.
    Hands.EnterValue(interval, "7");
    EXPECT_EQ(element->Interval, 7);

    Hands.EnterValue(attempts, "1");
    EXPECT_EQ(element->Attempts, 1);
    EXPECT_FALSE(interval->HasState(VsEnabled)) << "greyed at once";
    // An opened keypad would be the last window on the desktop, so finding the dialog there shows
    // that the touch did nothing.
    Hands.TapBox(interval);
    EXPECT_EQ(Desktop->Last, dialog) << "a greyed field opens no keypad";

    Hands.EnterValue(attempts, "2");
    EXPECT_TRUE(interval->HasState(VsEnabled));
    EXPECT_EQ(element->Interval, 7);
    // 0 is below the range and is refused, which leaves the 2 entered just before.
    Hands.EnterValue(attempts, "0");
    EXPECT_EQ(element->Attempts, 2) << "1 to 9 attempts";
}

} // namespace
