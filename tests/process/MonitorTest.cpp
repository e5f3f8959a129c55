/*
 * Checks the timing, arming, latching and alarm output of a monitor, using switch monitors that
 * watch a word of the test. RunPass lets the monitor read the condition and, with the 100 ms tick,
 * count towards its delays; the monitor then becomes active or inactive, marks the change and may
 * latch. PostAlarm is a separate step on an event: it turns a latched alarm into bits of the
 * signal word and serves reset requests. Further tests cover the description, taken from the
 * registered element list at a change, and the text a monitor gets from its owner.
 */
#include "MonitorFixture.h"

#include "process/TKroActivator.h"
#include "process/TKroElementList.h"
#include "process/TKroMonitorSwitch.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// A switch monitor over a word of the test, so that each pass sets the
// condition.
class SwitchMonitorTest : public ::testing::Test {
protected:
    PlainOwner Owner;
    uint32_t Word = 0;
    TKroMonitorSwitch2 Monitor { 1000, &Owner, &Word, SignalProcessAlarm };

    // Writes the condition first, so the monitor sees it in this same pass. The whole word is
    // replaced by 0 or 1.
    TKroEvent Pass(bool condition, bool tick)
    {
        Word = condition ? 1 : 0;
        return RunPass(Monitor, tick);
    }
    bool Active() { return Monitor.IsActive() != 0; }
    bool Latched() { return Monitor.IsLatched() != 0; }
};

std::string Repeat(char c, int n) { return std::string(size_t(n), c); }

// One case of timing: the passes as characters ('C' condition with the
// 100 ms tick, 'c' condition without it, 'O' and 'o' the same without the
// condition), and per pass whether the monitor is active after it and
// whether that pass reported a change.
struct TimingCase {
    const char* Label;
    uint32_t Delay;
    uint32_t OffDelay;
    std::string Passes;
    std::string Active;
    std::string Changed;
};

// Activation needs the ticks to reach ten times the delay, the way back needs them to exceed it.
// So dly 1 activates at tick 10 and dly 0 without one, while dlyo 1 goes at tick 11 and dlyo 0 at
// tick 1.
TEST_F(SwitchMonitorTest, CountsTicksToTheDelays)
{
    // In the third case passes 1 to 10 and 12 to 20 have ticks, 19 together, so pass 21 brings the
    // 20th. In the last one five ticks of off-delay are lost when the condition returns in pass 7,
    // and eleven new ones are needed, up to pass 18.
    const TimingCase cases[] = {
        { "dly 0 activates without a tick", 0, 0, "c", "1", "1" },
        { "dly 0 with the tick", 0, 0, "C", "1", "1" },
        { "dly 2 activates at the 20th tick; a pass without tick does not count", 2, 0,
            Repeat('C', 10) + "c" + Repeat('C', 9) + "C", Repeat('0', 20) + "1", Repeat('0', 20) + "1" },
        { "a tickless pass alone never reaches dly 1", 1, 0, Repeat('c', 30), Repeat('0', 30), Repeat('0', 30) },
        { "dly 1 restarts when the condition goes before the delay", 1, 0, Repeat('C', 9) + "O" + Repeat('C', 10),
            Repeat('0', 19) + "1", Repeat('0', 19) + "1" },
        { "dlyo 0 stays active without a tick, goes at the first tick", 0, 0, "coo" "O", "1110", "1001" },
        { "dlyo 1 goes at the 11th tick without the condition", 0, 1, "c" + Repeat('O', 10) + "O",
            "1" + Repeat('1', 10) + "0", "1" + Repeat('0', 10) + "1" },
        { "the condition back during the off-delay starts it again", 0, 1,
            "c" + Repeat('O', 5) + "C" + Repeat('O', 10) + "O", Repeat('1', 17) + "0", "1" + Repeat('0', 16) + "1" },
    };
    for (const TimingCase& c : cases) {
        SCOPED_TRACE(c.Label);
        // A new monitor for each case, since counters left from the case before would shift the
        // ticks.
        PlainOwner owner;
        uint32_t word = 0;
        TKroMonitorSwitch2 monitor(1000, &owner, &word, SignalProcessAlarm);
        monitor.OnDelay = c.Delay;
        monitor.OffDelay = c.OffDelay;
        ASSERT_EQ(c.Passes.size(), c.Active.size());
        ASSERT_EQ(c.Passes.size(), c.Changed.size());
        for (size_t i = 0; i < c.Passes.size(); ++i) {
            SCOPED_TRACE("pass " + std::to_string(i + 1));
            const char p = c.Passes[i];
            word = (p == 'C' || p == 'c') ? 1 : 0;
            TKroEvent event = RunPass(monitor, p == 'C' || p == 'O');
            EXPECT_EQ(monitor.IsActive() != 0, c.Active[i] == '1');
            EXPECT_EQ(monitor.IsChanged() != 0, c.Changed[i] == '1');
            EXPECT_EQ((event.What & EvMonitorChanged) != 0, c.Changed[i] == '1');
        }
    }
}

TEST_F(SwitchMonitorTest, TickCountersStopAtTheirLimit)
{
    Monitor.OnDelay = 100;
    // Two ticks from here would wrap a plain 32-bit counter to 0 and start the delay over. The
    // count has to stay at the top, far above the 1000 ticks of the delay.
    Monitor.OnCounter = 0xFFFFFFFE;
    Pass(true, true);
    Pass(true, true);
    EXPECT_EQ(Monitor.OnCounter, 0xFFFFFFFFu);
    EXPECT_TRUE(Active());

    // Ten times this delay does not fit into 32 bits. A wrapped product would be 4294967286, which
    // the counter at 4294967295 exceeds, and the monitor would go inactive.
    Monitor.OffDelay = 0xFFFFFFFF;
    Monitor.OffCounter = 0xFFFFFFFF;
    Pass(false, true);
    EXPECT_EQ(Monitor.OffCounter, 0xFFFFFFFFu);
    EXPECT_EQ(Monitor.OnCounter, 0u);
    EXPECT_TRUE(Active()) << "an off-delay beyond the counter is never exceeded";
}

// Latched after the activation, after the condition went (dlyo 0, one
// tick), and after a second activation and the disarming.
struct LatchCase {
    uint32_t Program;
    bool AfterActivation;
    bool AfterInactive;
    bool AfterDisarm;
};

// 0x0004 and 0x1000 both latch an activation, and 0x0008 takes the latch back when the monitor
// goes inactive. In 0x000A there is no latch to take back.
TEST_F(SwitchMonitorTest, LatchingAndAutoResetFollowTheProgramFlags)
{
    const LatchCase cases[] = {
        { 0x0002, false, false, false },
        { 0x0006, true, true, true },
        { 0x000E, true, false, false },
        { 0x1002, true, true, true },
        { 0x100A, true, false, false },
        { 0x000A, false, false, false },
    };
    for (const LatchCase& c : cases) {
        SCOPED_TRACE("prg " + std::to_string(c.Program));
        PlainOwner owner;
        uint32_t word = 1;
        TKroMonitorSwitch2 monitor(1000, &owner, &word, SignalProcessAlarm);
        monitor.ProgramFlags = c.Program;
        RunPass(monitor, false);
        EXPECT_EQ(monitor.IsLatched() != 0, c.AfterActivation);
        word = 0;
        RunPass(monitor, true);
        ASSERT_FALSE(monitor.IsActive());
        EXPECT_EQ(monitor.IsLatched() != 0, c.AfterInactive);
        // Activates once more so that the disarming below ends an active alarm: auto reset has to
        // work on that way too.
        word = 1;
        RunPass(monitor, false);
        ASSERT_TRUE(monitor.IsActive());
        TKroActivator phase;
        // A monitor starts out demanded, so removing a demand that this phase did not add is
        // enough to disarm it. The pass after it needs no tick, as disarming skips the off-delay.
        monitor.RemoveDemand(&phase);
        RunPass(monitor, false);
        EXPECT_FALSE(monitor.IsActive());
        EXPECT_EQ(monitor.IsLatched() != 0, c.AfterDisarm);
    }
}

TEST_F(SwitchMonitorTest, DisarmingMakesItInactiveAtOnceAndReportsTheChange)
{
    Monitor.OnDelay = 1;
    for (int i = 0; i < 10; ++i)
        Pass(true, true);
    ASSERT_TRUE(Active());

    TKroActivator phase;
    Monitor.AddDemand(&phase, 0, 0);
    Monitor.RemoveDemand(&phase);
    ASSERT_FALSE(Monitor.IsArmed());
    // The condition is still true in this pass, so only the missing demand can end the activity;
    // both counters go back to 0 with it.
    TKroEvent event = Pass(true, true);
    EXPECT_FALSE(Active());
    EXPECT_TRUE(Monitor.IsChanged());
    EXPECT_TRUE(event.What & EvMonitorChanged);
    EXPECT_EQ(Monitor.OnCounter, 0u);
    EXPECT_EQ(Monitor.OffCounter, 0u);

    event = Pass(true, true);
    EXPECT_FALSE(Monitor.IsChanged()) << "the changed bit lives for one pass";
    EXPECT_FALSE(event.What & EvMonitorChanged);
    EXPECT_EQ(Monitor.OnCounter, 0u) << "nothing counts while disarmed";

    Monitor.AddDemand(&phase, 0, 0);
    ASSERT_TRUE(Monitor.IsArmed());
    // Nine ticks are one short of 1 s. Had the earlier count survived, the monitor would be active
    // already.
    for (int i = 0; i < 9; ++i)
        Pass(true, true);
    EXPECT_FALSE(Active()) << "a new demand times the delay from the start";
    Pass(true, true);
    EXPECT_TRUE(Active());
}

TEST_F(SwitchMonitorTest, ArmedOnlyWhileSwitchedOnDemandedAndEnabled)
{
    EXPECT_TRUE(Monitor.IsArmed()) << "a control starts switched on and demanded";
    // The flags count at once for IsArmed, without a pass in between.
    Monitor.ProgramFlags = 0;
    EXPECT_FALSE(Monitor.IsArmed());
    Monitor.ProgramFlags = ProgramEnabled;
    Monitor.SwitchOff();
    EXPECT_FALSE(Monitor.IsArmed());
    Pass(true, false);
    EXPECT_FALSE(Active()) << "a switched-off monitor never activates";
    Monitor.SwitchOn();
    EXPECT_TRUE(Monitor.IsArmed());
    Pass(true, false);
    EXPECT_TRUE(Active());
}

// Asked after a settings change, a disarmed monitor has the alarm outputs
// evaluate again; it changed only when it was active (no alarm record of an
// alarm that never came).
TEST_F(SwitchMonitorTest, AnInactiveRunAskedForHasTheOutputsEvaluateAgain)
{
    // The request holds for one pass: the next run takes the bit back, whether the monitor is
    // armed or not.
    Monitor.MonitorState |= MonitorReportInactive;
    Monitor.ProgramFlags = 0;
    TKroEvent event = Pass(false, false);
    EXPECT_FALSE(Monitor.IsChanged()) << "it was not active";
    EXPECT_TRUE(event.What & EvMonitorChanged);
    EXPECT_FALSE(Monitor.MonitorState & MonitorReportInactive);

    Monitor.ProgramFlags = ProgramEnabled;
    Pass(true, false);
    ASSERT_TRUE(Active());
    Monitor.ProgramFlags = 0;
    Monitor.MonitorState |= MonitorReportInactive;
    event = Pass(true, false);
    EXPECT_TRUE(Monitor.IsChanged()) << "the active monitor went";
    EXPECT_TRUE(event.What & EvMonitorChanged);
    EXPECT_FALSE(Active());

    Monitor.ProgramFlags = ProgramEnabled;
    Monitor.MonitorState |= MonitorReportInactive;
    event = Pass(false, false);
    EXPECT_FALSE(event.What & EvMonitorChanged) << "an armed monitor reports only its own changes";
    EXPECT_FALSE(Monitor.MonitorState & MonitorReportInactive);
}

// 0 means no demand, 1 demanded and idle, 2 the on-delay running, 3 active. A lost demand shows at
// once, while switching off shows only after the next pass has ended the activity.
TEST_F(SwitchMonitorTest, StatusDigitFollowsDemandTimingAndActivity)
{
    Monitor.OnDelay = 1;
    EXPECT_STREQ(Monitor.GetStatusText(), "1");
    Pass(true, false);
    EXPECT_STREQ(Monitor.GetStatusText(), "1") << "no tick counted yet";
    Pass(true, true);
    EXPECT_STREQ(Monitor.GetStatusText(), "2");
    for (int i = 0; i < 9; ++i)
        Pass(true, true);
    EXPECT_STREQ(Monitor.GetStatusText(), "3");

    Monitor.SwitchOff();
    EXPECT_STREQ(Monitor.GetStatusText(), "3") << "only the demand decides the 0";
    Pass(true, true);
    EXPECT_STREQ(Monitor.GetStatusText(), "1");

    TKroActivator phase;
    Monitor.RemoveDemand(&phase);
    EXPECT_STREQ(Monitor.GetStatusText(), "0");
}

TEST_F(SwitchMonitorTest, LatchedAlarmPutsItsMaskIntoTheSignalWordUntilCleared)
{
    PlainOwner owner;
    uint32_t word = 1;
    TKroMonitorSwitch2 monitor(1008, &owner, &word, SignalExternalRegeneration);
    monitor.ProgramFlags = ProgramEnabled | ProgramLatching;

    TKroEvent before;
    monitor.PostAlarm(before);
    EXPECT_EQ(before.SignalWord, 0u);
    EXPECT_FALSE(before.What & EvAlarmSignal);

    RunPass(monitor, false);
    word = 0;
    // Each pass has a fresh event with an empty signal word, so PostAlarm must put in the mask
    // again, although the condition is gone and the monitor is inactive.
    for (int pass = 0; pass < 3; ++pass) {
        TKroEvent event = RunPass(monitor, true);
        ASSERT_FALSE(monitor.IsActive());
        monitor.PostAlarm(event);
        EXPECT_EQ(event.SignalWord, SignalExternalRegeneration);
        EXPECT_TRUE(event.What & EvAlarmSignal);
    }

    monitor.ClearAlarm();
    TKroEvent after = RunPass(monitor, true);
    monitor.PostAlarm(after);
    EXPECT_EQ(after.SignalWord, 0u);
    EXPECT_FALSE(after.What & EvAlarmSignal);
}

TEST_F(SwitchMonitorTest, AResetRequestIsServedByTheNextPostAlarm)
{
    Monitor.ProgramFlags = ProgramEnabled | ProgramLatching;
    Monitor.OnDelay = 1;
    for (int i = 0; i < 10; ++i)
        Pass(true, true);
    ASSERT_TRUE(Latched());
    // The counter runs on while the monitor is active, so this tick makes it 11 and gives the
    // reset something to clear.
    Pass(true, true);
    ASSERT_EQ(Monitor.OnCounter, 11u);

    Monitor.RequestReset();
    TKroEvent event;
    event.SignalWord = SignalExternalRegeneration;
    // With a request pending, PostAlarm adds SignalResetServed instead of the monitor's own mask
    // and clears the on-counter.
    Monitor.PostAlarm(event);
    EXPECT_EQ(event.SignalWord, SignalExternalRegeneration | SignalResetServed)
        << "the mask's bits go, other monitors' bits stay";
    EXPECT_TRUE(event.What & EvAlarmSignal);
    EXPECT_EQ(Monitor.OnCounter, 0u);
    EXPECT_TRUE(Latched()) << "only ClearAlarm or auto reset clear the latch";

    // The latch is still set, so the mask returns once the request is used up.
    TKroEvent next;
    Monitor.PostAlarm(next);
    EXPECT_EQ(next.SignalWord, SignalProcessAlarm) << "the request is served once";
}

TEST_F(SwitchMonitorTest, ClearAlarmAndResetDelay)
{
    Monitor.ProgramFlags = ProgramEnabled | ProgramLatching;
    Pass(true, true);
    ASSERT_TRUE(Active());
    ASSERT_TRUE(Latched());
    // ResetDelay is for the count, ClearAlarm for the active and latched state, and neither waits
    // for a pass.
    Monitor.ResetDelay();
    EXPECT_EQ(Monitor.OnCounter, 0u);
    Monitor.ClearAlarm();
    EXPECT_FALSE(Active());
    EXPECT_FALSE(Latched());
    TKroEvent event = Pass(true, false);
    EXPECT_TRUE(event.What & EvMonitorChanged) << "still true: it activates again as a new alarm";
}

// The mark filters an activity that goes on underneath: set again, it brings the result back
// without another pass.
TEST_F(SwitchMonitorTest, MarkDecidesWhetherAnActiveAlarmCounts)
{
    Pass(true, false);
    EXPECT_TRUE(Monitor.IsActiveAndMarked()) << "marked from construction";
    Monitor.SetMark(0);
    EXPECT_FALSE(Monitor.IsActiveAndMarked());
    Monitor.SetMark(1);
    EXPECT_TRUE(Monitor.IsActiveAndMarked());
    Pass(false, true);
    EXPECT_FALSE(Monitor.IsActiveAndMarked());
}

// Calls RunPass directly because Pass would replace the word with 0 or 1. 0x4002 has bit 0 clear
// and is no condition; 0x3 has it set.
TEST_F(SwitchMonitorTest, ReadsBitZeroOfTheWatchedWordOnly)
{
    Word = 0x2 | 0x4000;
    RunPass(Monitor, false);
    EXPECT_FALSE(Active());
    Word = 0x3;
    RunPass(Monitor, false);
    EXPECT_TRUE(Active());
}

// A unit whose value text the test sets.
class TextUnit : public TKroElement {
public:
    explicit TextUnit(const char* name)
        : TKroElement(3000, TKroRect { 0, 0, 0, 0 })
    {
        RelationMask = 4;
        DisplayName = name;
    }
    // Reads State at the time of the call, so a test can change it between passes; snprintf cuts
    // the text to size and terminates it.
    void CopyValueText(char* buffer, size_t size) override { std::snprintf(buffer, size, "%s", State.c_str()); }
    std::string State;
};

class MonitorDescriptionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Unit = new TextUnit("RO");
        Elements.Insert(Unit);
        Registry.RegElementList = &Elements;
    }
    // The list is a member of the fixture, so the registry has to let go of it before it is
    // destroyed.
    void TearDown() override { Registry.RegElementList = nullptr; }

    TKroElementList Elements;
    TextUnit* Unit = nullptr;
    PlainOwner Owner;
};

TEST_F(MonitorDescriptionTest, EachMonitorKeepsTheStatusTextOfItsOwnChange)
{
    uint32_t first = 0;
    uint32_t second = 0;
    TKroMonitorSwitch a(1000, &Owner, &first, SignalProcessAlarm);
    TKroMonitorSwitch b(1003, &Owner, &second, SignalProcessAlarm);

    Unit->State = "Production";
    first = 1;
    RunPass(a, false);
    EXPECT_STREQ(a.GetDescription(), ",RO: Production");

    Unit->State = "Standby";
    second = 1;
    RunPass(b, false);
    // Monitor a is still active and does not change, so it must not pick up Standby, although the
    // unit now shows it.
    RunPass(a, false);
    EXPECT_STREQ(b.GetDescription(), ",RO: Standby");
    EXPECT_STREQ(a.GetDescription(), ",RO: Production") << "taken only at a change";

    first = 0;
    RunPass(a, true);
    EXPECT_STREQ(a.GetDescription(), ",RO: Standby") << "going inactive is a change too";
    EXPECT_STREQ(a.DescriptionText(), "RO: Standby");
}

// The limit includes the unit's name and the colon, and one byte of the buffer is kept for the
// terminator.
TEST_F(MonitorDescriptionTest, ALongStatusTextIsCutToTheBuffer)
{
    Unit->State = std::string(400, 'x');
    uint32_t word = 1;
    TKroMonitorSwitch monitor(1000, &Owner, &word, SignalProcessAlarm);
    RunPass(monitor, false);
    EXPECT_EQ(std::strlen(monitor.DescriptionText()), StatusTextSize - 1);
    EXPECT_EQ(std::strncmp(monitor.DescriptionText(), "RO: xxx", 7), 0);
}

// The comma stands even without a text, so a caller cannot tell a missing description by an empty
// string.
TEST(MonitorDescription, WithoutAnElementListTheDescriptionIsEmpty)
{
    PlainOwner owner;
    uint32_t word = 1;
    TKroMonitorSwitch monitor(1000, &owner, &word, SignalProcessAlarm);
    RunPass(monitor, false);
    EXPECT_STREQ(monitor.GetDescription(), ",");
}

// A switch that tells its monitor its switching mode.
class TextSwitch : public TKroElement, public TKroSwitchText {
public:
    TextSwitch()
        : TKroElement(1000, TKroRect { 0, 0, 0, 0 })
    {
    }
    int GetSwitchText(char* buffer, size_t size) override
    {
        std::snprintf(buffer, size, "Switch on : Auto");
        return 1;
    }
};

// The monitor gets the text from an owner that implements TKroSwitchText. A PlainOwner does not,
// and the result is a null pointer, which a caller must check before using the text.
TEST(MonitorOwnerText, TheSwitchMonitorAnswersItsSwitchsText)
{
    TextSwitch owner;
    uint32_t word = 0;
    TKroMonitorSwitch monitor(1000, &owner, &word, SignalProcessAlarm);
    ASSERT_NE(monitor.GetOwnerStateText(0), nullptr);
    EXPECT_STREQ(monitor.GetOwnerStateText(0), "Switch on : Auto");

    PlainOwner plain;
    TKroMonitorSwitch other(1000, &plain, &word, SignalProcessAlarm);
    EXPECT_EQ(other.GetOwnerStateText(0), nullptr);
}

} // namespace
