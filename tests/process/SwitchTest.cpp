/*
 * Checks switch elements that turn a digital input into a switch state and feed it to a monitor of
 * their own, which delays it, can latch it and raises an alarm. Settings are loaded as text and
 * followed by Initialise(); after that a test changes inputs and runs passes, in which the monitor
 * runs before the element handles the same event. Time exists only as tick bits in these events,
 * so a delay of 2 s is 20 passes with the 100 ms tick. Further tests cover the variants that
 * restart by themselves, request an alarm reset or sit inside a tank.
 */
#include "ComponentFixture.h"
#include "core/TKroEvent.h"
#include "process/TKroHardwareInterface.h"
#include "process/TKroReference.h"
#include "process/TKroSwitch.h"
#include "support/LineStream.h"
#include "support/RecordText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Builds the settings text of one switch; the name is the type with a 1 behind it, so "PS" becomes
// "PS1". Input 0 leaves the switch unbound. The extra keys go behind the hardware group, which is
// where a test puts its monitor group, user suffix or attempts.
std::string Keys(const char* type, int input, int configuration, const std::string& more = "")
{
    return std::string("<ttl>") + type + "</ttl>\n<cfg>" + std::to_string(configuration) + "</cfg>\n<na>"
        + type + "1</na>\n<hwif>\n<hwn>" + std::to_string(input) + "</hwn>\n<hwt>3</hwt>\n</hwif>\n" + more;
}

// The tag has to be the group name the element loads from: "element" for ordinary switches, "sub"
// for those inside a tank. The settings come before Initialise(), so that it works on the loaded
// input and configuration.
template <typename Switch>
void Start(Switch& element, const std::string& keys, const char* tag = "element")
{
    LoadFrom(element, std::string("<") + tag + ">\n" + keys + "</" + tag + ">\n");
    element.Initialise();
}

// One pass as the device runs it: the monitors first, then the element.
void Pass(TKroSwitch& element, TKroEvent& event)
{
    element.RunMonitors(event);
    element.HandleEvent(event);
}

// The ticks are a bit mask and not a number of ticks; the time that passes is set by the count.
// Each pass gets a fresh event, so nothing an earlier pass put into it is seen twice.
void Passes(TKroSwitch& element, int count, uint8_t ticks)
{
    for (int i = 0; i < count; ++i) {
        TKroEvent event;
        event.TickBits = ticks;
        Pass(element, event);
    }
}

class SwitchTest : public ComponentFixture {
protected:
    // Sets the input and runs the pass that sees the change.
    void Switch(TKroSwitch& element, int input, uint8_t state)
    {
        // The event from SetInput() carries the news of the change. WriteDigitalInput() alone
        // changes the level without it, and a running switch then does not look at its input.
        TKroEvent event = SetInput(input, state);
        Pass(element, event);
    }
};

TEST_F(SwitchTest, ASwitchIsAComponentWithItsOwnSwitchMonitor)
{
    TKroSwitch element(1003, SignalProcessAlarm, SwitchTypeOnOff);
    EXPECT_EQ(element.GetConfigured(), 7);
    EXPECT_EQ(element.HardwareInterface->GetSelectedType(), HwTypeDigitalIn);
    int count = 0;
    TKroControl* monitor = element.GetOwnedControls(count);
    // The owned control is the monitor itself and not a copy, so settings made through
    // GetMonitor() also hold for the owned control.
    ASSERT_EQ(monitor, element.GetMonitor());
    EXPECT_EQ(count, 1);
    EXPECT_EQ(monitor->Number(), 1003u);
    EXPECT_EQ(monitor->KindBits(), 0x920018u);
    EXPECT_EQ(element.GetMonitor()->AlarmMask, uint32_t(SignalProcessAlarm));
    EXPECT_EQ(element.GetMonitor()->OnDelay, 2u);
    const std::string saved = SavedText(element);
    EXPECT_NE(saved.find("<wnp>2000</wnp>\n<als>?</als>\n<na>?</na>\n<hwif>\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("</hwif>\n<mon>\n<prg>0002</prg>\n<dly>2</dly>\n<dlyo>0</dlyo>\n</mon>\n</element>\n"),
        std::string::npos)
        << saved;
}

TEST_F(SwitchTest, TheSwitchStateFollowsTheInputAndTheContactType)
{
    // Configurations 7 and 5 differ in the bit of value 2. With it the state equals the input,
    // without it the input is inverted, and InvertedByRelay turns the result round once more. For
    // 5, input 1 and relay 1 the state goes from 1 to 0 and back to 1.
    struct Case {
        int Configuration;
        uint8_t Input;
        uint32_t InvertedByRelay;
        uint32_t State;
    } cases[] = {
        { 7, 1, 0, 1 },
        { 7, 0, 0, 0 },
        { 5, 1, 0, 0 },
        { 5, 0, 0, 1 },
        { 7, 1, 1, 0 },
        { 5, 1, 1, 1 },
    };
    for (const Case& c : cases) {
        TKroSwitch element(1003, SignalProcessAlarm, SwitchTypeOnOff);
        // Puts the opposite level on the input first, so that Switch() below really brings a
        // change for the element to see.
        SetInput(4, !c.Input);
        Start(element, Keys("PS", 4, c.Configuration));
        element.InvertedByRelay = c.InvertedByRelay;
        Switch(element, 4, c.Input);
        EXPECT_EQ(uint32_t(element.GetSwitchState()), c.State)
            << "cfg " << c.Configuration << " input " << +c.Input << " relay " << c.InvertedByRelay;
        EXPECT_NE(element.ElementFlags & ElementOn, 0u) << "a switch counts as on after its first pass";
    }
}

TEST_F(SwitchTest, TheInputIsReadWhenInputsChangedOrTheSettingsDid)
{
    TKroSwitch element(1003, SignalProcessAlarm, SwitchTypeOnOff);
    Start(element, Keys("PS", 4, 7));
    WriteDigitalInput(4, 1);
    Passes(element, 1, 0);
    EXPECT_EQ(element.GetSwitchState(), 0) << "no input changed in this pass";

    element.SetInverted(0);
    // Cleared by hand, so that finding it set after HandleEvent() proves that reading the input
    // anew sets it.
    element.GetMonitor()->MonitorState &= ~MonitorReportInactive;
    TKroEvent event;
    // The event is empty, neither a tick nor an input change, so only the changed setting can
    // cause the reading.
    element.HandleEvent(event);
    EXPECT_EQ(element.GetSwitchState(), 0) << "read anew as a normally open contact";
    EXPECT_NE(element.GetMonitor()->MonitorState & MonitorReportInactive, 0u)
        << "the next inactive run counts as a change";
    EXPECT_EQ(element.ElementFlags & ElementSettingsChanged, 0u);
    // This second flip is the telling one. The state was 0 before the first flip as well, but now
    // the input level 1, written at the start, has to come through as 1.
    element.SetInverted(1);
    element.HandleEvent(event);
    EXPECT_EQ(element.GetSwitchState(), 1);
}

TEST_F(SwitchTest, TheMonitorRunsOnlyWhileBoundAndOutOfTestMode)
{
    TKroSwitch unbound(1003, SignalProcessAlarm, SwitchTypeOnOff);
    // Input 20 does not get bound here, so the monitor stays unarmed even after a pass.
    Start(unbound, Keys("PS", 20, 7));
    Passes(unbound, 1, 0);
    EXPECT_EQ(unbound.GetMonitor()->IsArmed(), 0);
    char text[8];
    unbound.CopyValueText(text, sizeof text);
    EXPECT_STREQ(text, "0");

    TKroSwitch element(1003, SignalProcessAlarm, SwitchTypeOnOff);
    Start(element, Keys("PS", 4, 7));
    Switch(element, 4, 1);
    EXPECT_NE(element.GetMonitor()->IsArmed(), 0);
    // Twenty passes of 100 ms are exactly the 2 s of the default delay, and the monitor is active
    // at the end of them.
    Passes(element, 20, Tick100Ms);
    EXPECT_NE(element.GetMonitor()->IsActive(), 0) << "active after its 2 s";
    element.CopyValueText(text, sizeof text);
    EXPECT_STREQ(text, "3");

    Input(4)->EnterTest();
    Passes(element, 2, Tick100Ms);
    EXPECT_EQ(element.GetMonitor()->IsArmed(), 0) << "a channel in test mode switches the monitor off";
    EXPECT_EQ(element.GetMonitor()->IsActive(), 0);
    Input(4)->LeaveTest();
    Passes(element, 1, Tick100Ms);
    EXPECT_NE(element.GetMonitor()->IsArmed(), 0);

    element.SetHardwareNumber(0);
    EXPECT_EQ(element.GetMonitor()->IsArmed(), 0) << "released";
}

TEST_F(SwitchTest, AnActiveMonitorRaisesTheAlarmMask)
{
    TKroSwitch element(1008, SignalExternalRegeneration, SwitchTypeOnOff);
    element.GetMonitor()->ProgramFlags |= ProgramLatching;
    Start(element, Keys("RE", 6, 7));
    Switch(element, 6, 1);
    Passes(element, 20, Tick100Ms);
    TKroEvent event;
    // Posted into a fresh event, so the signal word can hold nothing but this monitor's mask and
    // may be compared for equality.
    element.GetMonitor()->PostAlarm(event);
    EXPECT_EQ(event.SignalWord, uint32_t(SignalExternalRegeneration));
}

TEST_F(SwitchTest, TheValueTextEndsWithTheStateAtColumn18)
{
    TKroSwitch element(1003, SignalProcessAlarm, SwitchTypeOnOff);
    // Written before Start() and without an event: the initialisation takes in the level, so the
    // first text already shows the switch as on.
    WriteDigitalInput(4, 1);
    Start(element, Keys("PS", 4, 7));
    // The name is padded to 17 characters and the state follows as the 18th: 13 letters and 4
    // spaces here, 15 and 2 once the suffix 2 is added. The padding has to shrink with the name,
    // or the state would leave its column.
    EXPECT_STREQ(element.GetValueText(), "Press. switch    |");
    EXPECT_EQ(element.ElementFlags & (ElementTextsChanged | ElementStateChanged), 0u);

    Switch(element, 4, 0);
    EXPECT_EQ(element.UpdateStatus(), 1) << "the input changed";
    EXPECT_STREQ(element.GetValueText(), "Press. switch    -");
    EXPECT_EQ(element.UpdateStatus(), 0) << "nothing changed since";
    EXPECT_STREQ(element.GetDisplayText(), "");

    element.SetUserSuffix("2");
    EXPECT_STREQ(element.GetValueText(), "Press. switch 2  -");
    EXPECT_STREQ(element.GetMonitor()->Name(), "Press. switch 2");

    TKroSwitch longName(1003, SignalProcessAlarm, SwitchTypeOnOff);
    Start(longName, Keys("LLD", 4, 5, "<usr>3</usr>\n"));
    // Input 4 is still 0 from the change above. Configuration 5 turns that into state 1, so the
    // bar follows the switch state and not the input level.
    EXPECT_STREQ(longName.GetValueText(), "Low level DT 3   |") << "a normally open contact shows the other text";
}

TEST_F(SwitchTest, SwitchTextsNameTheResetMode)
{
    TKroSwitch element(1003, SignalProcessAlarm, SwitchTypeOnOff);
    Start(element, Keys("PS", 4, 7));
    EXPECT_STREQ(element.GetMonitor()->GetOwnerStateText(0), "Switch on : Manual");
    // The text is made from the flags at the time of the question, so it changes without loading
    // or initialising again.
    element.GetMonitor()->ProgramFlags |= ProgramAutoReset;
    EXPECT_STREQ(element.GetMonitor()->GetOwnerStateText(0), "Switch on : Auto");
}

TEST_F(SwitchTest, ReportBlocks)
{
    TKroSwitch element(1003, SignalProcessAlarm, SwitchTypeOnOff);
    Start(element, Keys("PS", 4, 7, "<mon>\n<prg>0006</prg>\n<dly>3</dly>\n</mon>\n"));
    LineStream report;
    element.WriteReport(&report);
    const std::string rule(53, '=');
    EXPECT_EQ(report.Lines,
        (std::vector<std::string> { "", rule, "Press. switch - PS1", rule, "", " Hardware           : IN4",
            " Contact            : Nc", "", "mon", " Monitor            : On", " Switch off         : On",
            " Auto.switch on     : Off", " Delay              : 3 s" }));

    TKroSwitch inside(1013, SignalProcessAlarm, SwitchTypeNone);
    Start(inside, Keys("RSS", 5, 5));
    // With the header off, the block of rules, name and number shrinks to the single word
    // "Switch"; the lines below it keep their form.
    inside.ReportHeaderOff = 1;
    LineStream relay;
    inside.WriteReport(&relay);
    EXPECT_EQ(relay.Lines,
        (std::vector<std::string> { "", "Switch", " Hardware           : IN5", " Contact            : No", "", "mon",
            " Monitor            : On", " Switch off         : Off", " Delay              : 2 s" }));

    TKroSwitch unbound(1003, SignalProcessAlarm, SwitchTypeOnOff);
    Start(unbound, Keys("PS", 0, 7));
    LineStream plain;
    unbound.WriteReport(&plain);
    // The hardware line being the last one means that the contact line and the whole monitor block
    // are left out.
    EXPECT_EQ(plain.Lines.back(), " Hardware           : ---") << "nothing more while unbound";
}

TEST_F(SwitchTest, ProgramDialogsComeFromTheFactoryByType)
{
    // The factory registers itself on construction and takes itself out on destruction, so that
    // the registry keeps no pointer to this local object after the test.
    struct DialogFactory : TKroViewFactory {
        DialogFactory() { RegisterViewFactory(this); }
        ~DialogFactory() override { RemoveViewFactory(this); }
        TKroView* CreateProgramDialog(TKroElement* element) override
        {
            Asked.push_back(element);
            // Answering null is enough: the test looks at who asked, and the switches have to cope
            // with getting no dialog.
            return nullptr;
        }
        std::vector<TKroElement*> Asked;
    } dialogs;
    TKroSwitch none(1013, 1, SwitchTypeNone), onOff(1003, 1, SwitchTypeOnOff), off(1000, 1, SwitchTypeOff);
    TKroLowPressure retry;
    for (TKroSwitch* element : std::initializer_list<TKroSwitch*> { &none, &onOff, &off, &retry })
        element->CreateProgramDialog();
    // The plain switch of type none does not ask. The low pressure switch does, although its type
    // is none too, so the type alone does not decide it.
    EXPECT_EQ(dialogs.Asked, (std::vector<TKroElement*> { &onOff, &off, &retry }));
}

// Runs the tests of the restarting switch on one low pressure switch, loaded on input 1 in the
// constructor. The member Switch hides the inherited method of the same name, so that method has
// to be called as SwitchTest::Switch.
class RetrySwitchTest : public SwitchTest {
protected:
    RetrySwitchTest() { Start(Switch, Keys("LP", 1, 7)); }

    // Opens the input and runs the 10 s of the monitor's delay: latched.
    void Latch()
    {
        SwitchTest::Switch(Switch, 1, 1);
        // The delay of this monitor is 10 s, hence 100 passes of 100 ms.
        Passes(Switch, 100, Tick100Ms);
        // A failing ASSERT leaves only this helper; the calling test still goes on.
        ASSERT_NE(Switch.GetMonitor()->IsLatched(), 0);
    }
    // Seconds of being latched, one pass each; answers the attempts used
    // after each of them.
    std::vector<int> Seconds(int count)
    {
        std::vector<int> used;
        for (int i = 0; i < count; ++i) {
            // Both bits are set, so for the retry counter a full second passes while the monitor's
            // delay counts just one tick of 100 ms. 301 of these passes are 301 s for the one and
            // 30.1 s for the other.
            Passes(Switch, 1, Tick100Ms | TickSecond);
            used.push_back(Switch.AttemptsUsed);
        }
        return used;
    }

    TKroLowPressure Switch;
};

TEST_F(RetrySwitchTest, Defaults)
{
    EXPECT_EQ(Switch.GetMonitor()->Number(), 1004u);
    EXPECT_EQ(Switch.GetMonitor()->AlarmMask, uint32_t(SignalProcessAlarm));
    EXPECT_EQ(Switch.GetMonitor()->OnDelay, 10u);
    EXPECT_EQ(Switch.GetMonitor()->ProgramFlags, uint32_t(ProgramEnabled | ProgramLatching));
    EXPECT_EQ(Switch.GetMonitor()->MonitorState & MonitorMarked, 0u);
    EXPECT_EQ(Switch.SwitchType, uint32_t(SwitchTypeNone));
    // These defaults carry the tests below: 3 attempts, and an interval of 5 minutes, which is 300
    // s.
    EXPECT_NE(SavedText(Switch).find("</mon>\n<attempts>3</attempts>\n<int>5</int>\n</element>\n"),
        std::string::npos);
    TKroSwitchConcentrate concentrate;
    EXPECT_EQ(concentrate.GetMonitor()->Number(), 1006u);
    EXPECT_EQ(concentrate.GetMonitor()->OnDelay, 60u);
}

TEST_F(RetrySwitchTest, RestartsInThe301stSecondOfBeingLatched)
{
    Latch();
    // Index 299 is the state after the 300th second. The interval has to be exceeded and not just
    // reached, so the restart shows at index 300.
    std::vector<int> used = Seconds(301);
    EXPECT_EQ(used[299], 0);
    EXPECT_EQ(used[300], 1) << "restarted in the pass of the 301st second";
    EXPECT_EQ(Switch.SecondsCounter, 0);
    EXPECT_EQ(Switch.GetMonitor()->IsLatched(), 0) << "the alarm is cleared";
    EXPECT_NE(Switch.GetMonitor()->MonitorState & MonitorResetRequested, 0u);
    EXPECT_EQ(Switch.GetMonitor()->MonitorState & MonitorMarked, 0u) << "attempts remain: not final";

    // The input is still open, so the alarm comes back after the restart. Had the 10 s delay run
    // again first, the second restart would have come later than index 300.
    used = Seconds(301);
    EXPECT_EQ(used[299], 1) << "latched again at once, the count started again from 0";
    EXPECT_EQ(used[300], 2);

    Seconds(300);
    // The input closes in the very pass of the third restart, so that the alarm does not latch
    // again and the idle counter can be checked below.
    TKroEvent last = SetInput(1, 0);
    // Added to the event that already carries the input change, as the restart needs the second
    // tick in this same pass.
    last.TickBits = Tick100Ms | TickSecond;
    Pass(Switch, last);
    EXPECT_EQ(Switch.AttemptsUsed, 3) << "the third restart";
    EXPECT_NE(Switch.GetMonitor()->MonitorState & MonitorMarked, 0u) << "the last attempt marks the alarm final";

    Seconds(400);
    EXPECT_EQ(Switch.SecondsCounter, 0) << "the count runs only while latched";

    Latch();
    // More than three intervals, so a fourth restart would have had time to happen.
    Seconds(1000);
    EXPECT_EQ(Switch.AttemptsUsed, 3);
    EXPECT_NE(Switch.GetMonitor()->IsLatched(), 0) << "no further restart";
    EXPECT_NE(Switch.GetMonitor()->IsActiveAndMarked(), 0);

    // Gives back all attempts and also takes away the final mark, which a restart alone no longer
    // does after the last attempt.
    Switch.ResetRetryCount();
    EXPECT_EQ(Switch.AttemptsUsed, 0);
    EXPECT_EQ(Switch.SecondsCounter, 0);
    EXPECT_EQ(Switch.LastRemaining, 0);
    EXPECT_EQ(Switch.GetMonitor()->MonitorState & MonitorMarked, 0u);
}

TEST_F(RetrySwitchTest, SwitchTextsCountDownAttemptsAndTime)
{
    // The number before the star is 3 less the attempts used. The time is 300 s less the counter,
    // shown in seconds up to 60 and above that in minutes rounded up: 239 leaves 61 s and reads
    // 2m, 240 leaves 60 s and reads 60s. With no attempts left the time is dropped.
    struct Case {
        int32_t Used;
        int32_t Seconds;
        const char* Text;
    } cases[] = {
        { 1, 255, "Switch on :2*/ 45s" },
        { 1, 0, "Switch on :2*/  5m" },
        { 0, 239, "Switch on :3*/  2m" },
        { 0, 240, "Switch on :3*/ 60s" },
        { 3, 100, "Switch on :0*" },
    };
    for (const Case& c : cases) {
        Switch.AttemptsUsed = c.Used;
        Switch.SecondsCounter = c.Seconds;
        EXPECT_STREQ(Switch.GetMonitor()->GetOwnerStateText(0), c.Text) << c.Used << " " << c.Seconds;
    }

    char text[32];
    Switch.AttemptsUsed = 1;
    Switch.SecondsCounter = 10;
    Switch.ElementFlags = 0;
    // A counter of 10 leaves 290 s, shown as 5m. The return value tells whether the time differs
    // from the last one given out, and a difference also flags the element as changed, so that its
    // text is drawn again.
    EXPECT_NE(Switch.GetSwitchText(text, sizeof text), 0) << "a new remaining time";
    EXPECT_NE(Switch.ElementFlags & ElementStateChanged, 0u);
    Switch.ElementFlags = 0;
    EXPECT_EQ(Switch.GetSwitchText(text, sizeof text), 0) << "the same time again";
}

TEST_F(RetrySwitchTest, ReportLinesOfTheAttempts)
{
    // With a single attempt the interval line is missing, so the last two lines then begin with
    // the delay line of the monitor.
    struct Case {
        const char* Keys;
        std::vector<std::string> Tail;
    } cases[] = {
        { "<attempts>3</attempts>\n<int>7</int>\n", { " Attempts           : 3", " Interval           : 7 m" } },
        { "<attempts>1</attempts>\n<int>7</int>\n", { " Delay              : 10 s", " Attempts           : 1" } },
    };
    for (const Case& c : cases) {
        TKroLowPressure element;
        Start(element, Keys("LP", 1, 7, c.Keys));
        LineStream report;
        element.WriteReport(&report);
        // Guards the end() - 2 below, which would be invalid for a shorter report.
        ASSERT_GE(report.Lines.size(), 2u);
        EXPECT_EQ(std::vector<std::string>(report.Lines.end() - 2, report.Lines.end()), c.Tail);
    }
    TKroLowPressure unbound;
    Start(unbound, Keys("LP", 0, 7));
    LineStream report;
    unbound.WriteReport(&report);
    EXPECT_EQ(report.Lines.back(), " Hardware           : ---");
}

TEST_F(SwitchTest, TheAlarmResetInputRequestsOneResetPerActivation)
{
    TKroAlarmReset element;
    EXPECT_EQ(element.KindBits(), 0x3u);
    EXPECT_EQ(element.GetMonitor()->KindBits(), 0u);
    EXPECT_EQ(element.GetMonitor()->AlarmMask, 0u);
    EXPECT_EQ(element.GetMonitor()->Number(), 1007u);
    EXPECT_EQ(element.SwitchType, uint32_t(SwitchTypeOnOff));
    EXPECT_NE(element.ElementFlags & ElementOn, 0u);
    Start(element, Keys("RS", 2, 7));

    // Counts the passes that request a reset. The event is new in each pass, so a request that was
    // repeated while the input stays active would be counted again and give more than 1.
    auto requests = [&](int passes) {
        int count = 0;
        for (int i = 0; i < passes; ++i) {
            TKroEvent event;
            event.TickBits = Tick100Ms;
            Pass(element, event);
            if (event.AlarmWord & AlarmResetRequest) {
                EXPECT_NE(event.What & EvAlarmMessage, 0u);
                ++count;
            }
        }
        return count;
    };
    Switch(element, 2, 1);
    EXPECT_EQ(requests(50), 1) << "once while it stays active";
    // The input has to go inactive in between; that is what makes the next activation count as a
    // new one.
    Switch(element, 2, 0);
    EXPECT_EQ(requests(5), 0);
    Switch(element, 2, 1);
    EXPECT_EQ(requests(50), 1) << "again at the next activation";
}

TEST_F(SwitchTest, SlaveSwitchesLiveInsideATank)
{
    TKroSlaveSwitch element(1001, SignalProcessAlarm);
    EXPECT_EQ(element.GetConfigured(), 3);
    EXPECT_EQ(element.KindBits(), 0u);
    EXPECT_EQ(element.GetMonitor()->KindBits(), 0u);
    EXPECT_EQ(element.GetMonitor()->OnDelay, 0u);
    EXPECT_EQ(element.GetMonitor()->OffDelay, 0u);
    EXPECT_NE(element.ElementFlags & ElementOn, 0u);
    // An rfind() limited to position 0 that answers 0 means that the text begins with this group.
    EXPECT_EQ(SavedText(element).rfind("<sub>\n<ttl>", 0), 0u);

    Start(element, Keys("HL", 3, 3), "sub");
    EXPECT_EQ(element.GetBoundChannel(), Input(3)) << "loads from its \"sub\" group";
    EXPECT_EQ(element.IsLoggable(), 0);
    Switch(element, 3, 1);
    EXPECT_EQ(element.GetSwitchState(), 1);
    // Both delays are 0, so a single tick makes the monitor active.
    Passes(element, 1, Tick100Ms);
    EXPECT_NE(element.GetMonitor()->IsActive(), 0) << "no delay";

    LineStream report;
    element.WriteReport(&report);
    // Inside a tank the report is only a block within a larger one: the name without rules, then
    // hardware and contact, and no monitor lines.
    EXPECT_EQ(report.Lines,
        (std::vector<std::string> { "High level", " Hardware           : IN3", " Contact            : Nc" }));
    element.SetHardwareNumber(0);
    LineStream unbound;
    element.WriteReport(&unbound);
    EXPECT_EQ(unbound.Lines, (std::vector<std::string> { "High level", " Hardware           : ---" }));
}

} // namespace
