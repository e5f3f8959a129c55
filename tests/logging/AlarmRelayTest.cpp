/*
 * Tests the alarm relay on a running simulated device: when an alarm switches the output, what
 * holds it on and what releases it. Inputs are changed and ticks let the monitors and the relay
 * take the change up, after which the hardware relay and the flags of the relay's items are
 * compared. Items without auto reset latch until a reset, those with it follow their alarm. Resets
 * come either from an input of the device or straight through the registry's element list, and the
 * event's alarm word tells whether an output was really released.
 */
#include "AlarmDeviceFixture.h"

#include "logging/TKroAlarm.h"
#include "hardware/HKroHardware.h"
#include "logging/TKroAlarmItem.h"
#include "process/TKroHardwareInterface.h"
#include "process/TKroReference.h"
#include "support/LineStream.h"
#include "support/RecordText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class AlarmRelayTest : public AlarmDeviceTest {
protected:
    // Gives null when the second element is not an alarm relay. The first test checks this; the
    // others use the pointer directly and depend on the relay's place in the element text.
    TKroAlarmRelay* Relay() { return dynamic_cast<TKroAlarmRelay*>(Element(1)); }
    // Reads the hardware's side of the output; IsOutputOn tells the relay object's own state, and
    // some tests compare both.
    int RelayOn() { return ReadRelay(1); }
    // The reset the Reset button of the alarm message dialog starts.
    uint32_t ResetAll()
    {
        TKroEvent event;
        Registry.RegElementList->ResetAll(event);
        return event.AlarmWord;
    }
};

TEST_F(AlarmRelayTest, TheFactoryBuildsTheRelayAsAComponentOnItsRelay)
{
    Start(AlarmElements());
    TKroAlarmRelay* relay = Relay();
    ASSERT_NE(relay, nullptr);
    EXPECT_EQ(relay->ReferenceControl->Number(), 3u);
    EXPECT_EQ(relay->KindBits(), 0x83u) << "no unit, phase or process-log item";
    // Only items that are confirmed count for the relay; a latched item alone does not switch it.
    EXPECT_EQ(relay->ItemMask, uint32_t(AlarmItemConfirmed));
    EXPECT_EQ(relay->GetConfigured(), 7);
    EXPECT_EQ(relay->HardwareInterface->GetSelectedType(), HwTypeRelay);
    EXPECT_STREQ(relay->GetStatusText(), "OUT1");
    EXPECT_EQ(relay->GetItemList()->ItemCount(), 3) << "the alarm-reset input's monitor is no alarm";
    EXPECT_EQ(RelayOn(), 0);
}

TEST_F(AlarmRelayTest, ALatchingAlarmSwitchesTheRelayAfterItsDelayUntilItIsReset)
{
    Start(AlarmElements());
    Input(3, true);
    // Nine ticks are 0.9 s, one short of the switch's delay; the tenth completes the second.
    Ticks(9);
    EXPECT_EQ(RelayOn(), 0) << "the switch's 1 s have not passed";
    Ticks(1);
    EXPECT_EQ(RelayOn(), 1);
    EXPECT_TRUE(Relay()->IsOutputOn());

    Input(3, false);
    Ticks(20);
    EXPECT_EQ(RelayOn(), 1) << "the alarm went, the latch stays";

    Input(5, true);
    EXPECT_EQ(RelayOn(), 1) << "the reset input's switch reads its input in this pass";
    Ticks(1);
    EXPECT_EQ(RelayOn(), 0) << "the reset input released the relay";
    EXPECT_FALSE(Relay()->IsOutputOn());
    // Letting go of the reset input must not bring the relay back: the alarm's input is off and
    // its latch was cleared.
    Input(5, false);
    Ticks(20);
    EXPECT_EQ(RelayOn(), 0);
}

TEST_F(AlarmRelayTest, WithAutoResetTheRelayFollowsTheAlarm)
{
    Start(AlarmElements());
    Raise(4);
    EXPECT_EQ(RelayOn(), 1);
    Input(4, false);
    EXPECT_EQ(RelayOn(), 1) << "the off-delay ends with the first tick";
    Ticks(1);
    EXPECT_EQ(RelayOn(), 0);
}

TEST_F(AlarmRelayTest, AResetWhileTheAlarmIsPresentSilencesItUntilItComesAgain)
{
    Start(AlarmElements());
    Raise(3);
    ASSERT_EQ(RelayOn(), 1);
    // Input 3 is still on here, so the reset must release the output without the alarm having
    // gone. The tick that follows gives the relay a pass in which it could wrongly switch on
    // again.
    EXPECT_NE(ResetAll() & AlarmResetDone, 0u);
    Ticks(1);
    EXPECT_EQ(RelayOn(), 0);

    // Another alarm comes and goes: the relay evaluates again, the silenced
    // item stays off.
    Raise(4);
    EXPECT_EQ(RelayOn(), 1);
    Input(4, false);
    Ticks(1);
    EXPECT_EQ(RelayOn(), 0) << "the present but silenced alarm keeps the relay off";

    // The silence ends when the alarm goes. The tick in between is needed so that the monitor sees
    // the input off before it comes on again.
    Input(3, false);
    Ticks(1);
    Raise(3);
    EXPECT_EQ(RelayOn(), 1) << "the alarm came again";
}

TEST_F(AlarmRelayTest, AResetWithTheOutputOffChangesNothing)
{
    Start(AlarmElements());
    EXPECT_EQ(ResetAll() & AlarmResetDone, 0u);
    Raise(3);
    Input(3, false);
    Ticks(1);
    ASSERT_EQ(RelayOn(), 1);
    ASSERT_NE(ResetAll() & AlarmResetDone, 0u);
    // No tick lies between the two resets, so it is the first reset itself that turns the output
    // off, not the next pass.
    EXPECT_EQ(ResetAll() & AlarmResetDone, 0u) << "the second reset finds the output off";
    Ticks(1);
    EXPECT_EQ(RelayOn(), 0);
}

// The reset clears the latch of an alarm that has gone at once: when the
// alarm comes again before any other monitor changed, it is a new alarm.
TEST_F(AlarmRelayTest, AnAlarmThatComesAgainAfterTheResetSwitchesTheRelay)
{
    Start(AlarmElements());
    Raise(3);
    Input(3, false);
    Ticks(1);
    ASSERT_NE(ResetAll() & AlarmResetDone, 0u);
    // The flags are looked at before the next tick, which shows that the reset clears them and
    // does not leave it to the relay's next evaluation.
    for (TKroAlarmItem* item = Relay()->GetItemList()->FirstAlarmItem(); item; item = TKroAlarmItemList::Next(item))
        EXPECT_EQ(item->ItemFlags, 0u) << item->Name();
    Ticks(1);
    EXPECT_EQ(RelayOn(), 0);
    Raise(3);
    EXPECT_EQ(RelayOn(), 1);
}

TEST_F(AlarmRelayTest, ARetrySwitchWithAttemptsLeftDoesNotSwitchTheRelay)
{
    Start(AlarmElements());
    Raise(6);
    // The third item is "Low pressure", the monitor of input 6; the items stand in the order the
    // report below lists them.
    TKroAlarmItem* item = TKroAlarmItemList::Next(TKroAlarmItemList::Next(Relay()->GetItemList()->FirstAlarmItem()));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->ItemFlags, uint32_t(AlarmItemLatched)) << "latched, not confirmed";
    EXPECT_EQ(RelayOn(), 0);
}

TEST_F(AlarmRelayTest, AnItemWithoutEnableBitNeverSwitchesTheRelay)
{
    std::string elements = AlarmElements();
    // Only the first entry is replaced, so just the item of input 3 loses its enable bit. The item
    // then does not even latch.
    elements.replace(elements.find("<r>01</r>"), 9, "<r>00</r>");
    Start(elements);
    Raise(3);
    EXPECT_EQ(RelayOn(), 0);
    EXPECT_EQ(Relay()->GetItemList()->FirstAlarmItem()->ItemFlags, 0u);
}

TEST_F(AlarmRelayTest, AnUnboundRelayIgnoresEveryAlarm)
{
    // With this reference the relay finds no output to work on, yet the element and its items are
    // still built.
    Start(AlarmElements("30"));
    TKroAlarmRelay* relay = Relay();
    EXPECT_FALSE(relay->IsEnabled());
    Raise(3);
    EXPECT_FALSE(relay->IsOutputOn());
    EXPECT_EQ(relay->GetItemList()->FirstAlarmItem()->ItemFlags, 0u) << "its items are not evaluated";
    // The "x" marks the buffer: if it is still there afterwards, nothing was written, not even an
    // empty text.
    char value[4] = "x";
    relay->CopyValueText(value, sizeof value);
    EXPECT_STREQ(value, "x") << "no value without a relay";

    LineStream report;
    relay->WriteReport(&report);
    ASSERT_FALSE(report.Lines.empty());
    EXPECT_EQ(report.Lines.back(), " Hardware           : ---") << "only the component's part";
}

TEST_F(AlarmRelayTest, ValueTextRedrawAndReportFollowTheRelay)
{
    Start(AlarmElements());
    TKroAlarmRelay* relay = Relay();
    // The first look takes in the present state, so that a redraw flag seen later can only come
    // from a change after it.
    relay->UpdateStatus();
    relay->ClearState(VsRedraw);
    char value[4] = {};
    struct Case {
        bool Alarm;
        uint8_t Configuration;
        const char* Value;
    } cases[] = {
        { false, 7, "0" },
        { true, 7, "1" },
        { true, 5, "0" },
        { false, 5, "1" },
    };
    // The cases build on each other. Switching on takes 10 ticks for the delay; switching off
    // takes a tick and a reset, because this alarm latches. Configuration 7 shows the relay's
    // state as it is, 5 shows it inverted: with the relay on, "1" becomes "0".
    for (const Case& c : cases) {
        Input(3, c.Alarm);
        Ticks(c.Alarm ? 10 : 1);
        if (!c.Alarm)
            ResetAll();
        Ticks(1);
        ASSERT_EQ(RelayOn(), c.Alarm ? 1 : 0);
        relay->Configuration = c.Configuration;
        relay->CopyValueText(value, sizeof value);
        EXPECT_STREQ(value, c.Value) << c.Alarm << " " << int(c.Configuration);
    }
    relay->ClearState(VsRedraw);
    relay->UpdateStatus();
    EXPECT_FALSE(relay->State & VsRedraw) << "no change since the last look";
    Raise(3);
    // The return value stays 0 although the relay changed; the change is told only by the redraw
    // flag.
    EXPECT_EQ(relay->UpdateStatus(), 0);
    EXPECT_TRUE(relay->State & VsRedraw) << "the relay changed";

    const std::string rule(53, '=');
    const std::string report = Root.ReadFile("Simulator/SimDrives/RAMDrive/a_program.txt");
    const std::string expected = "\n" + rule + "\nAlarm relay - AL\n" + rule + "\n\n"
        + " Hardware           : OUT1\n"
          "\n"
          "                      On    Auto reset\n"
          " Press. switch      : V     -\n"
          " Press. switch 2    : V     V\n"
          " Low pressure       : V     -\n";
    // The report holds other elements too, so the relay's section is searched for as one block;
    // its columns and blank lines must match exactly.
    EXPECT_NE(report.find(expected), std::string::npos) << report;
}

} // namespace
