#include "ProcessFixture.h"

namespace {

constexpr uint32_t NoCodes[] = { PhaseListEnd };
constexpr uint32_t ArmBoth[] = { 1000, 1003, PhaseListEnd };
constexpr uint32_t ArmFirst[] = { 1000, PhaseListEnd };
constexpr uint32_t ArmAll[] = { 1000, 1008, 1003, PhaseListEnd };

// Three latching switch monitors, two process alarms (1000, 1003) and the
// external regeneration (1008, mask 64), and a process whose first phase
// arms the two alarms, the second only 1000, the untimed third all three.
class AlarmWalkTest : public ProcessFixture {
protected:
    AlarmWalkTest()
    {
        Process->AddPhase(new TKroSubProcessTime(1, PhaseNameNumbered, 1, 0, &Unit->Activator, ArmBoth, NoCodes));
        Process->AddPhase(new TKroSubProcessTime(2, PhaseNameNumbered, 1, 0, &Unit->Activator, ArmFirst, NoCodes));
        Process->AddPhase(new TKroSubProcess(3, PhaseNameNumbered, &Unit->Activator, ArmAll, NoCodes));
    }
    void SetUp() override
    {
        ProcessFixture::SetUp();
        Build();
        Unit->Select(Process);
    }
    // Into the phase with the given number, every monitor's condition clear.
    void RunInto(int number)
    {
        while (Process->GetCurrentPhase()->GetNumber() != number)
            Pass();
    }

    TestWatchKind* First = Add(new TestWatchKind(1000, SignalProcessAlarm, "1"));
    TestWatchKind* Regeneration = Add(new TestWatchKind(1008, SignalExternalRegeneration, "R"));
    TestWatchKind* Second = Add(new TestWatchKind(1003, SignalProcessAlarm, "2"));
    TKroProcess* Process = AddProcess(NewProcess());
};

TEST_F(AlarmWalkTest, AnArmedLatchedMonitorSignalsTheProcessAlarm)
{
    EXPECT_EQ(Pass().SignalWord, 0u);
    Second->Condition = 1;
    Pass();
    EXPECT_EQ(Event.SignalWord, uint32_t(SignalProcessAlarm));
    EXPECT_TRUE(Event.What & EvAlarmSignal);
    EXPECT_EQ(Process->GetAlarmElement(), &Second->Monitor);

    Second->Condition = 0;
    Pass();
    EXPECT_EQ(Event.SignalWord, uint32_t(SignalProcessAlarm)) << "the latch holds";
    Second->Monitor.ClearAlarm();
    Pass();
    EXPECT_EQ(Event.SignalWord, 0u);
    EXPECT_EQ(Process->GetAlarmElement(), nullptr) << "forgotten in the next pass";
}

// A monitor that latched in an earlier phase is not armed by the current one
// and never reaches the unit.
TEST_F(AlarmWalkTest, AMonitorTheCurrentPhaseDidNotArmDoesNotSignal)
{
    Second->Condition = 1;
    Pass();
    ASSERT_TRUE(Second->Monitor.IsLatched());
    RunInto(2);
    EXPECT_FALSE(Second->Monitor.ControlState & ControlDemanded);
    EXPECT_TRUE(Second->Monitor.IsLatched());
    Pass();
    EXPECT_EQ(Event.SignalWord, 0u);
    EXPECT_EQ(Process->GetAlarmElement(), nullptr);

    RunInto(3);
    Pass();
    EXPECT_EQ(Event.SignalWord, uint32_t(SignalProcessAlarm)) << "armed again";
}

TEST_F(AlarmWalkTest, AMonitorArmedByAChosenStateSignals)
{
    RunInto(2);
    ItemFor(Process->GetCurrentPhase(), &Second->Monitor)->State = 1;
    Unit->Select(Process);
    RunInto(2);
    Second->Condition = 1;
    Pass();
    EXPECT_EQ(Event.SignalWord, uint32_t(SignalProcessAlarm));
    EXPECT_EQ(Process->GetAlarmElement(), &Second->Monitor);
}

// The walk stops after the first item that leaves a signal: the monitors
// later in the list do not add theirs.
TEST_F(AlarmWalkTest, TheWalkStopsAtTheFirstSignal)
{
    struct Case {
        bool First;
        bool Regeneration;
        bool Second;
        uint32_t Signal;
        bool AlarmOfFirst;
        bool AlarmOfSecond;
    };
    const Case cases[] = {
        { true, false, true, SignalProcessAlarm, true, false },
        { true, true, true, SignalProcessAlarm, true, false },
        { false, true, true, SignalExternalRegeneration, false, false },
        { false, true, false, SignalExternalRegeneration, false, false },
        { false, false, true, SignalProcessAlarm, false, true },
    };
    for (const Case& c : cases) {
        Unit->Select(Process);
        RunInto(3);
        First->Condition = c.First;
        Regeneration->Condition = c.Regeneration;
        Second->Condition = c.Second;
        Pass();
        EXPECT_EQ(Event.SignalWord, c.Signal) << c.First << c.Regeneration << c.Second;
        EXPECT_EQ(Process->GetAlarmElement() == &First->Monitor, c.AlarmOfFirst);
        EXPECT_EQ(Process->GetAlarmElement() == &Second->Monitor, c.AlarmOfSecond);
        for (TestWatchKind* watch : { First, Regeneration, Second }) {
            watch->Condition = 0;
            watch->Monitor.ClearAlarm();
        }
    }
}

// A served reset request leaves its own signal, which ends the walk without
// an alarm element.
TEST_F(AlarmWalkTest, AServedResetEndsTheWalk)
{
    RunInto(3);
    Second->Condition = 1;
    Second->Monitor.RequestReset();
    First->Monitor.RequestReset();
    Pass();
    EXPECT_EQ(Event.SignalWord, SignalResetServed);
    EXPECT_EQ(Process->GetAlarmElement(), nullptr);
    EXPECT_EQ(Second->Monitor.MonitorState & MonitorResetRequested, MonitorResetRequested) << "not reached";
}

} // namespace
