#include "RoUnitFixture.h"

#include <string>

namespace {

// The unit's fixture with a second process alarm, the switch B (1000, element
// 7), which the operator arms in every production phase, where the pump runs
// too. The status switch
// releases its latch when its input clears while it is armed.
class RoUnitAlarmTest : public RoUnitFixture {
protected:
    void CreateWithSecond()
    {
        Create();
        Second = new TestWatchKind(1000, SignalProcessAlarm, "B");
        List.Insert(Second);
        Second->SetNumber(7);
        Status->Monitor.ProgramFlags |= ProgramAutoReset;
    }
    void StartWithSecond(const std::string& unitSettings = "")
    {
        CreateWithSecond();
        Start(unitSettings);
        if (!unitSettings.empty())
            return;
        for (TKroSubProcess* phase = Unit->GetProduction()->FirstPhase(); phase; phase = NextPhase(phase)) {
            ItemFor(phase, &Second->Monitor)->SetStateBits(1);
            ItemFor(phase, &Pump->Actuator)->SetStateBits(1);
        }
    }
    // A new unit over the same memories from the settings it saved, resuming
    // in standby.
    void RestartFrom(const std::string& unitSettings)
    {
        Restart();
        StartWithSecond(unitSettings);
    }
    // From standby into the first production phase.
    void Produce()
    {
        Tank->High = 0;
        Tank->Low = 1;
        Pass();
        ASSERT_EQ(Kind(), ProcessKindProduction);
    }
    static bool Demanded(TestWatchKind* watch) { return watch->Monitor.ControlState & ControlDemanded; }

    TestWatchKind* Second = nullptr;
};

// The alarm keeps the monitor that raised it armed for as long as it lasts,
// but that mark never reaches the stored settings: neither a save during the
// alarm nor an alarm that a later rule overrode in its pass (the shut-down's
// end) changes the alarm state's stored bytes. After a restart from what was
// saved, an alarm of the other monitor arms that monitor alone.
TEST_F(RoUnitAlarmTest, TheAlarmMarkNeverReachesTheSettings)
{
    enum class Way { SavedDuringTheAlarm, OverriddenByThePhaseEnd };
    for (Way way : { Way::SavedDuringTheAlarm, Way::OverriddenByThePhaseEnd }) {
        SCOPED_TRACE(way == Way::SavedDuringTheAlarm ? "saved during the alarm" : "overridden by the phase end");
        Restart();
        StartWithSecond();
        const std::string alarmBytes = SavedText(*Unit->GetAlarm());
        Produce();
        std::string saved;
        if (way == Way::SavedDuringTheAlarm) {
            Passes(30);
            Status->Condition = 1;
            Pass();
            ASSERT_EQ(Kind(), ProcessKindAlarm);
            ASSERT_TRUE(Demanded(Status)) << "the alarm keeps its monitor armed";
            saved = SavedText(*Unit);
        } else {
            Tank->Low = 0;
            Tank->High = 1;
            Pass();
            ASSERT_EQ(Unit->GetCurrent()->GetCurrentPhase(), NextPhase(NextPhase(NextPhase(NextPhase(
                                                                  Unit->GetProduction()->FirstPhase())))));
            Passes(100);
            Status->Condition = 1;
            Pass();
            ASSERT_EQ(Kind(), ProcessKindStandby) << "the finished production wins over the alarm";
            Status->Condition = 0;
            Status->Monitor.ClearAlarm();
            saved = SavedText(*Unit);
        }
        EXPECT_EQ(SavedText(*Unit->GetAlarm()), alarmBytes);

        RestartFrom(saved);
        EXPECT_EQ(SavedText(*Unit->GetAlarm()), alarmBytes);
        Produce();
        Second->Condition = 1;
        Pass();
        ASSERT_EQ(Kind(), ProcessKindAlarm);
        EXPECT_TRUE(Demanded(Second));
        EXPECT_FALSE(Demanded(Status)) << "the earlier alarm's monitor is not armed";
        Second->Condition = 0;
        Second->Monitor.ClearAlarm();
        Pass();
        EXPECT_EQ(Kind(), ProcessKindProduction) << "the alarm ends with its own cause";
    }
}

// The status switch latches one pass before, in, or one pass after the pass
// in which the first production phase hands over to the second. Each time the
// alarm marks the switch, holds it armed while its input stays, holds every
// output off, and ends in the pass after the input cleared.
TEST_F(RoUnitAlarmTest, AnAlarmAtAPhaseEndKeepsItsMonitorArmed)
{
    for (int offset : { -1, 0, 1 }) {
        SCOPED_TRACE(offset);
        Restart();
        StartWithSecond();
        Produce();
        TKroSubProcess* first = Unit->GetProduction()->FirstPhase();
        // A ten-second phase hands over in its 101st pass.
        Passes(100 + offset);
        ASSERT_EQ(Unit->GetCurrent()->GetCurrentPhase(), offset <= 0 ? first : NextPhase(first));
        ASSERT_TRUE(Pump->ElementFlags & ElementOn);
        Status->Condition = 1;
        Pass();
        ASSERT_EQ(Kind(), ProcessKindAlarm);
        EXPECT_EQ(Unit->GetAlarm()->GetReturnProcess(), Unit->GetProduction());
        for (int i = 0; i < 50; ++i) {
            Pass();
            if (Kind() != ProcessKindAlarm || !Status->Monitor.IsArmed()) {
                ADD_FAILURE() << "the alarm or its monitor's arming ended in pass " << i << " while the input stays";
                break;
            }
        }
        EXPECT_FALSE(Pump->ElementFlags & ElementOn);
        Status->Condition = 0;
        Pass();
        EXPECT_EQ(Kind(), ProcessKindProduction);
        EXPECT_FALSE(Status->Monitor.IsLatched());
    }
}

} // namespace
