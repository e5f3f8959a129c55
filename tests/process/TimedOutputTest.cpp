/*
 * Checks outputs that switch a relay by time: an additional program waits its delay after a
 * demand, runs its relay for a set time and then leaves it off, even if the demand goes on. Phases
 * enter and leave the actuator, and the tests count tick passes until the relay changes. Defaults,
 * saved keys, report lines and status updates are covered as well, and a separate test covers the
 * program dialogs created by a registered factory.
 */
#include "OutputFixture.h"
#include "process/TKroDosingPump.h"
#include "process/TKroOutputDelayed.h"
#include "process/TKroPermeateValve.h"
#include "process/TKroViewFactory.h"
#include "support/LineStream.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace {

class TimedOutputTest : public OutputFixture {
protected:
    // The additional program ("AP") on OUT3.
    TKroAdditionalProgram* Program(const std::string& keys = "")
    {
        // The extra keys come last, so a test names only the settings it changes; without them the
        // defaults of 10 s and 20 minutes apply.
        return Add(new TKroAdditionalProgram, 50, "<ttl>AP</ttl>\n<na>AP1</na>\n" + OnRelay(3) + keys);
    }
};

TEST_F(TimedOutputTest, KeysAndDefaults)
{
    TKroAdditionalProgram* program = Add(new TKroAdditionalProgram, 50, "");
    EXPECT_EQ(program->ReferenceControl->Number(), 2200u);
    EXPECT_EQ(program->GetActuator()->Number(), 2200u);
    EXPECT_EQ(program->GetConfigured(), 7);
    // The whole flag word is compared, so any further flag set by default would fail here.
    EXPECT_EQ(program->ElementFlags, ElementMarked) << "demands do not switch the relay";
    EXPECT_STREQ(program->GetDialogSection(), "[DialogAP]");
    EXPECT_EQ(program->ProgramDialogBase, 2940);
    const std::string saved = SavedText(*program);
    EXPECT_NE(saved.find("<wnp>2940</wnp>\n"), std::string::npos);
    EXPECT_NE(saved.find("</hwif>\n<rss_link>0</rss_link>\n<delay>10</delay>\n<time>20</time>\n<uni>1</uni>\n"
                         "</element>\n"),
        std::string::npos)
        << saved;

    // The plain delayed output has neither delay nor run time and counts in seconds; 10, 20 and
    // minutes are defaults of the additional program.
    TKroOutputDelayed plain(2103);
    EXPECT_STREQ(plain.GetDialogSection(), "[DUM]");
    EXPECT_EQ(plain.Delay, 0);
    EXPECT_EQ(plain.Time, 0);
    EXPECT_EQ(plain.TimeUnit, TimeUnitSeconds);
    EXPECT_EQ(TimeUnitTable[0].Key, 0u);
    EXPECT_STREQ(TimeUnitTable[0].Text, "s");
    EXPECT_EQ(TimeUnitTable[1].Key, 1u);
    EXPECT_STREQ(TimeUnitTable[1].Text, "m");
    EXPECT_EQ(TimeUnitTable[2].Key, OptionTableEnd);
}

// "delay" 10 s and "time" 20 minutes: the relay goes on in the 101st tick
// after the start and off after 20 x 600 further ticks; it stays off while the
// output is still demanded.
TEST_F(TimedOutputTest, AdditionalProgramWaitsItsDelayThenRunsItsTime)
{
    TKroAdditionalProgram* program = Program();
    Start();
    // The phases act on the actuator, while the flags are read from the program.
    TKroActuator& actuator = *program->GetActuator();
    Phase.Enter(actuator, 1);
    // Either of the two flags satisfies this check, whereas the check after the release requires
    // both to be clear.
    EXPECT_NE(program->ElementFlags & (uint32_t(ElementOn) | OutputRunning), 0u);
    Pass(false);
    EXPECT_EQ(Relay(3), 0) << "the demand does not switch the relay";
    // The delay takes 10 x 10 = 100 ticks and the relay follows in the next one. The limit of 200
    // leaves room for a late change to be seen as a wrong count.
    EXPECT_EQ(TicksToChange(3, 200), 101);
    EXPECT_EQ(Relay(3), 1);
    EXPECT_EQ(TicksToChange(3, 13000), 12000);
    EXPECT_EQ(Relay(3), 0);
    EXPECT_EQ(TicksToChange(3, 2000), -1) << "the run is over while the output stays on";
    EXPECT_NE(program->ElementFlags & (uint32_t(ElementOn) | OutputRunning), 0u);

    Phase.Leave(actuator);
    EXPECT_EQ(program->ElementFlags & (uint32_t(ElementOn) | OutputRunning), 0u);
    Phase.Enter(actuator, 1);
    EXPECT_EQ(TicksToChange(3, 200), 101) << "a new start times again";
}

// Seconds: "delay" 2 and "time" 3 switch on in the 21st tick and off in the
// 51st; touch passes and the demands of further phases change nothing.
TEST_F(TimedOutputTest, TimingCountsTicksOnlyAndOnlyFromTheFirstStart)
{
    TKroAdditionalProgram* program = Program("<delay>2</delay>\n<time>3</time>\n<uni>0</uni>\n");
    Start();
    TestPhase second;
    Phase.Enter(*program->GetActuator(), 1);
    // Fifteen ticks, each followed by a touch pass. If touch passes counted as well, the 20-tick
    // delay would be over within this loop.
    for (int tick = 1; tick <= 15; ++tick) {
        Pass();
        Pass(false);
    }
    second.Enter(*program->GetActuator(), 1);
    // 15 + 6 = 21 ticks since the first start, so the second phase has not restarted the delay.
    // The run of 3 s is then split into 10 ticks before the first phase leaves and 20 after it.
    EXPECT_EQ(TicksToChange(3, 100), 6);
    Passes(10);
    Phase.Leave(*program->GetActuator());
    EXPECT_EQ(Relay(3), 1) << "the other phase still holds it";
    EXPECT_EQ(TicksToChange(3, 100), 20);
}

// "time" 0 runs until the release; the release switches the relay off at
// once.
TEST_F(TimedOutputTest, WithoutRunTimeTheRelayStaysOnUntilTheRelease)
{
    TKroAdditionalProgram* program = Program("<delay>0</delay>\n<time>0</time>\n");
    Start();
    Phase.Enter(*program->GetActuator(), 1);
    EXPECT_EQ(TicksToChange(3, 10), 1);
    // Longer than the 12000 ticks of the default run time, so a "time" of 0 really means no limit
    // and does not fall back to the default.
    EXPECT_EQ(TicksToChange(3, 20000), -1);
    Phase.Leave(*program->GetActuator());
    // The flag drops with the release itself; the relay is read after a pass without a tick, which
    // shows that switching off needs no timing.
    EXPECT_EQ(program->ElementFlags & ElementOutputOn, 0u);
    Pass(false);
    EXPECT_EQ(Relay(3), 0);
}

TEST_F(TimedOutputTest, StatusUpdatesAnswerAStateChange)
{
    TKroAdditionalProgram* program = Program();
    Start();
    // Cleared first, because the start may leave a redraw pending. The first update answers a
    // state change without asking for a redraw; after OutputOn the update does both.
    program->ClearState(VsRedraw);
    EXPECT_EQ(program->UpdateStatus(), int(ElementStateChanged));
    EXPECT_FALSE(program->HasState(VsRedraw));
    program->OutputOn();
    EXPECT_EQ(program->UpdateStatus(), int(ElementStateChanged));
    EXPECT_TRUE(program->HasState(VsRedraw)) << "the relay's change is drawn";
}

TEST_F(TimedOutputTest, ReportLinesOfTheAdditionalProgram)
{
    struct Case {
        const char* Keys;
        const char* Time;
        const char* Unit;
    } cases[] = {
        { "", " Time               : 20 m", " Unity              : m" },
        { "<time>45</time>\n<uni>0</uni>\n", " Time               : 45 s", " Unity              : s" },
    };
    for (const Case& c : cases) {
        TKroAdditionalProgram* program = Program(c.Keys);
        Start();
        LineStream report;
        program->WriteReport(&report);
        // Stops the test before the lines are read by index. Six lines are common to any
        // additional program, and delay, time and unit make it nine.
        ASSERT_EQ(report.Lines.size(), 9u);
        EXPECT_EQ(report.Lines[2], "Add. program - AP1");
        EXPECT_EQ(report.Lines[5], " Hardware           : OUT3");
        EXPECT_EQ(report.Lines[6], " Delay              : 10 s");
        EXPECT_EQ(report.Lines[7], c.Time);
        EXPECT_EQ(report.Lines[8], c.Unit);
        // Empties the list so that the next round, and the unbound program after the loop, start
        // without the earlier output on OUT3.
        List.Clear();
    }
    TKroAdditionalProgram* unbound = Add(new TKroAdditionalProgram, 50, "<ttl>AP</ttl>\n");
    Start();
    LineStream report;
    unbound->WriteReport(&report);
    EXPECT_EQ(report.Lines.size(), 6u) << "the settings only while bound";
}

} // namespace

namespace {

// Program dialogs come from the dialog layer's factory: the timed outputs and
// the permeate valve have one, a plain relay output has none.
class ProgramDialogFactory : public TKroViewFactory {
public:
    // Registered for exactly as long as it lives. The test declares it before the elements, so it
    // is destroyed after them.
    ProgramDialogFactory() { RegisterViewFactory(this); }
    ~ProgramDialogFactory() override { RemoveViewFactory(this); }
    TKroView* CreateProgramDialog(TKroElement* element) override
    {
        // Records who asked, without owning the element. The new view belongs to the caller, which
        // the test holds in a unique_ptr.
        Asked.push_back(element);
        return new TKroView(TKroRect { 0, 0, 10, 10 });
    }
    std::vector<TKroElement*> Asked;
};

TEST(OutputProgramDialogs, TimedOutputsAndPermeateValvesOpenOne)
{
    ProgramDialogFactory factory;
    TKroAdditionalProgram program;
    TKroDosingPump pump;
    TKroPermeateValve valve(PermeateValveInverted);
    TKroCompRelayMonitor relay(2100);
    // The element type is spelled out because the three addresses have different pointer types,
    // from which no common list type could be deduced.
    for (TKroElement* element : std::initializer_list<TKroElement*> { &program, &pump, &valve }) {
        std::unique_ptr<TKroView> dialog(element->CreateProgramDialog());
        EXPECT_NE(dialog, nullptr);
        ASSERT_FALSE(factory.Asked.empty());
        EXPECT_EQ(factory.Asked.back(), element);
    }
    EXPECT_EQ(relay.CreateProgramDialog(), nullptr);
    // Still three requests, so the plain relay answered null by itself without asking the factory.
    EXPECT_EQ(factory.Asked.size(), 3u);
}

} // namespace
