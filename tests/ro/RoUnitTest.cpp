#include "RoUnitFixture.h"

#include "gui/TKroStaticText.h"
#include "gui/TKroStatusBar.h"
#include "process/TKroUnitInfo.h"

#include <cstring>

// Restore after a restart: NovRAM bytes 7 (run) and 100 (resume), "sup" and
// whether the rinse is enabled choose the state the unit resumes in.
TEST_F(RoUnitFixture, RestoreTable)
{
    struct Case {
        uint8_t Run;
        uint8_t Resume;
        int32_t Startup;
        bool RinseEnabled;
        int32_t Kind;
        uint8_t RunAfter;
        uint8_t ResumeAfter;
    };
    const Case cases[] = {
        { 0x55, 0x55, 0, false, ProcessKindStandby, 0x55, 0x55 },
        { 0x55, 0x55, 1, true, ProcessKindRinse, 0x55, 0x55 },
        { 0x55, 0x55, 1, false, ProcessKindStandby, 0x55, 0x55 },
        { 0x55, 0x55, 2, true, ProcessKindStandbyStop, 0x55, 0x55 },
        { 0x55, 0x55, 7, false, ProcessKindStandbyStop, 0x55, 0x55 },
        { 0x55, 0xAA, 0, false, ProcessKindStandbyStop, 0x55, 0xAA },
        // The first start of a device.
        { 0x00, 0x00, 0, false, ProcessKindStandbyStop, 0x55, 0xAA },
    };
    for (const Case& c : cases) {
        List.Clear();
        Unit = nullptr;
        SetResume(c.Run, c.Resume);
        Create();
        Unit->StartupMode = c.Startup;
        if (c.RinseEnabled)
            Unit->GetRinse()->SetPropBits(ProcessEnabled);
        Start();
        EXPECT_EQ(Kind(), c.Kind) << int(c.Run) << ' ' << int(c.Resume) << ' ' << c.Startup;
        EXPECT_EQ(Nov(NovRunMarker), c.RunAfter);
        EXPECT_EQ(Nov(NovResumeMarker), c.ResumeAfter);
    }
}

// The switched-off state's constructor "prop" holds nothing: the first pass
// leaves it for standby and marks the unit as switched on.
TEST_F(RoUnitFixture, SwitchedOffWithoutItsFlagsGoesToStandbyAndMarksResume)
{
    SetResume(0, 0);
    Start();
    ASSERT_EQ(Kind(), ProcessKindStandbyStop);
    Pass();
    EXPECT_EQ(Kind(), ProcessKindStandby);
    EXPECT_EQ(Nov(NovResumeMarker), 0x55);
}

TEST_F(RoUnitFixture, SwitchedOnStaysUntilLeaveCommand)
{
    SetResume(0, 0);
    Create();
    Unit->GetStandbyStop()->SetPropBits(ProcessEnabled);
    Start();
    Passes(5);
    EXPECT_EQ(Kind(), ProcessKindStandbyStop);
    EXPECT_EQ(Pass().NotifyValue, uint32_t(ProcessStatusSwitchedOff));
    Command(RoCmdLeaveStandbyStop);
    EXPECT_EQ(Kind(), ProcessKindStandby);
}

// The status is posted once after start-up and on every change.
TEST_F(RoUnitFixture, PostsStatusOnceAfterStartAndOnEveryChange)
{
    Start();
    Event.NotifyBits = 0;
    Pass();
    EXPECT_TRUE(Event.What & EvNotify);
    EXPECT_EQ(Event.NotifyBits, uint32_t(NotifyProcessStatus));
    EXPECT_EQ(Event.NotifyValue, uint32_t(ProcessStatusStandby));
    Pass();
    EXPECT_FALSE(Event.What & EvNotify);
    Tank->Low = 1;
    Pass();
    EXPECT_TRUE(Event.What & EvNotify);
    EXPECT_EQ(Event.NotifyValue, uint32_t(ProcessStatusProduction));
}

// A low tank starts production; a full tank shuts it down through its last
// phase, then standby (rinse not enabled). Phases of duration 0 are skipped.
TEST_F(RoUnitFixture, TankDrivesProductionThroughItsPhases)
{
    Create();
    for (TKroSubProcess* phase = Unit->GetProduction()->FirstPhase(); phase; phase = NextPhase(phase))
        if (phase->GetNumber() == 2)
            phase->Time = 0;
    Start();
    Tank->Low = 1;
    Pass();
    ASSERT_EQ(Kind(), ProcessKindProduction);
    EXPECT_EQ(Unit->GetCurrent()->GetCurrentPhase()->GetNumber(), 1);
    Passes(101);
    EXPECT_EQ(Unit->GetCurrent()->GetCurrentPhase()->GetNumber(), 3);
    Passes(101);
    EXPECT_EQ(Unit->GetCurrent()->GetCurrentPhase()->GetNumber(), 4);
    Tank->Low = 0;
    Tank->High = 1;
    Pass();
    EXPECT_EQ(Unit->GetCurrent()->GetCurrentPhase()->GetNumber(), 5);
    Passes(100);
    EXPECT_EQ(Kind(), ProcessKindProduction);
    Pass();
    EXPECT_EQ(Kind(), ProcessKindStandby);
}

// With the rinse enabled the finished production rinses, then standby.
TEST_F(RoUnitFixture, FinishedProductionRinsesWhenTheRinseIsOn)
{
    Create();
    Unit->GetRinse()->SetPropBits(ProcessEnabled);
    Start();
    Tank->Low = 1;
    Pass();
    Tank->Low = 0;
    Tank->High = 1;
    Pass();
    Passes(101);
    EXPECT_EQ(Kind(), ProcessKindRinse);
    Passes(10 * (10 + 10 + 300) + 3);
    EXPECT_EQ(Kind(), ProcessKindStandby);
}

// A stop while the tank asks enters manual-stop mode: no automatic start,
// the standby rinse is paused and the status bar shows the text; a start
// leaves it and production starts in the same pass.
TEST_F(RoUnitFixture, ManualStopAndStart)
{
    Start();
    Tank->Low = 1;
    Pass();
    ASSERT_EQ(Kind(), ProcessKindProduction);
    Command(RoCmdStopProduction);
    EXPECT_TRUE(Unit->GetUnitFlags() & UnitManualStop);
    EXPECT_FALSE(Unit->GetStandbyRinse()->Prop & ProcessActive);
    EXPECT_TRUE(Unit->GetStatusBar()->Contains(Unit->GetManualStopText()));
    EXPECT_EQ(Unit->GetCurrent()->GetCurrentPhase()->GetNumber(), 5);
    Passes(200);
    EXPECT_EQ(Kind(), ProcessKindStandby);
    EXPECT_EQ(Event.UnitCommand, 0u);
    Command(RoCmdStartProduction);
    EXPECT_FALSE(Unit->GetUnitFlags() & UnitManualStop);
    EXPECT_TRUE(Unit->GetStandbyRinse()->Prop & ProcessActive);
    EXPECT_FALSE(Unit->GetStatusBar()->Contains(Unit->GetManualStopText()));
    EXPECT_EQ(Kind(), ProcessKindProduction);
}

// A stop while the tank is full is no manual stop: the unit posts a stop
// every pass and stays in standby. A manual start runs production until a
// stop while the tank has no level input.
TEST_F(RoUnitFixture, StopWhileFullAndManualStartWithoutLevelInput)
{
    Start();
    Tank->High = 1;
    Command(RoCmdStopProduction);
    EXPECT_FALSE(Unit->GetUnitFlags() & UnitManualStop);
    Pass();
    EXPECT_EQ(Event.UnitCommand, Base + RoCmdStopProduction);
    EXPECT_EQ(Kind(), ProcessKindStandby);

    Tank->High = 0;
    Tank->Input = 0;
    Command(RoCmdStartProduction);
    EXPECT_EQ(Kind(), ProcessKindProduction);
    Passes(500);
    EXPECT_EQ(Kind(), ProcessKindProduction);
    EXPECT_EQ(Event.UnitCommand, Base + RoCmdStartProduction);
    Command(RoCmdStopProduction);
    EXPECT_EQ(Unit->GetCurrent()->GetCurrentPhase()->GetNumber(), 5);
}

// While the command source holds "to standby" every evaluation ends in
// standby; the installation's 0 releases it.
TEST_F(RoUnitFixture, HoldKeepsStandbyUntilReleased)
{
    Start();
    Event.UnitCommandSource = CmdConfirmToStandby;
    Tank->Low = 1;
    Command(RoCmdStartProduction);
    Passes(10);
    EXPECT_EQ(Kind(), ProcessKindStandby);
    Event.UnitCommandSource = 0;
    Pass();
    EXPECT_EQ(Kind(), ProcessKindProduction);
    Event.UnitCommandSource = CmdConfirmToStandby;
    Pass(Tick100Ms, RoCmdAnyUnit);
    EXPECT_EQ(Kind(), ProcessKindStandby);
}

// Within one pass a later rule replaces an earlier one: in production a
// rinse-now command and a process alarm together go to the alarm.
TEST_F(RoUnitFixture, LaterRuleWinsWithinAPass)
{
    Start();
    Tank->Low = 1;
    Pass();
    ASSERT_EQ(Kind(), ProcessKindProduction);
    Status->Condition = 1;
    Command(RoCmdRinseNow);
    EXPECT_EQ(Kind(), ProcessKindAlarm);
}

// The standby phases hold the regeneration input off, so the external
// regeneration reaches the unit only from a state whose phase the operator
// set to demand it: production, which it interrupts and resumes afterwards.
TEST_F(RoUnitFixture, RegenerationInterruptsProductionOnlyWhereDemanded)
{
    Start();
    Regeneration->Condition = 1;
    Passes(3);
    EXPECT_EQ(Kind(), ProcessKindStandby);
    Regeneration->Condition = 0;
    Regeneration->Monitor.ClearAlarm();
    for (TKroSubProcess* phase = Unit->GetProduction()->FirstPhase(); phase; phase = NextPhase(phase))
        ItemFor(phase, &Regeneration->Monitor)->SetStateBits(1);
    Tank->Low = 1;
    Pass();
    ASSERT_EQ(Kind(), ProcessKindProduction);
    Regeneration->Condition = 1;
    Pass();
    EXPECT_EQ(Kind(), ProcessKindRegeneration);
    EXPECT_EQ(Unit->GetRegeneration()->GetReturnProcess(), Unit->GetProduction());
    EXPECT_EQ(Pass().NotifyValue, uint32_t(ProcessStatusMaintenance));
    Regeneration->Condition = 0;
    Regeneration->Monitor.ClearAlarm();
    Pass();
    EXPECT_EQ(Kind(), ProcessKindProduction);
    EXPECT_EQ(Unit->GetCurrent()->GetCurrentPhase()->GetNumber(), 1);
}

// An alarm during production holds every output off and keeps the status
// switch armed; when it releases production starts again from its first
// phase. Changes into and out of the alarm keep the retry counts; a change
// between two running states resets them.
TEST_F(RoUnitFixture, AlarmDuringProductionAndRetryCounts)
{
    Start();
    Tank->Low = 1;
    Pass();
    ASSERT_EQ(Kind(), ProcessKindProduction);
    EXPECT_EQ(Pump->Resets, 1);
    EXPECT_TRUE(Status->Monitor.IsArmed());
    Passes(250);
    Status->Condition = 1;
    Pass();
    ASSERT_EQ(Kind(), ProcessKindAlarm);
    EXPECT_EQ(Unit->GetAlarm()->GetReturnProcess(), Unit->GetProduction());
    EXPECT_TRUE(Status->Monitor.IsArmed());
    EXPECT_FALSE(Valve->ElementFlags & ElementOn);
    Passes(20);
    EXPECT_EQ(Kind(), ProcessKindAlarm);
    Status->Condition = 0;
    Status->Monitor.ClearAlarm();
    Pass();
    Pass();
    EXPECT_EQ(Kind(), ProcessKindProduction);
    EXPECT_EQ(Unit->GetCurrent()->GetCurrentPhase()->GetNumber(), 1);
    EXPECT_EQ(Pump->Resets, 1);
}

// Maintenance has no regeneration rule and steps through its phases on
// command; after the last one it waits at its stop again. The operator arms
// the regeneration input in every maintenance phase, so its signal reaches
// the unit in each of them.
TEST_F(RoUnitFixture, MaintenanceIgnoresRegenerationAndStepsOnCommand)
{
    Start();
    for (TKroSubProcess* phase = Unit->GetMaintenance()->FirstPhase(); phase; phase = NextPhase(phase))
        ItemFor(phase, &Regeneration->Monitor)->SetStateBits(1);
    Command(RoCmdStartMaintenance);
    ASSERT_EQ(Kind(), ProcessKindMaintenance);
    Regeneration->Condition = 1;
    Passes(5);
    ASSERT_TRUE(Regeneration->Monitor.IsArmed());
    ASSERT_TRUE(Regeneration->Monitor.IsLatched());
    EXPECT_EQ(Kind(), ProcessKindMaintenance);
    TKroProcess* maintenance = Unit->GetCurrent();
    EXPECT_EQ(maintenance->GetCurrentPhase(), maintenance->FirstPhase());
    Command(RoCmdNextMaintenanceStep);
    EXPECT_EQ(maintenance->GetCurrentPhase()->Kind, PhaseKindTimed);
    EXPECT_TRUE(Regeneration->Monitor.IsArmed());
    Command(RoCmdNextMaintenanceStep);
    Command(RoCmdNextMaintenanceStep);
    TKroSubProcess* last = maintenance->GetCurrentPhase();
    Command(RoCmdNextMaintenanceStep);
    EXPECT_EQ(maintenance->GetCurrentPhase(), last);
    EXPECT_EQ(Kind(), ProcessKindMaintenance);
    Passes(101);
    EXPECT_EQ(maintenance->GetCurrentPhase(), maintenance->FirstPhase());
    EXPECT_EQ(Kind(), ProcessKindMaintenance);
    Command(RoCmdLeaveMaintenance);
    EXPECT_EQ(Kind(), ProcessKindStandby);
}

// The unit evaluates only on its triggers. In maintenance under a manual
// stop no command is posted, and nothing signals: the standby hold that
// arrives then waits for the next trigger, here a command for another unit.
// In standby the paused interval rinse never comes due.
TEST_F(RoUnitFixture, EvaluatesOnlyOnItsTriggers)
{
    Start();
    Command(RoCmdStartMaintenance);
    Tank->Low = 1;
    Pass();
    Command(RoCmdStopProduction);
    ASSERT_TRUE(Unit->GetUnitFlags() & UnitManualStop);
    ASSERT_EQ(Kind(), ProcessKindMaintenance);
    Event.UnitCommandSource = CmdConfirmToStandby;
    for (int i = 0; i < 20; ++i) {
        Pass();
        ASSERT_EQ(Event.UnitCommand, 0u);
        ASSERT_EQ(Kind(), ProcessKindMaintenance) << "pass " << i;
    }
    Pass(Tick100Ms, RoCmdAnyUnit);
    EXPECT_EQ(Kind(), ProcessKindStandby);
    Event.UnitCommandSource = 0;

    Unit->GetStandbyRinse()->SetPropBits(ProcessEnabled);
    *Unit->GetStandbyRinse()->GetIntervalLimit() = 1;
    Passes(30, Tick100Ms | TickSecond);
    EXPECT_EQ(Kind(), ProcessKindStandby);
    // The start leaves the manual stop; with the interval due the start
    // still wins, as the later rule.
    Command(RoCmdStartProduction);
    EXPECT_EQ(Kind(), ProcessKindProduction);
}

// A manual stop is not kept over a restart: the standby interval rinse it
// paused is active again, also when the settings were stored during the
// stop, and comes due after its interval.
TEST_F(RoUnitFixture, ARestartEndsTheManualStopAndItsPauseOfTheStandbyRinse)
{
    Start();
    Unit->GetStandbyRinse()->SetPropBits(ProcessEnabled);
    Tank->Low = 1;
    Pass();
    Command(RoCmdStopProduction);
    Passes(120);
    ASSERT_EQ(Kind(), ProcessKindStandby);
    const uint32_t storedProp = *Unit->GetStandbyRinse()->GetPropBits();
    ASSERT_EQ(storedProp & ProcessActive, 0u);

    Restart();
    SetResume(0x55, 0x55);
    Create();
    *Unit->GetStandbyRinse()->GetPropBits() = storedProp;
    Start();
    ASSERT_EQ(Kind(), ProcessKindStandby);
    EXPECT_FALSE(Unit->GetUnitFlags() & UnitManualStop);
    EXPECT_TRUE(Unit->GetStandbyRinse()->Prop & ProcessActive);
    EXPECT_FALSE(Unit->GetStatusBar()->Contains(Unit->GetManualStopText()));
    *Unit->GetStandbyRinse()->GetIntervalLimit() = 1;
    Passes(30, Tick100Ms | TickSecond);
    EXPECT_EQ(Kind(), ProcessKindRinseStandby);
}

// Production counts its seconds and the seconds since maintenance into
// battery-RAM cells and, every 300, into NovRAM; both survive a restart. A
// new cell is allocated only once, and start maintenance clears the
// maintenance counter.
TEST_F(RoUnitFixture, CountersSurviveARestart)
{
    TKroRoCounter::CellAllocated = false;
    Start();
    EXPECT_TRUE(TKroRoCounter::CellAllocated);
    const int32_t productionCell = Unit->GetProduction()->GetProductionPhase()->ServiceCell;
    const int32_t maintenanceCell = Unit->MaintenanceCell;
    EXPECT_NE(productionCell, NoCounterCell);
    EXPECT_NE(maintenanceCell, NoCounterCell);
    Tank->Low = 1;
    Pass();
    while (Unit->GetCurrent()->GetCurrentPhase()->GetNumber() != 4)
        Pass();
    Passes(305, Tick100Ms | TickSecond);
    uint32_t* production = nullptr;
    uint32_t* maintenance = nullptr;
    Unit->GetMaintenanceCounter(&production, &maintenance);
    EXPECT_EQ(*production, 305u);
    EXPECT_EQ(*maintenance, 305u);
    EXPECT_EQ(Nov32(NovProductionCounter), 300u);
    EXPECT_EQ(Nov32(NovMaintenanceCounter), 300u);

    TKroRoCounter::CellAllocated = false;
    Restart();
    Create();
    Unit->GetProduction()->GetProductionPhase()->ServiceCell = productionCell;
    Unit->MaintenanceCell = maintenanceCell;
    Start();
    EXPECT_FALSE(TKroRoCounter::CellAllocated);
    Unit->GetMaintenanceCounter(&production, &maintenance);
    EXPECT_EQ(*production, 305u);
    EXPECT_EQ(*maintenance, 305u);

    Command(RoCmdStartMaintenance);
    EXPECT_EQ(*maintenance, 0u);
    EXPECT_EQ(*production, 305u);
    EXPECT_EQ(Nov32(NovMaintenanceCounter), 0u);
}

// A stored cell number the store cannot hand out (a clock cell, or beyond
// the store) counts as none: a new cell starts from the NovRAM copy.
TEST_F(RoUnitFixture, UnusableCellNumberTakesANewCellFromTheNovRamCopy)
{
    const uint8_t copy[4] = { 0x39, 0x30, 0, 0 };
    WriteNovRamBlock(NovMaintenanceCounter, copy, 4);
    for (int32_t stored : { int32_t(FirstStoredClockCell), 600 }) {
        Restart();
        Create();
        Unit->MaintenanceCell = stored;
        TKroRoCounter::CellAllocated = false;
        Start();
        EXPECT_TRUE(TKroRoCounter::CellAllocated);
        EXPECT_NE(Unit->MaintenanceCell, stored);
        uint32_t* maintenance = nullptr;
        Unit->GetMaintenanceCounter(nullptr, &maintenance);
        EXPECT_EQ(*maintenance, 12345u) << stored;
    }
}

// Two counters never share a battery-RAM cell, whatever numbers the settings
// hold: each counts its own seconds into its own cell, and resetting one
// leaves the other.
TEST_F(RoUnitFixture, TheCountersNeverShareACell)
{
    struct Case {
        const char* Name;
        int32_t Service;
        int32_t Maintenance;
    };
    const Case cases[] = {
        { "maintenance 0, no production cell", NoCounterCell, 0 },
        { "production on a clock cell, maintenance 0", int32_t(FirstStoredClockCell), 0 },
        { "both the same", 9, 9 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Restart();
        Create();
        Unit->GetProduction()->GetProductionPhase()->ServiceCell = c.Service;
        Unit->MaintenanceCell = c.Maintenance;
        Start();
        const int32_t productionCell = Unit->GetProduction()->GetProductionPhase()->ServiceCell;
        const int32_t maintenanceCell = Unit->MaintenanceCell;
        EXPECT_NE(productionCell, maintenanceCell);
        auto cell = [this](int32_t number) {
            uint32_t value = 0;
            std::memcpy(&value, Ram + 4 * number, sizeof value);
            return value;
        };
        uint32_t* production = nullptr;
        uint32_t* maintenance = nullptr;
        Unit->GetMaintenanceCounter(&production, &maintenance);
        const uint32_t productionStart = *production;
        const uint32_t maintenanceStart = *maintenance;
        Tank->Low = 1;
        Pass();
        while (Unit->GetCurrent()->GetCurrentPhase()->GetNumber() != 4)
            Pass();
        Passes(10, Tick100Ms | TickSecond);
        EXPECT_EQ(*production, productionStart + 10);
        EXPECT_EQ(*maintenance, maintenanceStart + 10);
        EXPECT_EQ(cell(productionCell), productionStart + 10);
        EXPECT_EQ(cell(maintenanceCell), maintenanceStart + 10);

        Unit->ResetMaintenanceCounter(1);
        EXPECT_EQ(cell(maintenanceCell), 0u);
        EXPECT_EQ(cell(productionCell), productionStart + 10) << "the maintenance reset leaves production";
        Passes(10, Tick100Ms | TickSecond);
        Unit->ResetMaintenanceCounter(0);
        EXPECT_EQ(cell(productionCell), 0u);
        EXPECT_EQ(cell(maintenanceCell), 10u) << "the production reset leaves maintenance";
    }
}

// The installation's maintenance monitoring offers the maintenance state for
// programming, or withholds it.
TEST_F(RoUnitFixture, MaintenanceIsOfferedWhileEnabled)
{
    Start();
    EXPECT_EQ(Unit->GetMaintenance()->IsEnabled(), 0);
    Unit->EnableMaintenance(1);
    EXPECT_EQ(Unit->GetMaintenance()->IsEnabled(), 1);
    Unit->EnableMaintenance(0);
    EXPECT_EQ(Unit->GetMaintenance()->IsEnabled(), 0);
}

// The unit's information page shows the current process, from the start
// and after every change of process.
TEST_F(RoUnitFixture, TheInformationPageFollowsTheCurrentProcess)
{
    Start();
    Pass();
    ASSERT_NE(Unit->GetInfoPage(), nullptr);
    EXPECT_EQ(Unit->GetInfoPage()->GetSource(), Unit->GetCurrent());
    Tank->Low = 1;
    Pass();
    ASSERT_EQ(Kind(), ProcessKindProduction);
    EXPECT_EQ(Unit->GetInfoPage()->GetSource(), Unit->GetCurrent());
}

// While the unit is shown its information page brings the elements' status
// up to date once a second; a hidden unit leaves it.
TEST_F(RoUnitFixture, TheInformationPageUpdatesTheElementsOnceASecond)
{
    struct StatusCounter : TestElement {
        StatusCounter()
            : TestElement(0, "SC")
        {
        }
        int UpdateStatus() override { return ++Updates, 0; }
        int Updates = 0;
    };
    Start();
    ASSERT_TRUE(Unit->State & VsExposed);
    TKroElementList shown;
    auto* counter = new StatusCounter;
    shown.Insert(counter);
    Registry.RegElementList = &shown;
    Passes(9);
    EXPECT_EQ(counter->Updates, 0);
    Pass(Tick100Ms | TickSecond);
    EXPECT_EQ(counter->Updates, 1);
    Unit->Conceal();
    Pass(Tick100Ms | TickSecond);
    EXPECT_EQ(counter->Updates, 1);
    Registry.RegElementList = nullptr;
}

// The rules follow the state object: a settings file that gives standby
// another "id" does not give it another state's rules.
TEST_F(RoUnitFixture, RulesFollowTheStateNotItsStoredKind)
{
    Create();
    Unit->GetStandby()->Kind = ProcessKindProduction;
    Start();
    Pass();
    EXPECT_EQ(Unit->GetCurrent(), Unit->GetStandby());
    Tank->Low = 1;
    Pass();
    EXPECT_EQ(Unit->GetCurrent(), Unit->GetProduction());
}
