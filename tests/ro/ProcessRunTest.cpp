/*
 * Drives processes through their phases pass by pass and checks when a phase changes, when the
 * process ends and which state bits remain. A test usually adds a process to the unit, runs Build
 * and then selects the process, which stops the former one and enters the new one. Each pass puts
 * its tick bits on the shared event and hands it through the unit to the current process, so an
 * unselected process does not advance.
 */
#include "ProcessFixture.h"

#include <string>
#include <utility>
#include <vector>

namespace {

constexpr uint32_t NoCodes[] = { PhaseListEnd };

struct Timing {
    int32_t Time;
    // 0 means seconds; the other values used in these tests (1, 2 and 7) give minutes.
    int32_t Unit;
};

class ProcessRunTest : public ProcessFixture {
protected:
    // A process of timed phases numbered from 1.
    TKroProcess* TimedProcess(const std::vector<Timing>& timings)
    {
        TKroProcess* process = AddProcess(NewProcess());
        int32_t number = 1;
        for (const Timing& timing : timings)
            process->AddPhase(new TKroSubProcessTime(
                number++, PhaseNameNumbered, timing.Time, timing.Unit, &Unit->Activator, NoCodes, NoCodes));
        return process;
    }

    // Runs the selected process until it is finished: for every phase, its
    // number and the passes it was the current phase in.
    std::vector<std::pair<int, int>> RunToEnd(TKroProcess* process, int limit)
    {
        std::vector<std::pair<int, int>> runs;
        // The phase number is read before the pass, so a pass counts for the phase it begins in
        // and a phase skipped during a pass never appears. The process must have been entered,
        // because a current phase is needed here. The limit ends the loop should the process not
        // finish.
        for (int pass = 0; pass < limit && !process->IsFinished(); ++pass) {
            const int number = process->GetCurrentPhase()->GetNumber();
            if (runs.empty() || runs.back().first != number)
                runs.emplace_back(number, 0);
            ++runs.back().second;
            Pass();
        }
        return runs;
    }
};

TEST_F(ProcessRunTest, ATimedPhaseLastsTenPassesASecondAndOneMore)
{
    struct Case {
        std::vector<Timing> Timings;
        std::vector<std::pair<int, int>> Runs;
    };
    // Ten seconds are 100 ticks, and the phase is left in the pass after them, hence 101; a minute
    // is 600 ticks, hence 601. Phases of no time get no pass of their own, whether first, in the
    // middle or last: 3 s, 0 and 1 s give 31 and 11 passes for phases 1 and 3.
    const Case cases[] = {
        { { { 10, 0 }, { 2, 0 }, { 1, 0 } }, { { 1, 101 }, { 2, 21 }, { 3, 11 } } },
        { { { 3, 0 }, { 0, 0 }, { 1, 0 } }, { { 1, 31 }, { 3, 11 } } },
        { { { 0, 0 }, { 0, 0 }, { 3, 0 } }, { { 3, 31 } } },
        { { { 1, 0 }, { 0, 0 } }, { { 1, 11 } } },
        { { { 1, 1 } }, { { 1, 601 } } },
        { { { 1, 2 } }, { { 1, 601 } } },
    };
    for (const Case& c : cases) {
        TKroProcess* process = TimedProcess(c.Timings);
        Build();
        Unit->Select(process);
        EXPECT_EQ(RunToEnd(process, 5000), c.Runs) << "phases " << c.Timings.size();
        EXPECT_TRUE(process->IsFinished());
        EXPECT_TRUE(process->IsDone());
        EXPECT_EQ(process->ProcessState, ProcessFinished);
        // The Build of the next case walks the unit's children, so the process is taken out before
        // it is deleted.
        Unit->RemoveChild(process);
        delete process;
    }
}

TEST_F(ProcessRunTest, AFinishedProcessKeepsItsLastPhase)
{
    TKroProcess* process = TimedProcess({ { 1, 0 }, { 1, 0 }, { 0, 0 } });
    Build();
    Unit->Select(process);
    // Each one-second phase takes 11 passes, so the 22nd leaves phase 2, skips phase 3 and
    // finishes the process.
    Passes(22);
    ASSERT_TRUE(process->IsFinished());
    EXPECT_EQ(process->GetCurrentPhase()->GetNumber(), 3) << "the last phase, skipped";
    Passes(5);
    EXPECT_TRUE(process->IsFinished());
    EXPECT_EQ(process->GetCurrentPhase()->GetNumber(), 3);
}

TEST_F(ProcessRunTest, AProcessOfPhasesWithoutTimeIsFinishedWhenStarted)
{
    TKroProcess* process = TimedProcess({ { 0, 0 }, { 0, 1 } });
    Build();
    // Cleared first, so that a start bit found afterwards could only come from this selection.
    Event.What = 0;
    Unit->Select(process);
    EXPECT_TRUE(process->IsFinished());
    EXPECT_EQ(process->GetCurrentPhase()->GetNumber(), 2);
    EXPECT_EQ(process->GetPhaseFlags(), 0u) << "no phase was entered";
    EXPECT_FALSE(Event.What & EvPhaseStarted);
}

TEST_F(ProcessRunTest, AnUntimedPhaseRunsUntilItsProcessLeavesIt)
{
    TKroProcess* process = AddProcess(NewProcess());
    process->AddPhase(new TKroSubProcess(1, PhaseNameNumbered, &Unit->Activator, NoCodes, NoCodes));
    process->AddPhase(new TKroSubProcessTime(2, PhaseNameNumbered, 1, 0, &Unit->Activator, NoCodes, NoCodes));
    Build();
    Unit->Select(process);
    EXPECT_EQ(process->FirstPhase()->GetDuration(), uint32_t(PhaseUntimed));
    // However many ticks arrive, the one-second phase behind is not reached, as the untimed phase
    // has no end of its own.
    Passes(1000);
    EXPECT_EQ(process->GetCurrentPhase(), process->FirstPhase());
    EXPECT_FALSE(process->IsDone());
}

TEST_F(ProcessRunTest, DurationsCountTicksOfTheUnit)
{
    struct Case {
        int32_t Time;
        int32_t Unit;
        uint32_t Ticks;
    };
    // Seconds are multiplied by 10 and minutes by 600, so 5 minutes are 3000 ticks. A time of -1
    // is not multiplied: it gives the all-ones value rather than -600.
    const Case cases[] = { { 10, 0, 100 }, { 0, 0, 0 }, { 5, 1, 3000 }, { 5, 7, 3000 }, { -1, 1, 0xFFFFFFFF } };
    for (const Case& c : cases) {
        TKroSubProcessTime phase(1, PhaseNameNumbered, c.Time, c.Unit, &Unit->Activator, NoCodes, NoCodes);
        EXPECT_EQ(phase.GetDuration(), c.Ticks) << c.Time << " " << c.Unit;
        EXPECT_EQ(phase.Kind, PhaseKindTimed);
    }
}

TEST_F(ProcessRunTest, OnlyTheHundredMillisecondTickCounts)
{
    TKroProcess* process = TimedProcess({ { 1, 0 }, { 1, 0 } });
    Build();
    Unit->Select(process);
    // These passes reach the process but leave Counter at 0. The ten after them bring it up to the
    // duration of 10, and the phase changes in the eleventh.
    Passes(50, 0);
    Passes(50, TickSecond);
    EXPECT_EQ(static_cast<TKroSubProcessTime*>(process->GetCurrentPhase())->Counter, 0u);
    Passes(10);
    EXPECT_EQ(process->GetCurrentPhase()->GetNumber(), 1);
    Pass();
    EXPECT_EQ(process->GetCurrentPhase()->GetNumber(), 2);
}

TEST_F(ProcessRunTest, StopLeavesNoCurrentPhaseAndStartBeginsAgain)
{
    TKroProcess* process = TimedProcess({ { 1, 0 }, { 1, 0 } });
    Build();
    Unit->Select(process);
    // Eleven passes use up phase 1 and four more fall into phase 2, so the restart below has to
    // return to the first phase and clear a counter that has already run.
    Passes(15);
    process->Stop();
    EXPECT_EQ(process->GetCurrentPhase(), nullptr);
    EXPECT_EQ(process->ProcessState, ProcessStopped);
    EXPECT_EQ(process->GetPhaseFlags(), 0u);
    EXPECT_EQ(process->GetAlarmElement(), nullptr);
    EXPECT_FALSE(process->IsFinished());
    // The process is still the unit's current one, so the events do reach it and have to be
    // ignored.
    Passes(30);
    EXPECT_EQ(process->ProcessState, ProcessStopped) << "a stopped process does not run";

    process->Enter();
    EXPECT_EQ(process->ProcessState, 0u);
    EXPECT_EQ(process->GetCurrentPhase(), process->FirstPhase());
    EXPECT_EQ(static_cast<TKroSubProcessTime*>(process->GetCurrentPhase())->Counter, 0u);
}

// A process shut down for its interval ends as due, not only finished.
TEST_F(ProcessRunTest, AnIntervalShutDownEndsDue)
{
    TKroProcess* process = TimedProcess({ { 1, 0 }, { 1, 0 } });
    Build();
    Unit->Select(process);
    process->ProcessState |= ProcessIntervalShutDown;
    // The two phases need 22 passes. After 21 the interval mark still stands alone, and the last
    // pass adds the finished and due bits to it.
    Passes(21);
    EXPECT_EQ(process->ProcessState, ProcessIntervalShutDown);
    Pass();
    EXPECT_EQ(process->ProcessState, ProcessFinished | ProcessIntervalShutDown | ProcessDue);

    TKroProcess* skipped = TimedProcess({ { 0, 0 } });
    skipped->Enter();
    EXPECT_EQ(skipped->ProcessState, ProcessFinished);
    skipped->ProcessState = ProcessIntervalShutDown;
    // Entering the phase again repeats the skip with the interval mark already set, which shows
    // that a process ending without any pass becomes due as well.
    skipped->EnterCurrentPhase();
    EXPECT_EQ(skipped->ProcessState, ProcessFinished | ProcessIntervalShutDown | ProcessDue);
}

// A kind draws its status line in every pass with the 100 ms tick while it
// has a current phase; its phases are initialised with it.
TEST_F(ProcessRunTest, TheProcessDrawsOnTheTickAndInitialisesItsPhases)
{
    struct CountingPhase : TKroSubProcess {
        using TKroSubProcess::TKroSubProcess;
        void Init() override { ++Inits; }
        int Inits = 0;
    };
    struct CountingProcess : TKroProcess {
        CountingProcess()
            : TKroProcess("[Rinse]", 3, TKroRect { 0, 20, 800, 40 }, nullptr, 5200)
        {
        }
        void Draw() override { ++Draws; }
        int Draws = 0;
    };
    auto* process = static_cast<CountingProcess*>(AddProcess(new CountingProcess));
    // Both phases are untimed, so the process keeps its current phase throughout the counted
    // passes.
    const std::vector<CountingPhase*> phases { new CountingPhase(1, PhaseNameNumbered, &Unit->Activator, NoCodes, NoCodes),
        new CountingPhase(2, PhaseNameNumbered, &Unit->Activator, NoCodes, NoCodes) };
    for (CountingPhase* phase : phases)
        process->AddPhase(phase);
    process->Initialise();
    for (CountingPhase* phase : phases)
        EXPECT_EQ(phase->Inits, 1);

    // AddProcess leaves the unit without a current process, so these passes are not handed on.
    Passes(3);
    EXPECT_EQ(process->Draws, 0) << "not started";
    Unit->Select(process);
    Passes(3);
    Passes(2, TickSecond);
    Passes(2, 0);
    // Of the seven passes after the selection, three carried the 100 ms tick.
    EXPECT_EQ(process->Draws, 3);
}

TEST_F(ProcessRunTest, PropBitsAndCommandBase)
{
    TKroProcess* process = AddProcess(NewProcess(4, 5300));
    process->AddPhase(new TKroSubProcess(1, PhaseNameNumbered, &Unit->Activator, NoCodes, NoCodes));
    // The first phase takes the dialog base of the process itself as its id.
    EXPECT_EQ(process->FirstPhase()->DialogId, 5300);
    EXPECT_EQ(process->GetKind(), 4);
    EXPECT_EQ(*process->GetPropBits(), ProcessActive);
    EXPECT_FALSE(process->IsEnabledAndActive());
    // Bits are added to those already set: ProcessActive was there from the start, so enabling
    // completes the pair. Deactivate and ClearPropBits likewise take out their own bit and leave
    // the others.
    process->SetPropBits(ProcessEnabled | ProcessKindFlag);
    EXPECT_TRUE(process->IsEnabledAndActive());
    process->Deactivate();
    EXPECT_EQ(process->Prop, ProcessEnabled | ProcessKindFlag);
    EXPECT_FALSE(process->IsEnabledAndActive());
    process->Activate();
    process->ClearPropBits(ProcessKindFlag);
    EXPECT_EQ(process->Prop, ProcessEnabled | ProcessActive);
    EXPECT_EQ(process->IsEnabled(), 1);
    EXPECT_EQ(process->GetIntervalLimit(), nullptr);
    EXPECT_EQ(process->GetIntervalUnit(), nullptr);
    TKroUnitProcess* asked = process;
    // Set through the base type, so the value has to arrive where the process itself reads it.
    asked->SetCommandBase(60);
    EXPECT_EQ(process->GetCommandBase(), 60u);
}

} // namespace
