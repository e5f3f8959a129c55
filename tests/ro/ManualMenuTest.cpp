/*
 * Checks which manual commands the RO unit offers in a given process state and what choosing one
 * of them does. A test brings the unit into a state and calls Offered, which has the unit build a
 * menu and reads its rows back as text and command offset. Choose then sends a command through
 * that menu and, if the menu posts a unit command, runs one pass of the unit with it. Menu holds
 * the last menu built, so Choose needs an earlier Open or Offered. Commands are written as offsets
 * from the fixture's Base, while the events carry the sum.
 */
#include "RoUnitFixture.h"
#include "gui/RecordingScreen.h"

#include "core/CommandCodes.h"
#include "core/DefaultLanguageTable.h"
#include "core/TKroFileLanguage.h"
#include "gui/TKroScroller.h"
#include "ro/TKroMenuManual.h"
#include "service/DSecurityCodes.h"
#include "support/TestDataRoot.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Entries = std::vector<std::pair<std::string, uint32_t>>;

// The RO unit of the fixture with the built-in texts, a screen, the
// security record and, on request, a raw-water tank.
class ManualMenuTest : public RoUnitFixture {
protected:
    TestDataRoot Root;
    ScreenInRegistry Screen;
    // The registry only borrows this record's address, so TearDown has to clear the registry
    // pointer before the fixture goes.
    DSecurityCodes Codes { 0, 1234 };
    // Null means that no raw-water tank was added; the standby table test branches on this.
    TestLevelTank* RawWater = nullptr;
    // Owns the menu, because CreateManualMenu leaves it to the caller. The next Open replaces it,
    // so a pointer from an earlier Open must not be used after that.
    std::unique_ptr<TKroView> Menu;

    void SetUp() override
    {
        // The registry holds a plain pointer to this object, and TearDown deletes it.
        Registry.RegLanguageFile = new TKroFileLanguage("c_none.lan", "QTX", "1000", DefaultLanguageTable);
        Registry.RegLanguageFile->Load();
        Registry.RegSecurityCodes = &Codes;
    }
    void TearDown() override
    {
        // The menu goes first, while the registry still holds the language table and the security
        // record it was built with.
        Menu.reset();
        Registry.RegSecurityCodes = nullptr;
        delete Registry.RegLanguageFile;
        Registry.RegLanguageFile = nullptr;
    }

    void AddRawWaterTank()
    {
        Create();
        RawWater = new TestLevelTank;
        RawWater->ElementId = 84;
        List.Insert(RawWater);
        // The unit finds its raw-water tank by number. The number is set after the insertion, so 7
        // is what the tank carries when the link below names 7.
        RawWater->SetNumber(7);
        Unit->RawWaterTankLink = 7;
    }
    // The manual menu that "Manual control" opens now.
    TKroMenuManual* Open()
    {
        // The new menu is built before the old one is destroyed. The result of the cast is null if
        // the unit gives no menu, and EntriesOf dereferences it, so Offered is meant for states
        // that have one.
        Menu.reset(Unit->CreateManualMenu());
        return dynamic_cast<TKroMenuManual*>(Menu.get());
    }
    // Each entry's text and the offset of the command it posts.
    Entries EntriesOf(TKroMenuManual* menu) const
    {
        Entries entries;
        for (TKroView* row = menu->Client->First; row; row = row->Next) {
            auto* item = static_cast<TKroMenuItem*>(row);
            // Subtracting Base gives numbers that compare directly with the RoCmd constants,
            // wherever the unit's command range begins.
            entries.emplace_back(item->Text, item->Command - Base);
        }
        return entries;
    }
    Entries Offered() { return EntriesOf(Open()); }
    // An entry's command (or any command) through the open menu: what it
    // leaves in the event. The unit takes it in the same pass.
    TKroEvent& Choose(uint32_t command, bool deliver = true)
    {
        Event.What = EvCommand;
        Event.Command = command;
        // Cleared first, so a non-zero value after HandleEvent can only come from the menu.
        Event.UnitCommand = 0;
        Menu->HandleEvent(Event);
        if (deliver && Event.UnitCommand) {
            // The pass of the unit works on the same Event. What the menu left is saved before it
            // and put back after it, so the caller can check both the menu's answer and the unit's
            // new state.
            const uint32_t posted = Event.UnitCommand;
            const uint32_t left = Event.Command;
            Pass(Tick100Ms, posted);
            Event.UnitCommand = posted;
            Event.Command = left;
        }
        return Event;
    }
    void ToProduction()
    {
        Tank->Low = 1;
        Pass();
        // A failing ASSERT in a helper ends only the helper; the calling test goes on.
        ASSERT_EQ(Kind(), ProcessKindProduction);
    }
    // A stop while the tank asks for water, then the shut-down to standby.
    void ToManualStop()
    {
        ToProduction();
        Command(RoCmdStopProduction);
        // Enough passes for the shut-down to end. The tank's Low is still 1 afterwards, yet the
        // unit stays in standby, with UnitManualStop recording that the stop came by hand.
        Passes(200);
        ASSERT_EQ(Kind(), ProcessKindStandby);
        ASSERT_TRUE(Unit->GetUnitFlags() & UnitManualStop);
    }
};

// Expected entries in the form that Offered returns. The order within a list counts too, because
// vectors compare element by element.
const std::pair<std::string, uint32_t> StartInstallation { "Start installation", RoCmdStartProduction };
const std::pair<std::string, uint32_t> StopInstallation { "Stop installation", RoCmdStopProduction };
const std::pair<std::string, uint32_t> StartRinse { "Start rinse", RoCmdRinseNow };
const std::pair<std::string, uint32_t> EnterMaintenance { "Enter maintenance", RoCmdMaintenanceMenu };

TEST_F(ManualMenuTest, EveryMenuIsANumberedMenuInTheMenuRectangle)
{
    Start();
    TKroMenuManual* menu = Open();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->WindowNumber, 100u);
    EXPECT_STREQ(menu->Title, "Manual control");
    EXPECT_EQ(menu->Bounds(), (TKroRect { 205, 30, 397, 452 }));
    EXPECT_EQ(menu->GetCommandBase(), Base);
}

TEST_F(ManualMenuTest, StandbyOffersWhatTheMomentAllows)
{
    // The rows vary three separate conditions. The start needs a tank that is not full or a manual
    // stop, and raw water that is not low. The rinse needs its process enabled and no manual stop:
    // "rinse on, manual stop" offers only the start. Maintenance needs to be enabled and not
    // locked. With all three met, as in "all", the order is start, rinse, maintenance.
    const struct {
        const char* Name;
        bool ManualStop;
        int TankHigh;
        int RawWater; // -1 none, 0 not low, 1 low
        bool RinseEnabled;
        bool MaintenanceEnabled;
        bool Locked;
        Entries Expected;
    } cases[] = {
        { "tank asks", false, 0, -1, false, false, false, { StartInstallation } },
        { "tank full", false, 1, -1, false, false, false, {} },
        { "manual stop, tank full", true, 1, -1, false, false, false, { StartInstallation } },
        { "raw water low", false, 0, 1, false, false, false, {} },
        { "raw water there", false, 0, 0, false, false, false, { StartInstallation } },
        { "rinse on", false, 1, -1, true, false, false, { StartRinse } },
        { "rinse on, manual stop", true, 0, -1, true, false, false, { StartInstallation } },
        { "maintenance", false, 1, -1, false, true, false, { EnterMaintenance } },
        { "maintenance locked", false, 1, -1, false, true, true, {} },
        { "all", false, 0, 0, true, true, false, { StartInstallation, StartRinse, EnterMaintenance } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case builds its own unit. The pointer is dropped before the list is emptied, so it
        // does not go on naming the unit of the case before.
        Unit = nullptr;
        List.Clear();
        if (c.RawWater >= 0)
            AddRawWaterTank();
        else
            Create();
        if (c.RinseEnabled)
            Unit->GetStandbyRinse()->SetPropBits(ProcessEnabled);
        Start();
        if (c.ManualStop)
            ToManualStop();
        // Set only now, because ToManualStop needs Low at 1 to reach production. No pass runs
        // between here and Offered, so the menu has to read the signals at the moment it is built.
        Tank->Low = 0;
        Tank->High = c.TankHigh;
        if (RawWater)
            RawWater->Low = c.RawWater;
        Unit->EnableMaintenance(c.MaintenanceEnabled);
        Codes.Flags = c.Locked ? CodxActive : 0;
        Codes.ProcessLocks = ProcessLockMaintenance;
        ASSERT_EQ(Kind(), ProcessKindStandby);
        EXPECT_EQ(Offered(), c.Expected);
        // The tank belongs to this case's list; a later case without raw water must find null
        // here.
        RawWater = nullptr;
    }
}

// Only an active security locks: the lock word alone does nothing, and the
// temporary deactivation does not lift a process lock.
TEST_F(ManualMenuTest, TheMaintenanceEntryFollowsTheProcessLock)
{
    Start();
    // A full tank takes the start entry away, so the count below is that of the maintenance entry
    // alone.
    Tank->High = 1;
    Unit->EnableMaintenance(1);
    Codes.ProcessLocks = ProcessLockMaintenance;
    for (int32_t flags : { 0, int32_t(CodxActive), int32_t(CodxActive | CodxDeactivatedTemp) }) {
        Codes.Flags = flags;
        EXPECT_EQ(Offered().size(), flags ? 0u : 1u) << flags;
    }
    Registry.RegSecurityCodes = nullptr;
    EXPECT_EQ(Offered(), (Entries { EnterMaintenance })) << "no record, no lock";
}

TEST_F(ManualMenuTest, StandbyPostsItsEntriesAndEntersMaintenanceThroughItsStart)
{
    // Offset is the command the entry carries, Posted the one the menu hands to the unit. They
    // differ only for maintenance, where the entry's RoCmdMaintenanceMenu turns into
    // RoCmdStartMaintenance.
    const struct {
        uint32_t Offset;
        uint32_t Posted;
        int32_t Kind;
    } cases[] = {
        { RoCmdStartProduction, RoCmdStartProduction, ProcessKindProduction },
        { RoCmdRinseNow, RoCmdRinseNow, ProcessKindRinseStandby },
        { RoCmdMaintenanceMenu, RoCmdStartMaintenance, ProcessKindMaintenance },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Offset);
        Unit = nullptr;
        List.Clear();
        Create();
        Unit->GetStandbyRinse()->SetPropBits(ProcessEnabled);
        Start();
        Unit->EnableMaintenance(1);
        uint32_t* production = nullptr;
        uint32_t* maintenance = nullptr;
        // Hands out the addresses of the unit's own counters. The 500 written below is therefore
        // live: entering maintenance sets it to 0, while a start or a rinse leaves it at 500.
        Unit->GetMaintenanceCounter(&production, &maintenance);
        ASSERT_NE(maintenance, nullptr);
        *maintenance = 500;
        // This also builds the menu that Choose uses next.
        ASSERT_EQ(Offered().size(), 3u);
        Choose(Base + c.Offset);
        EXPECT_EQ(Event.UnitCommand, Base + c.Posted);
        EXPECT_EQ(Event.Command, uint32_t(CmdManualDone));
        EXPECT_EQ(Kind(), c.Kind);
        EXPECT_EQ(*maintenance, c.Kind == ProcessKindMaintenance ? 0u : 500u);
    }
}

TEST_F(ManualMenuTest, AMenuTakesOnlyItsAcceptedCommands)
{
    Start();
    Open();
    // RoCmdStartMaintenance is refused although this menu posts it itself: what it accepts is the
    // entry's command, not the posted one. A refused command stays in the event unchanged.
    const uint32_t refused[] = { RoCmdStopProduction, RoCmdStopRinse, RoCmdStartMaintenance, 0, 30 };
    for (uint32_t offset : refused) {
        Choose(Base + offset, false);
        EXPECT_EQ(Event.UnitCommand, 0u) << offset;
        EXPECT_EQ(Event.Command, Base + offset) << offset;
    }
    Choose(CmOk, false);
    EXPECT_EQ(Event.Command, uint32_t(CmOk));
}

TEST_F(ManualMenuTest, ProductionStopsOrRestartsAndRinses)
{
    Create();
    Unit->GetProductionRinse()->SetPropBits(ProcessEnabled);
    Start();
    ToProduction();
    EXPECT_EQ(Offered(), (Entries { StopInstallation, StartRinse }));
    Choose(Base + RoCmdStopProduction);
    EXPECT_EQ(Event.UnitCommand, Base + RoCmdStopProduction);
    EXPECT_EQ(Event.Command, uint32_t(CmdManualDone));
    // The stop does not leave production at once. The same process stays current and moves to its
    // last phase, which is why NextPhase returns null.
    ASSERT_EQ(Kind(), ProcessKindProduction);
    EXPECT_EQ(NextPhase(Unit->GetCurrent()->GetCurrentPhase()), nullptr) << "the shut-down phase runs";

    // While the shut-down runs, stop and rinse give way to a start, and that start puts production
    // back to its first phase.
    EXPECT_EQ(Offered(), (Entries { StartInstallation }));
    Choose(Base + RoCmdStartProduction);
    EXPECT_EQ(Unit->GetCurrent()->GetCurrentPhase(), Unit->GetCurrent()->FirstPhase());

    EXPECT_EQ(Offered(), (Entries { StopInstallation, StartRinse }));
    Choose(Base + RoCmdRinseNow);
    EXPECT_EQ(Kind(), ProcessKindRinseProduction);

    // The production interval rinse offers its stop and takes a stop of the
    // installation too.
    EXPECT_EQ(Offered(), (Entries { { "Stop rinse", RoCmdStopIntervalRinse } }));
    // Not delivered to the unit, so the rinse goes on and the same menu can take its own stop
    // afterwards.
    Choose(Base + RoCmdStopProduction, false);
    EXPECT_EQ(Event.UnitCommand, Base + RoCmdStopProduction);
    EXPECT_EQ(Event.Command, uint32_t(CmdManualDone));
    Choose(Base + RoCmdStopIntervalRinse);
    EXPECT_EQ(Kind(), ProcessKindProduction);
}

TEST_F(ManualMenuTest, ProductionWithoutItsRinseOffersOnlyTheStop)
{
    Start();
    ToProduction();
    EXPECT_EQ(Offered(), (Entries { StopInstallation }));
}

TEST_F(ManualMenuTest, TheRinsesOfferAStartUnlessTheTankIsFull)
{
    // The two rinses share the entry text and differ only in the command, so the comparison of the
    // offset tells them apart.
    const std::pair<std::string, uint32_t> stopRinse { "Stop rinse", RoCmdStopRinse };
    const std::pair<std::string, uint32_t> stopInterval { "Stop rinse", RoCmdStopIntervalRinse };
    for (bool interval : { false, true }) {
        SCOPED_TRACE(interval);
        Unit = nullptr;
        List.Clear();
        Create();
        Unit->GetRinse()->SetPropBits(ProcessEnabled);
        Unit->GetStandbyRinse()->SetPropBits(ProcessEnabled);
        Start();
        if (interval) {
            // The two rinses are reached by different ways: the standby one by command while the
            // tank is full, the other by letting a full tank end production.
            Tank->High = 1;
            Command(RoCmdRinseNow);
            ASSERT_EQ(Kind(), ProcessKindRinseStandby);
        } else {
            ToProduction();
            Tank->Low = 0;
            Tank->High = 1;
            Passes(102);
            ASSERT_EQ(Kind(), ProcessKindRinse);
        }
        const auto& stop = interval ? stopInterval : stopRinse;
        EXPECT_EQ(Offered(), (Entries { stop }));
        // No pass follows, so the unit is still in the rinse and only the newly built menu
        // reflects the change.
        Tank->High = 0;
        EXPECT_EQ(Offered(), (Entries { StartInstallation, stop }));
        Choose(Base + stop.second);
        EXPECT_EQ(Event.UnitCommand, Base + stop.second);
        EXPECT_EQ(Kind(), ProcessKindStandby);
    }
}

TEST_F(ManualMenuTest, MaintenanceStepsFromItsStopAndBack)
{
    Start();
    Unit->EnableMaintenance(1);
    Command(RoCmdStartMaintenance);
    ASSERT_EQ(Kind(), ProcessKindMaintenance);
    const std::pair<std::string, uint32_t> exit { "Exit maintenance", RoCmdLeaveMaintenance };
    EXPECT_EQ(Offered(), (Entries { { "Start maintenance", RoCmdNextMaintenanceStep }, exit }));
    Choose(Base + RoCmdNextMaintenanceStep);
    EXPECT_EQ(Event.Command, uint32_t(CmdManualDone));
    // The process object stays the same through step and restart, so this pointer serves for both
    // checks.
    TKroProcess* maintenance = Unit->GetCurrent();
    EXPECT_NE(maintenance->GetCurrentPhase(), maintenance->FirstPhase());

    EXPECT_EQ(Offered(), (Entries { { "Stop maintenance", RoCmdRestartMaintenance }, exit }));
    Choose(Base + RoCmdRestartMaintenance);
    EXPECT_EQ(maintenance->GetCurrentPhase(), maintenance->FirstPhase());

    // The menu held so far was built while a maintenance step was running; after the restart a new
    // one is needed for the first phase.
    Open();
    Choose(Base + RoCmdLeaveMaintenance);
    EXPECT_EQ(Kind(), ProcessKindStandby);
}

TEST_F(ManualMenuTest, SwitchedOffAndAlarmOfferTheirOneEntry)
{
    SetResume(0, 0);
    Create();
    Unit->GetStandbyStop()->SetPropBits(ProcessEnabled);
    Start();
    ASSERT_EQ(Kind(), ProcessKindStandbyStop);
    // The text is the one standby uses, but the command is RoCmdLeaveStandbyStop, and it leads to
    // standby rather than straight to production.
    EXPECT_EQ(Offered(), (Entries { { "Start installation", RoCmdLeaveStandbyStop } }));
    Choose(Base + RoCmdLeaveStandbyStop);
    EXPECT_EQ(Kind(), ProcessKindStandby);

    ToProduction();
    Passes(250);
    Status->Condition = 1;
    Pass();
    ASSERT_EQ(Kind(), ProcessKindAlarm);
    EXPECT_EQ(Offered(), (Entries { { "Start", RoCmdLeaveAlarm } }));
    Choose(Base + RoCmdLeaveAlarm);
    EXPECT_EQ(Event.UnitCommand, Base + RoCmdLeaveAlarm);
    // The alarm condition is still 1 when the command is delivered; the test checks the posting
    // and leaves open which process follows.
    EXPECT_EQ(Event.Command, uint32_t(CmdManualDone));
}

TEST_F(ManualMenuTest, RegenerationHasNoMenuAndWithoutAScreenThereIsNone)
{
    Start();
    TKroScreen* screen = Registry.RegScreen;
    Registry.RegScreen = nullptr;
    EXPECT_EQ(Unit->CreateManualMenu(), nullptr);
    Registry.RegScreen = screen;

    // Each phase has its own item for the regeneration monitor. Setting it in all of them makes
    // the condition count in whichever phase production is when it comes.
    for (TKroSubProcess* phase = Unit->GetProduction()->FirstPhase(); phase; phase = NextPhase(phase))
        ItemFor(phase, &Regeneration->Monitor)->SetStateBits(1);
    ToProduction();
    Regeneration->Condition = 1;
    Pass();
    ASSERT_EQ(Kind(), ProcessKindRegeneration);
    EXPECT_EQ(Unit->CreateManualMenu(), nullptr);
}

// Built for the state current then, a menu closes itself at its next pass
// once the unit left that state; the maintenance menu closes the whole menu
// stack.
TEST_F(ManualMenuTest, AMenuClosesItselfWhenItsStateIsLeft)
{
    Start();
    Open();
    // Command 0 is no entry; it only gives the menu a pass in which to compare its state with the
    // unit's. The passes inside ToProduction do not reach the menu, so the next Choose is the
    // first time it can notice the change.
    Choose(0, false);
    EXPECT_EQ(Event.Command, 0u) << "open while its state is current";
    ToProduction();
    Choose(0, false);
    EXPECT_EQ(Event.Command, uint32_t(CmClose));
    EXPECT_EQ(Event.UnitCommand, 0u);

    Unit->EnableMaintenance(1);
    Tank->Low = 0;
    Tank->High = 1;
    Passes(200);
    ASSERT_EQ(Kind(), ProcessKindStandby);
    Command(RoCmdStartMaintenance);
    ASSERT_EQ(Kind(), ProcessKindMaintenance);
    Open();
    // Sent to the unit directly and not through the menu, which is thereby left open for a state
    // that has ended.
    Command(RoCmdLeaveMaintenance);
    Choose(0, false);
    EXPECT_EQ(Event.Command, uint32_t(CmdManualDone));
    EXPECT_EQ(Event.UnitCommand, 0u);
}

} // namespace
