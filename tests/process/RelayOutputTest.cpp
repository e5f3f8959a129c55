/*
 * Takes relay components from stored keys through start-up, demand and release, and checks the
 * relay register, the element flags and a linked status switch. A phase demands the actuator that
 * the component owns, the actuator switches the component's output, and the register follows when
 * a pass runs. Elements are added before Start, and channels and links are checked after it. A
 * linked switch gets its names and, if configured so, an inverted reading from the relay; the
 * relay in turn takes over the timing, active state and redraw requests of the switch.
 */
#include "OutputFixture.h"
#include "process/TKroCompRelay.h"
#include "process/TKroReference.h"
#include "process/TKroSwitch.h"
#include "support/LineStream.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A valve ("V") on relay OUT2, short name "V1".
const std::string ValveOn2 = "<ttl>V</ttl>\n<na>V1</na>\n" + OnRelay(2);

class RelayOutputTest : public OutputFixture {
protected:
    // Without an argument the valve sits on OUT2; an empty string leaves the defaults of a new
    // element. A test that needs another channel, cfg value or link passes its own keys.
    TKroCompRelayMonitor* Valve(const std::string& keys = ValveOn2)
    {
        return Add(new TKroCompRelayMonitor(2100), 31, keys);
    }

    // The status switch (kind 59) on input n, its monitor delayed by 2 s.
    TKroSwitch* StatusSwitch(int number, int input, int configuration = 7)
    {
        // The rf value is what a relay's rss_link names: a switch made with number 7 is found by
        // link 7. The configuration counts by bit: 7 leaves bit 3 clear, 15 sets it.
        return Add(new TKroSwitch(1013, SignalProcessAlarm, SwitchTypeNone), 59,
            "<ttl>RSS</ttl>\n<rf>" + std::to_string(number) + "</rf>\n<cfg>" + std::to_string(configuration)
                + "</cfg>\n<na>SW</na>\n<hwif>\n<hwn>" + std::to_string(input)
                + "</hwn>\n<hwt>3</hwt>\n</hwif>\n<mon>\n<prg>0002</prg>\n<dly>2</dly>\n</mon>\n");
    }
};

TEST_F(RelayOutputTest, KeysCapabilitiesAndTheActuator)
{
    TKroCompRelayMonitor* valve = Valve("");
    EXPECT_EQ(valve->GetConfigured(), 3);
    EXPECT_EQ(valve->KindBits(), 0xA0008Fu) << "a component's reference, listed by the process log";
    int count = 0;
    TKroControl* owned = valve->GetOwnedControls(count);
    ASSERT_EQ(owned, valve->GetActuator());
    EXPECT_EQ(count, 1);
    EXPECT_EQ(owned->Number(), 2100u) << "the actuator carries the reference code";
    EXPECT_EQ(owned->KindBits(), 0xA00008u);
    EXPECT_EQ(valve->GetActuator()->EditorKind, ActuatorCheckBox);
    EXPECT_EQ(SavedText(*valve),
        "<element>\n<ttl>?</ttl>\n<eid>31</eid>\n<usr>?</usr>\n<rf>1</rf>\n<cfg>3</cfg>\n<wne>1000</wne>\n"
        "<wnp>2000</wnp>\n<als>?</als>\n<na>?</na>\n<hwif>\n<hwn>0</hwn>\n<hwt>0</hwt>\n<iflist>\n<fm>\n</fm>\n"
        "</iflist>\n</hwif>\n<rss_link>0</rss_link>\n</element>\n");
}

// Two phases of two units demand one valve: its relay goes on with the first
// demand and off with the last release, in the register at the end of the
// pass.
TEST_F(RelayOutputTest, TheRelayFollowsItsDemandsThroughTheActuator)
{
    TKroCompRelayMonitor* valve = Valve();
    Start();
    ASSERT_NE(valve->GetBoundChannel(), nullptr);
    EXPECT_STREQ(valve->GetText(), "Valve");
    EXPECT_STREQ(valve->GetActuator()->Name(), "Valve") << "the actuator is named after the element";
    TKroActuator& actuator = *valve->GetActuator();
    TestPhase other;

    Phase.Enter(actuator, 1);
    EXPECT_EQ(Relay(2), 0) << "the register is written at the end of the pass";
    Pass(false);
    EXPECT_EQ(Relay(2), 1);
    EXPECT_NE(valve->ElementFlags & (ElementOn | ElementOutputOn), 0u);
    // The second phase enters before the first leaves, so the demands go 1, 2, 1 and do not reach
    // 0; the relay has to stay on over this handover.
    other.Enter(actuator, 1);
    Phase.Leave(actuator);
    Pass();
    EXPECT_EQ(Relay(2), 1) << "the second requester still holds it";
    EXPECT_NE(actuator.ControlState & ControlDemanded, 0);
    other.Leave(actuator);
    Pass();
    EXPECT_EQ(Relay(2), 0);
    EXPECT_EQ(valve->ElementFlags & (ElementOn | ElementOutputOn), 0u);
    EXPECT_EQ(actuator.ControlState & ControlDemanded, 0);
    EXPECT_EQ(Relay(1), 0);
}

TEST_F(RelayOutputTest, AnUnboundRelayCannotBeDemanded)
{
    TKroCompRelayMonitor* valve = Valve("<ttl>V</ttl>\n" + OnRelay(9));
    Start();
    EXPECT_EQ(valve->GetBoundChannel(), nullptr);
    EXPECT_EQ(valve->IsEnabled(), 0);
    TKroActuator& actuator = *valve->GetActuator();
    EXPECT_EQ(actuator.ControlState & ControlSwitchedOn, 0) << "the actuator is switched off";
    Phase.Enter(actuator, 1);
    Pass();
    EXPECT_EQ(valve->ElementFlags & ElementOn, 0u);
    EXPECT_EQ(actuator.DemandList.First, nullptr);

    // Output commands without a channel are only recorded.
    valve->OutputOn();
    EXPECT_NE(valve->ElementFlags & ElementOutputOn, 0u);
    valve->OutputOff();
    EXPECT_EQ(valve->ElementFlags & ElementOutputOn, 0u);
}

TEST_F(RelayOutputTest, ReleasingTheChannelSwitchesTheActuatorOff)
{
    TKroCompRelayMonitor* valve = Valve();
    Start();
    TKroActuator& actuator = *valve->GetActuator();
    ASSERT_NE(actuator.ControlState & ControlSwitchedOn, 0);
    // Number 0 gives up the channel at once, with no pass needed, and takes both flags from the
    // actuator. A number that has a channel brings both back the same way, without another Start.
    valve->SetHardwareNumber(0);
    EXPECT_EQ(valve->GetBoundChannel(), nullptr);
    EXPECT_EQ(actuator.ControlState & (ControlSwitchedOn | ControlEnabled), 0);
    valve->SetHardwareNumber(3);
    EXPECT_STREQ(valve->GetStatusText(), "OUT3");
    EXPECT_EQ(actuator.ControlState & (ControlSwitchedOn | ControlEnabled), ControlSwitchedOn | ControlEnabled);
}

// "1" means on while "cfg" bit 1 is set and off while it is clear.
TEST_F(RelayOutputTest, ValueTextByRelayStateAndConfiguration)
{
    struct Case {
        int Configuration;
        bool On;
        const char* Text;
    } cases[] = {
        { 3, true, "1" },
        { 3, false, "0" },
        { 1, true, "0" },
        { 1, false, "1" },
    };
    // The text is 1 when the relay state equals cfg bit 1. 3 is binary 11, so on reads 1; 1 is
    // binary 01, so on reads 0 and off reads 1.
    for (const Case& c : cases) {
        TKroCompRelayMonitor* valve = Valve("<cfg>" + std::to_string(c.Configuration) + "</cfg>\n" + OnRelay(1));
        Start();
        if (c.On)
            valve->OutputOn();
        else
            valve->OutputOff();
        char text[4] = "x";
        valve->CopyValueText(text, sizeof text);
        EXPECT_STREQ(text, c.Text) << c.Configuration << " " << c.On;
        // Each case adds its own valve on OUT1, so the old one has to go before the next is added,
        // or two components would share the channel.
        List.Clear();
    }
    TKroCompRelayMonitor* unbound = Valve("");
    Start();
    char text[4] = "x";
    unbound->CopyValueText(text, sizeof text);
    EXPECT_STREQ(text, "0");
}

TEST_F(RelayOutputTest, StatusUpdatesReportRelayChangesOnce)
{
    TKroCompRelayMonitor* valve = Valve();
    Start();
    valve->UpdateStatus();
    valve->ClearState(VsRedraw);
    EXPECT_EQ(valve->UpdateStatus(), 0) << "nothing changed";
    EXPECT_FALSE(valve->HasState(VsRedraw));

    valve->OutputOn();
    EXPECT_EQ(valve->UpdateStatus(), int(ElementStateChanged));
    EXPECT_TRUE(valve->HasState(VsRedraw));
    EXPECT_EQ(valve->UpdateStatus(), 0) << "the flag was cleared";
    EXPECT_STREQ(valve->GetDisplayText(), "");
}

TEST_F(RelayOutputTest, AStatusSwitchTakesTheRelaysNamesAndIsArmedForGood)
{
    TKroSwitch* status = StatusSwitch(7, 3);
    TKroCompRelayMonitor* valve = Valve(ValveOn2 + "<usr>2</usr>\n<rss_link>7</rss_link>\n");
    // No switch here has the number 9. Start-up then leaves the pointer null and sets the stored
    // link to 0, so the dead number is not kept.
    TKroCompRelayMonitor* lonely = Valve("<ttl>P</ttl>\n<rss_link>9</rss_link>\n");
    Start();
    ASSERT_EQ(valve->GetStatusSwitch(), status);
    EXPECT_EQ(status->ReportHeaderOff, 1);
    EXPECT_STREQ(status->ShortName, "V1");
    EXPECT_STREQ(status->TypeCode, "V");
    EXPECT_STREQ(status->UserSuffix, "2");
    EXPECT_STREQ(status->GetText(), "Valve 2") << "it shows the relay's texts";
    EXPECT_NE(status->GetMonitor()->ControlState & ControlDemanded, 0);
    EXPECT_EQ(lonely->GetStatusSwitch(), nullptr);
    EXPECT_EQ(lonely->StatusSwitchLink, 0) << "a missing switch clears the link";

    // The new name is written straight into the field, which tells the switch nothing.
    // AttachHardware passes it on, so it has to run after such a change.
    std::snprintf(valve->ShortName, sizeof valve->ShortName, "V9");
    valve->AttachHardware();
    EXPECT_STREQ(status->ShortName, "V9") << "binding hands the short name on again";

    valve->SetHardwareNumber(0);
    EXPECT_EQ(status->GetBoundChannel(), nullptr) << "releasing the relay releases its switch";
}

// The switch's monitor (2 s) is timing from the first tick and active from
// the 20th; the relay takes both on the next second.
TEST_F(RelayOutputTest, StatusFlagsFollowTheSwitchMonitorEverySecond)
{
    StatusSwitch(7, 3);
    TKroCompRelayMonitor* valve = Valve(ValveOn2 + "<rss_link>7</rss_link>\n");
    Start();
    InputPass(3, 1);
    // Counted after the input pass, nine passes are too few for the relay's next second; the tenth
    // brings timing and the twentieth active. The relay samples the monitor once a second, so its
    // flags can lag behind, and active replaces timing instead of joining it.
    Passes(9);
    EXPECT_EQ(valve->ElementFlags & (RelayStatusTiming | RelayStatusActive), 0u) << "no second yet";
    Pass();
    EXPECT_EQ(valve->ElementFlags & (RelayStatusTiming | RelayStatusActive), RelayStatusTiming);
    Passes(9);
    EXPECT_EQ(valve->ElementFlags & (RelayStatusTiming | RelayStatusActive), RelayStatusTiming);
    Pass();
    EXPECT_EQ(valve->ElementFlags & (RelayStatusTiming | RelayStatusActive), RelayStatusActive);
    InputPass(3, 0);
    Passes(10);
    EXPECT_EQ(valve->ElementFlags & (RelayStatusTiming | RelayStatusActive), 0u);
}

// A switch with "cfg" bit 3 reads its contact inverted while the relay is on.
TEST_F(RelayOutputTest, TheRelayInvertsAStatusSwitchThatAsksForIt)
{
    struct Case {
        int Configuration;
        uint32_t InvertedWhileOn;
        bool RereadOnChange;
    } cases[] = {
        { 15, 1, true },
        { 7, 0, false },
    };
    for (const Case& c : cases) {
        TKroSwitch* status = StatusSwitch(7, 3, c.Configuration);
        TKroCompRelayMonitor* valve = Valve(ValveOn2 + "<rss_link>7</rss_link>\n");
        Start();
        InputPass(3, 1);
        const uint32_t before = status->ElementFlags & 0x1;

        // With configuration 15, entering the phase sets InvertedByRelay right away, but the
        // switch's state bit turns only in the next pass, when ElementSettingsChanged has the
        // contact read again. With 7 the relay leaves the switch as it was.
        Phase.Enter(*valve->GetActuator(), 1);
        EXPECT_EQ(status->InvertedByRelay, c.InvertedWhileOn) << c.Configuration;
        EXPECT_EQ((status->ElementFlags & ElementSettingsChanged) != 0, c.RereadOnChange) << c.Configuration;
        Pass(false);
        EXPECT_EQ((status->ElementFlags & 0x1) != before, c.RereadOnChange) << "the state is read inverted";
        Phase.Leave(*valve->GetActuator());
        EXPECT_EQ(status->InvertedByRelay, 0u);
        EXPECT_EQ((status->ElementFlags & ElementSettingsChanged) != 0, c.RereadOnChange);
        Pass(false);
        EXPECT_EQ(status->ElementFlags & 0x1, before);
        List.Clear();
    }
}

TEST_F(RelayOutputTest, ARedrawRequestOfTheStatusSwitchCountsForTheRelay)
{
    TKroSwitch* status = StatusSwitch(7, 3);
    TKroCompRelayMonitor* valve = Valve(ValveOn2 + "<rss_link>7</rss_link>\n");
    Start();
    // Pending redraws and changes of both elements are taken first, since a request left over from
    // Start in either could make TakeRedrawRequest return 1 for the wrong reason.
    valve->ClearState(VsRedraw | VsExposed);
    valve->UpdateStatus();
    status->ClearState(VsRedraw | VsExposed);
    status->UpdateStatus();
    EXPECT_EQ(valve->TakeRedrawRequest(), 0);
    status->ElementFlags |= ElementStateChanged;
    EXPECT_EQ(valve->TakeRedrawRequest(), 1);
}

TEST_F(RelayOutputTest, ReportIsTheComponents)
{
    TKroCompRelayMonitor* valve = Valve();
    Start();
    LineStream report;
    valve->WriteReport(&report);
    // The size is asserted, not just expected, because entries 2 and 5 are read below; with fewer
    // lines those reads would run past the end of the vector.
    ASSERT_EQ(report.Lines.size(), 6u);
    EXPECT_EQ(report.Lines[2], "Valve - V1");
    EXPECT_EQ(report.Lines[5], " Hardware           : OUT2");
}

} // namespace
