/*
 * Builds the manual menu for a given RO state and turns the chosen entry into a unit command.
 * CreateManualMenuFor gathers facts from the state, its unit and its tanks, OnScreen adds the menu
 * rectangle, and the menu's constructor picks the entries and the accepted offsets. While the menu
 * is open, HandleEvent checks the process's state word, lets the base menu work on the event and
 * replaces an accepted command. The facts are a snapshot, but the state word is followed through a
 * pointer, so the state must outlive its menu.
 */
#include "TKroMenuManual.h"

#include "TKroRO_Unit.h"
#include "TKroRoMaintenance.h"
#include "TKroRoProcess.h"
#include "TKroRoProduction.h"
#include "TKroRoRinse.h"
#include "TKroRoStandby.h"
#include "TKroSubProcess.h"
#include "core/CommandCodes.h"
#include "core/LanguageTexts.h"
#include "core/ObjectRegistry.h"
#include "core/TKroEvent.h"
#include "gui/TKroScreen.h"
#include "process/TKroTank.h"
#include "service/DSecurityCodes.h"

#include <utility>

namespace {

// Bit of a process's state word that a stopped process carries.
constexpr uint32_t ProcessStoppedBit = 0x80;

// The values are line numbers in the "[Manual]" section of the language texts, so they must keep
// step with the order of the lines there.
enum : int {
    LineTitle = 0,
    LineStartInstallation = 1,
    LineStopInstallation = 2,
    LineStartRinse = 3,
    LineStopRinse = 4,
    LineEnterMaintenance = 5,
    LineStartMaintenance = 6,
    LineStopMaintenance = 7,
    LineExitMaintenance = 8,
    LineStart = 9,
};

const char* ManualLine(int line) { return SectionLine(LanguageSection("[Manual]"), size_t(line)); }

// The result is null when the state has no owner and also when the owner is of another type, so
// callers have to test it.
TKroRO_Unit* UnitOf(TKroRoProcess& state) { return dynamic_cast<TKroRO_Unit*>(state.Owner); }

bool InManualStop(TKroRoProcess& state)
{
    const TKroRO_Unit* unit = UnitOf(state);
    return unit && (unit->GetUnitFlags() & UnitManualStop);
}

// A missing storage tank is not full.
bool StorageTankFull(TKroRoProcess& state)
{
    auto* tank = dynamic_cast<TKroTank*>(state.GetStorageTank());
    return tank && tank->IsHighLevel();
}

// A missing raw-water tank is not low, so it does not hold back the start entry of the standby
// menu.
bool RawWaterTankLow(TKroRoProcess& state)
{
    auto* tank = dynamic_cast<TKroTank*>(state.GetRawWaterTank());
    return tank && tank->IsLowLevel();
}

// Null is allowed: a process the unit does not have counts as one that is switched off.
bool Enabled(const TKroProcess* process) { return process && (process->Prop & ProcessEnabled); }

// A menu is laid out on the display; without one there is none.
template <class Menu, class... Facts>
TKroView* OnScreen(Facts&&... facts)
{
    // The rectangle goes in first and the other arguments follow in the caller's order, so a menu
    // constructor used here must take its bounds as the first parameter.
    TKroScreen* screen = Registry.RegScreen;
    return screen ? new Menu(screen->MenuRect(), std::forward<Facts>(facts)...) : nullptr;
}

} // namespace

TKroMenuManual::TKroMenuManual(TKroRect bounds, uint32_t commandBase, uint32_t* processState)
    : TKroMenu(ManualLine(LineTitle), WindowNumber, bounds)
    , CommandBase(commandBase)
    , ProcessState(processState)
{
}

void TKroMenuManual::AddEntry(int line, uint32_t offset)
{
    // The row is handed out and then advanced, so the first entry gets row 0 and the next row 1.
    // An entry that is left out makes no gap.
    Insert(new TKroMenuItem(ManualLine(line), Rows++, CommandBase + offset));
}

void TKroMenuManual::Accept(std::initializer_list<uint32_t> offsets)
{
    // Each offset sets one bit, so offsets 1 and 3 would give the mask 0x0A. An offset must be
    // below 32, as a shift by the full width of the word is undefined. Repeated calls add to the
    // mask.
    for (uint32_t offset : offsets)
        AcceptedMask |= uint32_t(1) << offset;
}

uint32_t TKroMenuManual::PostedOffset(uint32_t offset) { return offset; }

uint32_t TKroMenuManual::SelfCloseCommand() { return CmClose; }

void TKroMenuManual::HandleEvent(TKroEvent& event)
{
    // This runs for each event before the base menu sees it. A menu whose process has stopped
    // therefore closes with the next event that reaches it, and the command that event carried is
    // dropped.
    if (ProcessState && (*ProcessState & ProcessStoppedBit))
        event.Command = SelfCloseCommand();
    TKroMenu::HandleEvent(event);
    const uint32_t command = event.Command;
    // The values are unsigned, so the lower bound is tested before subtracting to avoid a wrap.
    // With a base of 300, command 300 is left alone and 301 becomes offset 1; the range ends just
    // below base plus UnitCommandFactor.
    if (command <= CommandBase || command - CommandBase >= UnitCommandFactor)
        return;
    const uint32_t offset = command - CommandBase;
    // An offset this menu does not accept leaves the event unchanged, so it does not end the menu.
    if (!(AcceptedMask & (uint32_t(1) << offset)))
        return;
    // The posted offset may differ from the chosen one: the maintenance entry of the standby menu
    // arrives as RoCmdMaintenanceMenu and leaves as RoCmdStartMaintenance.
    event.UnitCommand = CommandBase + PostedOffset(offset);
    event.Command = CmdManualDone;
}

TKroMenuManualStandby::TKroMenuManualStandby(
    TKroRect bounds, uint32_t commandBase, uint32_t* processState, const TKroManualStandbyFacts& facts)
    : TKroMenuManual(bounds, commandBase, processState)
{
    // After a manual stop the start is offered whatever the tanks say. Otherwise one obstacle is
    // enough to hide it: a full storage tank or a low raw-water tank.
    if (facts.ManualStop || (!facts.StorageTankFull && !facts.RawWaterTankLow))
        AddEntry(LineStartInstallation, RoCmdStartProduction);
    // A manual stop hides the rinse even when the standby rinse is enabled.
    if (!facts.ManualStop && facts.StandbyRinseEnabled)
        AddEntry(LineStartRinse, RoCmdRinseNow);
    if (facts.MaintenanceAvailable && !facts.MaintenanceLocked)
        AddEntry(LineEnterMaintenance, RoCmdMaintenanceMenu);
    Accept({ RoCmdStartProduction, RoCmdRinseNow, RoCmdMaintenanceMenu });
}

// Entering the maintenance from the menu starts it, which also clears the
// maintenance counter.
uint32_t TKroMenuManualStandby::PostedOffset(uint32_t offset)
{
    return offset == RoCmdMaintenanceMenu ? RoCmdStartMaintenance : offset;
}

TKroMenuManualProduction::TKroMenuManualProduction(TKroRect bounds, uint32_t commandBase, uint32_t* processState,
    bool inLastPhase, bool productionRinseEnabled)
    : TKroMenuManual(bounds, commandBase, processState)
{
    // In the last phase the start entry takes the place of the stop entry, and the rinse is not
    // offered even if it is enabled.
    if (inLastPhase) {
        AddEntry(LineStartInstallation, RoCmdStartProduction);
    } else {
        AddEntry(LineStopInstallation, RoCmdStopProduction);
        if (productionRinseEnabled)
            AddEntry(LineStartRinse, RoCmdRinseNow);
    }
    // The branch above decides only which entries are visible; the accepted offsets are the same
    // in both cases.
    Accept({ RoCmdStartProduction, RoCmdStopProduction, RoCmdRinseNow });
}

TKroMenuManualRinse::TKroMenuManualRinse(
    TKroRect bounds, uint32_t commandBase, uint32_t* processState, bool manualStop, bool storageTankFull)
    : TKroMenuManualRinse(bounds, commandBase, processState, manualStop, storageTankFull, RoCmdStopRinse)
{
}

// The plain rinse and the standby interval rinse both end up here and differ only in stopOffset.
// The same value goes into the entry and the accepted set; if the two differed, choosing the stop
// would have no effect.
TKroMenuManualRinse::TKroMenuManualRinse(TKroRect bounds, uint32_t commandBase, uint32_t* processState,
    bool manualStop, bool storageTankFull, uint32_t stopOffset)
    : TKroMenuManual(bounds, commandBase, processState)
{
    // The raw-water tank plays no part here, unlike in the standby menu: without a manual stop,
    // only a full storage tank hides the start.
    if (manualStop || !storageTankFull)
        AddEntry(LineStartInstallation, RoCmdStartProduction);
    AddEntry(LineStopRinse, stopOffset);
    Accept({ RoCmdStartProduction, stopOffset });
}

TKroMenuManualRinseIntervall::TKroMenuManualRinseIntervall(
    TKroRect bounds, uint32_t commandBase, uint32_t* processState, bool manualStop, bool storageTankFull)
    : TKroMenuManualRinse(bounds, commandBase, processState, manualStop, storageTankFull, RoCmdStopIntervalRinse)
{
}

TKroMenuManualRinseIntervallProd::TKroMenuManualRinseIntervallProd(
    TKroRect bounds, uint32_t commandBase, uint32_t* processState)
    : TKroMenuManual(bounds, commandBase, processState)
{
    AddEntry(LineStopRinse, RoCmdStopIntervalRinse);
    Accept({ RoCmdStopProduction, RoCmdStopIntervalRinse });
}

TKroMenuManualMaintenance::TKroMenuManualMaintenance(
    TKroRect bounds, uint32_t commandBase, uint32_t* processState, bool atStop)
    : TKroMenuManual(bounds, commandBase, processState)
{
    // One row serves two purposes: at the stop it moves on to the next step, in another phase it
    // is labelled as a stop and posts the restart command.
    if (atStop)
        AddEntry(LineStartMaintenance, RoCmdNextMaintenanceStep);
    else
        AddEntry(LineStopMaintenance, RoCmdRestartMaintenance);
    AddEntry(LineExitMaintenance, RoCmdLeaveMaintenance);
    Accept({ RoCmdNextMaintenanceStep, RoCmdRestartMaintenance, RoCmdLeaveMaintenance });
}

// The main menu closes the whole stack on it.
uint32_t TKroMenuManualMaintenance::SelfCloseCommand() { return CmdManualDone; }

TKroMenuManualStandbyStop::TKroMenuManualStandbyStop(TKroRect bounds, uint32_t commandBase)
    : TKroMenuManual(bounds, commandBase, nullptr)
{
    AddEntry(LineStartInstallation, RoCmdLeaveStandbyStop);
    Accept({ RoCmdLeaveStandbyStop });
}

// No state word is passed, so HandleEvent skips its check for a stopped process.
TKroMenuManualAlarm::TKroMenuManualAlarm(TKroRect bounds, uint32_t commandBase)
    : TKroMenuManual(bounds, commandBase, nullptr)
{
    AddEntry(LineStart, RoCmdLeaveAlarm);
    Accept({ RoCmdLeaveAlarm });
}


TKroView* CreateManualMenuFor(TKroRoStandby& state)
{
    TKroManualStandbyFacts facts;
    facts.ManualStop = InManualStop(state);
    facts.StorageTankFull = StorageTankFull(state);
    facts.RawWaterTankLow = RawWaterTankLow(state);
    // Without a unit these two facts keep their default of false, so neither the rinse nor the
    // maintenance entry appears.
    if (TKroRO_Unit* unit = UnitOf(state)) {
        facts.StandbyRinseEnabled = Enabled(unit->GetStandbyRinse());
        facts.MaintenanceAvailable = unit->GetMaintenance()->IsEnabled() != 0;
    }
    // The lock is read from the registry, not from the unit, so it is taken outside the block
    // above. With no security codes registered the maintenance counts as unlocked.
    facts.MaintenanceLocked
        = Registry.RegSecurityCodes && Registry.RegSecurityCodes->ProcessProtected(ProcessLockMaintenance);
    return OnScreen<TKroMenuManualStandby>(state.GetCommandBase(), &state.ProcessState, facts);
}

TKroView* CreateManualMenuFor(TKroRoProduction& state)
{
    const TKroRO_Unit* unit = UnitOf(state);
    // The first test keeps a null phase away from NextPhase. It also means that a state without a
    // current phase is not in its last one, so its menu offers the stop.
    const bool inLastPhase = state.GetCurrentPhase() && !NextPhase(state.GetCurrentPhase());
    return OnScreen<TKroMenuManualProduction>(state.GetCommandBase(), &state.ProcessState, inLastPhase,
        unit && Enabled(unit->GetProductionRinse()));
}

TKroView* CreateManualMenuFor(TKroRoRinse& state)
{
    return OnScreen<TKroMenuManualRinse>(
        state.GetCommandBase(), &state.ProcessState, InManualStop(state), StorageTankFull(state));
}

TKroView* CreateManualMenuFor(TKroRoRinseIntervall& state)
{
    return OnScreen<TKroMenuManualRinseIntervall>(
        state.GetCommandBase(), &state.ProcessState, InManualStop(state), StorageTankFull(state));
}

TKroView* CreateManualMenuFor(TKroRoRinseIntervallProd& state)
{
    return OnScreen<TKroMenuManualRinseIntervallProd>(state.GetCommandBase(), &state.ProcessState);
}

TKroView* CreateManualMenuFor(TKroRoMaintenance& state)
{
    // The comparison is made once: if the phase moves on while the menu is open, the entries stay
    // as they were built.
    const bool atStop = state.GetCurrentPhase() == state.FirstPhase();
    return OnScreen<TKroMenuManualMaintenance>(state.GetCommandBase(), &state.ProcessState, atStop);
}

TKroView* CreateManualMenuFor(TKroRoStandbyStop& state)
{
    return OnScreen<TKroMenuManualStandbyStop>(state.GetCommandBase());
}

TKroView* CreateManualMenuFor(TKroRoAlarm& state) { return OnScreen<TKroMenuManualAlarm>(state.GetCommandBase()); }
