/*
 * Chooses, once per event pass, which of the unit's nine states runs. HandleEvent turns the tank
 * level and the operator's commands into bits of DemandWord, derives a start or stop command from
 * them when none is waiting, lets the current state handle the event and then asks ChooseProcess
 * for a candidate. ChangeTo carries out the switch and posts the new status. ResolveLinks supplies
 * the tanks, and Initialise the first current state, without which a pass runs no state. A manual
 * stop is kept in UnitFlags from pass to pass.
 */
#include "TKroRO_Unit.h"

#include "TKroRoMaintenance.h"
#include "TKroRoProcess.h"
#include "TKroRoProduction.h"
#include "TKroRoRinse.h"
#include "TKroRoStandby.h"
#include "core/CommandCodes.h"
#include "core/LanguageTexts.h"
#include "core/ReportLines.h"
#include "core/TKroEvent.h"
#include "core/TKroStreamableLeaves.h"
#include "gui/Colours.h"
#include "gui/TKroStaticText.h"
#include "gui/TKroStatusBar.h"
#include "hardware/HKroStream.h"
#include "hardware/HardwareAccess.h"
#include "hardware/NovRamMap.h"
#include "process/TKroElementList.h"
#include "process/TKroReference.h"
#include "process/TKroRelatedObject.h"
#include "process/TKroUnitInfo.h"
#include "process/TKroRelatedObjectList.h"
#include "process/TKroTank.h"

#include <initializer_list>

namespace {

constexpr uint32_t RoUnitCode = 3000;
// Element kinds of the product-water and the raw-water tank.
constexpr uint8_t StorageTankKind = 68;
constexpr uint8_t RawWaterTankKind = 84;
// The unit's reference control is logged.
constexpr uint32_t RoUnitReferenceFlag = 0x80;
// Both demand bits of a tank that asks for water, or of a pending manual
// start.
constexpr uint32_t TankAsks = DemandPass | DemandTank;
// The masks are 0x3 for the tank and 0x5 for a manual start. Both contain the pass bit, which
// HandleEvent sets before it compares them.
constexpr uint32_t ManualStartPending = DemandPass | DemandManualStart;

TKroRect StatusBarBounds(TKroRect unit)
{
    // The bar sits at the unit's bottom edge, 108 wide and 40 high: a unit with its left edge at
    // 100 and its bottom at 400 gets x 692 to 800 and y 360 to 400.
    return TKroRect { unit.a.x + 592, unit.b.y - 40, unit.a.x + 700, unit.b.y };
}

} // namespace

// The interval rinses come first: the phases that count down their
// intervals take the interval's address when they are built.
TKroRO_Unit::TKroRO_Unit(TKroRect bounds, TKroNovRAM* cellStore)
    : TKroUnit(RoUnitCode, bounds)
    , CellStore(cellStore)
    , MaintenanceCounter(NovMaintenanceCounter)
    , StatusBar(new TKroStatusBar(StatusBarBounds(bounds)))
    , ManualStopText(new TKroStaticText("", TKroRect { 10, 15, 100, 25 }, ColRed))
{
    TKroObject* requester = GetActivator();
    StandbyRinse = new TKroRoRinseIntervall(nullptr, requester);
    ProductionRinse = new TKroRoRinseIntervallProd(nullptr, requester);
    Production = new TKroRoProduction(nullptr, requester, StatusBar, ProductionRinse, cellStore);
    Rinse = new TKroRoRinse(nullptr, requester);
    Maintenance = new TKroRoMaintenance(nullptr, requester);
    Standby = new TKroRoStandby(nullptr, requester, StatusBar, StandbyRinse);
    StandbyStop = new TKroRoStandbyStop(nullptr, requester);
    Alarm = new TKroRoAlarm(nullptr, requester);
    Regeneration = new TKroRoRegeneration(nullptr, requester);
    for (TKroView* process : std::initializer_list<TKroView*> { Production, Rinse, StandbyRinse, ProductionRinse,
             Maintenance, Standby, StandbyStop, Alarm, Regeneration })
        AddProcess(process);
    // No state is current until Initialise picks one; HandleEvent, PostStatus and SettingsChanged
    // check for that.
    Current = nullptr;
    TKroStreamable::Append(new TKroStreamableInt("sup", &StartupMode));
    TKroStreamable::Append(new TKroStreamableInt("tklink", &StorageTankLink));
    TKroStreamable::Append(new TKroStreamableInt("rwlink", &RawWaterTankLink));
    TKroStreamable::Append(new TKroStreamableInt("maint", &MaintenanceCell));
    ReferenceControl->SetFlags(RoUnitReferenceFlag);
    // Components the settings do not name stay chosen.
    RelationBits = RelatedChoiceBits;
}

// The status bar deletes what it shows; the manual-stop text leaves it first.
TKroRO_Unit::~TKroRO_Unit()
{
    // The qualified call picks the group's RemoveChild without virtual dispatch. Were the text
    // still in the bar, it would be deleted here and again by the bar.
    if (StatusBar->Contains(ManualStopText))
        StatusBar->TKroGroup::RemoveChild(ManualStopText);
    delete ManualStopText;
    Clear();
    // Deleted after Clear, because Production and Standby were built with a pointer to this bar.
    delete StatusBar;
}

// The downcast holds because SetCurrent, which takes a process, is what fills Current.
TKroProcess* TKroRO_Unit::GetCurrent() const { return static_cast<TKroProcess*>(Current); }

void TKroRO_Unit::LoadTexts()
{
    TKroUnit::LoadTexts();
    Texts = LanguageSection("[Unit]");
    ManualStopText->Text = SectionLine(Texts, 0);
}

void TKroRO_Unit::ResolveLinks(TKroGroup* elementList)
{
    // The link is cut to its low byte for the search, so 257 looks for element 1. An element that
    // is found but is not a tank gives null from the cast and is treated like a missing one.
    StorageTank = dynamic_cast<TKroTank*>(
        TKroElementList::FindElement(uint8_t(StorageTankLink), StorageTankKind, elementList));
    if (!StorageTank)
        StorageTankLink = 0;
    RawWaterTank = dynamic_cast<TKroTank*>(
        TKroElementList::FindElement(uint8_t(RawWaterTankLink), RawWaterTankKind, elementList));
    if (!RawWaterTank)
        RawWaterTankLink = 0;
    // Standby gets the address, not the value, so it can see the demand bits as each pass changes
    // them.
    Standby->SetDemandWord(&DemandWord);
    // The cast requires that every child of the unit is an RO state. That is why the status bar is
    // kept outside the child list and gets its calls separately. The tanks may be null here.
    for (TKroView* child = First; child; child = child->Next)
        static_cast<TKroRoProcess*>(child)->SetTanks(StorageTank, RawWaterTank);
}

// The phases take the unit's choice of components before the resumed state
// demands anything, so that no element outside the unit is switched at start.
void TKroRO_Unit::Initialise()
{
    TKroUnit::Initialise();
    TKroUnit::ApplySettings();
    // A manual stop is not kept over a restart; neither is its pause of the
    // standby interval rinse.
    StandbyRinse->Activate();
    // The state becomes current before it is entered, so the information page already shows it.
    SetCurrent(RestoredProcess());
    GetCurrent()->Enter();
    MaintenanceCounter.Init(CellStore, MaintenanceCell);
    // The counter is attached after the resumed state was entered. Production is not among the
    // states RestoredProcess can return, so it has its counter before it is first entered.
    Production->SetMaintenanceCounter(&MaintenanceCounter);
}

// A device that never ran starts switched off and marks that it did run.
TKroProcess* TKroRO_Unit::RestoredProcess()
{
    uint8_t runMarker = 0;
    uint8_t resumeMarker = 0;
    ReadNovRamByte(NovRunMarker, &runMarker);
    ReadNovRamByte(NovResumeMarker, &resumeMarker);
    // The start-up mode counts only when both markers are clear. A rinse that is not enabled falls
    // back to standby, and a mode other than 0 or 1 means switched off.
    if (runMarker == NovMarkerClear && resumeMarker == NovMarkerClear) {
        if (StartupMode == StartupStandby)
            return Standby;
        if (StartupMode == StartupRinse)
            return (Rinse->Prop & ProcessEnabled) ? static_cast<TKroProcess*>(Rinse) : Standby;
        return StandbyStop;
    }
    // The first start moves the mark from the run marker to the resume marker. Later restarts then
    // find the resume marker set and come up switched off again, until ChooseProcess clears it on
    // leaving StandbyStop.
    if (runMarker != NovMarkerClear) {
        WriteNovRamByte(NovRunMarker, NovMarkerClear);
        WriteNovRamByte(NovResumeMarker, NovMarkerSet);
    }
    return StandbyStop;
}

// The information page always shows the current process.
void TKroRO_Unit::SetCurrent(TKroProcess* process)
{
    Current = process;
    if (TKroUnitInfo* page = GetInfoPage()) {
        // The page is given its new source before the refill, which would otherwise still work
        // from the old one.
        page->SetSource(process);
        page->Refill();
    }
}

// The level switches of a tank without level input say nothing: only
// manual commands drive production then.
void TKroRO_Unit::TakeTankLevel()
{
    if (!StorageTank)
        return;
    const bool input = StorageTank->HasLevelInput();
    const bool high = StorageTank->IsHighLevel();
    // Between the two switches nothing changes, which gives hysteresis: low turns the word from 1
    // to 3, it stays 3 while the tank fills, and high brings it back to 1. A tank demand replaces
    // a pending manual start, so the start does not outlive it.
    if (StorageTank->IsLowLevel() && input) {
        DemandWord |= DemandTank;
        DemandWord &= ~uint32_t(DemandManualStart);
    }
    // Comes after the low test, so high wins if both switches report at once.
    if (high || !input)
        DemandWord &= ~uint32_t(DemandTank);
    if (high && input)
        DemandWord &= ~uint32_t(DemandManualStart);
}

void TKroRO_Unit::EnterManualStop()
{
    // While this flag is set, HandleEvent derives no command from the tank level. An operator's
    // start command is what ends it.
    UnitFlags |= UnitManualStop;
    StandbyRinse->Deactivate();
    StatusBar->Insert(ManualStopText);
    SetState(VsRedraw);
}

void TKroRO_Unit::LeaveManualStop()
{
    StatusBar->RemoveChild(ManualStopText);
    StandbyRinse->Activate();
    UnitFlags &= ~uint32_t(UnitManualStop);
    SetState(VsRedraw);
}

// The unit runs its current process itself, once per pass, instead of
// passing the event to every process as the base unit does; the information
// page still gets the event while the unit is shown.
void TKroRO_Unit::HandleEvent(TKroEvent& event)
{
    // Cleared before the current state runs, so that an alarm seen further down was raised in this
    // pass.
    event.ClearAlarmSignal();
    if (State & VsExposed)
        GetInfoPage()->HandleEvent(event);
    StatusBar->HandleEvent(event);
    DemandWord |= DemandPass;
    TakeTankLevel();

    const uint32_t base = GetCommandBase();
    if (event.UnitCommand == base + RoCmdStopProduction) {
        // A stop cancels a pending manual start in any case. It becomes a lasting manual stop only
        // if the tank still asks, since the level would otherwise start production again in the
        // next pass.
        DemandWord &= ~uint32_t(DemandManualStart);
        if (DemandWord == TankAsks)
            EnterManualStop();
    }
    if (event.UnitCommand == base + RoCmdStartProduction) {
        UnitFlags |= UnitStartArrived;
        // A start during a manual stop only lifts the stop and leaves no pending manual start
        // behind. The command itself stays in the event and can still start production in this
        // pass.
        if (UnitFlags & UnitManualStop)
            LeaveManualStop();
        else
            DemandWord |= DemandManualStart;
    }
    // An operator's command takes precedence; the derived one fills only an empty slot. With a
    // word of 3 or 5 the result is base + 1, with 1 it is base + 2. A derived start does not set
    // UnitStartArrived, which is how a rinse tells it from the operator's start.
    if (!(UnitFlags & UnitManualStop) && event.UnitCommand == 0) {
        const bool start
            = (DemandWord & TankAsks) == TankAsks || (DemandWord & ManualStartPending) == ManualStartPending;
        event.UnitCommand = base + (start ? RoCmdStartProduction : RoCmdStopProduction);
    }

    TKroProcess* old = GetCurrent();
    if (old) {
        // Runs before the choice, because the state's end and the signals of its phase come out of
        // this call.
        old->HandleEvent(event);
        if (old->IsDone() || event.UnitCommand != 0 || (event.What & (EvAlarmSignal | EvMonitorChanged))
            || event.SignalWord != 0) {
            TKroProcess* candidate = ChooseProcess(old, event);
            if (candidate != old)
                ChangeTo(candidate, old, event);
        }
    }
    // The request starts at 1, so the first pass posts the resumed state even when nothing
    // changes.
    if (PostStatusRequest & 0x1) {
        PostStatus(event);
        PostStatusRequest &= ~uint32_t(0x1);
    }
    // Both the start flag and the signal word last for one pass; kept longer, they would trigger
    // the rules again in the next one.
    UnitFlags &= ~uint32_t(UnitStartArrived);
    event.SignalWord = 0;
}

// The rules of each kind in their order: a later rule that matches replaces
// the candidate of an earlier one; the standby hold is always the last. The
// rules only choose: an inhibit state learns what it interrupts when it is
// entered.
TKroProcess* TKroRO_Unit::ChooseProcess(TKroProcess* old, TKroEvent& event)
{
    const uint32_t base = GetCommandBase();
    const uint32_t cmd = event.UnitCommand;
    const uint32_t signal = event.SignalWord;
    const bool hold = event.UnitCommandSource == CmdConfirmToStandby;
    const bool manualStop = UnitFlags & UnitManualStop;
    TKroProcess* candidate = old;
    switch (KindOf(old)) {
    case ProcessKindStandby:
        // A due interval rinse is held back during a manual stop. It also loses to a start command
        // further down, so a tank that asks for water gets production first.
        if ((cmd == base + RoCmdRinseNow || old->IsDue()) && !manualStop)
            candidate = StandbyRinse;
        if (cmd == base + RoCmdStartMaintenance) {
            candidate = Maintenance;
            // The counter is cleared as soon as the command is seen, even if a later rule picks
            // another state.
            ResetMaintenanceCounter(1);
        }
        if (cmd == base + RoCmdStartProduction)
            candidate = Production;
        if (signal == SignalExternalRegeneration)
            candidate = Regeneration;
        if (hold)
            candidate = Standby;
        break;
    case ProcessKindProduction:
        if (cmd == base + RoCmdRinseNow || old->IsDue())
            candidate = ProductionRinse;
        if (signal == SignalProcessAlarm)
            candidate = Alarm;
        if (signal == SignalExternalRegeneration)
            candidate = Regeneration;
        // The stop command has no rule of its own here: the switch waits until production reports
        // its end. An end in the same pass as an alarm or a regeneration signal wins over both.
        if (old->IsFinished())
            candidate = Rinse->IsEnabledAndActive() ? static_cast<TKroProcess*>(Rinse) : Standby;
        if (hold)
            candidate = Standby;
        break;
    case ProcessKindRinse:
    case ProcessKindRinseStandby: {
        // The two kinds share their rules but are stopped by different commands: offset 4 for the
        // rinse, 10 for the interval rinse.
        const uint32_t stop = old == Rinse ? RoCmdStopRinse : RoCmdStopIntervalRinse;
        // A tank demand alone does not cut a rinse short, but the operator's start does. Once the
        // rinse is finished, a derived start leads straight to production instead of through
        // standby.
        if (old->IsFinished() || cmd == base + stop || (UnitFlags & UnitStartArrived))
            candidate = cmd == base + RoCmdStartProduction ? static_cast<TKroProcess*>(Production) : Standby;
        if (signal == SignalProcessAlarm)
            candidate = Alarm;
        if (signal == SignalExternalRegeneration)
            candidate = Regeneration;
        if (hold)
            candidate = Standby;
        break;
    }
    case ProcessKindRinseProduction:
        // The rinse interrupted production, so production is resumed unless the command at its end
        // is a stop. In that case the unit goes on as after a finished production.
        if (old->IsFinished() || cmd == base + RoCmdStopIntervalRinse) {
            if (cmd == base + RoCmdStopProduction)
                candidate = Rinse->IsEnabledAndActive() ? static_cast<TKroProcess*>(Rinse) : Standby;
            else
                candidate = Production;
        }
        if (signal == SignalProcessAlarm)
            candidate = Alarm;
        if (signal == SignalExternalRegeneration)
            candidate = Regeneration;
        if (hold)
            candidate = Standby;
        break;
    case ProcessKindMaintenance:
        if (cmd == base + RoCmdLeaveMaintenance)
            candidate = Standby;
        if (signal == SignalProcessAlarm)
            candidate = Alarm;
        if (hold)
            candidate = Standby;
        break;
    case ProcessKindStandbyStop:
        // Without a command the state is left when both bits of 0x1001 are missing: a Prop of 0x2
        // leaves at once, 0x3 waits for the command.
        if (cmd == base + RoCmdLeaveStandbyStop || !(old->Prop & (ProcessEnabled | ProcessKindFlag))) {
            WriteNovRamByte(NovResumeMarker, NovMarkerClear);
            candidate = Standby;
        }
        // Here the hold keeps the unit switched off instead of sending it to standby.
        if (hold)
            candidate = StandbyStop;
        break;
    case ProcessKindAlarm:
        // The alarm ends by command or when its signal is absent in this pass. Without a
        // remembered state the unit stays here, but the alarm is cleared all the same.
        if (cmd == base + RoCmdLeaveAlarm || signal != SignalProcessAlarm) {
            if (TKroProcess* interrupted = Alarm->GetReturnProcess())
                candidate = interrupted;
            Alarm->ClearAlarm();
        }
        if (hold) {
            candidate = Standby;
            Alarm->ClearAlarm();
        }
        // Commands are used up during an alarm; the rules above work on the copy taken in cmd.
        event.UnitCommand = 0;
        break;
    case ProcessKindRegeneration:
        // Neither this state nor the alarm has a rule leading to the other, so the state to return
        // to is not itself an inhibit state.
        if (signal != SignalExternalRegeneration) {
            if (TKroProcess* interrupted = Regeneration->GetReturnProcess())
                candidate = interrupted;
        }
        if (hold)
            candidate = Standby;
        break;
    default:
        break;
    }
    return candidate;
}

// By the object, not by its "id": a settings file cannot change which rules
// a state follows.
int32_t TKroRO_Unit::KindOf(TKroProcess* process) const
{
    // The order must match the kind values, which have to run from 1 without gaps: Standby at
    // index 0, Regeneration at index 8. A process that is not in the table gives 0, and
    // ChooseProcess then keeps the old state.
    const TKroProcess* const states[] = { Standby, Production, Rinse, StandbyRinse, ProductionRinse, Maintenance,
        StandbyStop, Alarm, Regeneration };
    for (int32_t kind = ProcessKindStandby; kind <= ProcessKindRegeneration; ++kind)
        if (states[kind - 1] == process)
            return kind;
    return 0;
}

bool TKroRO_Unit::IsInhibit(TKroProcess* process) const { return process == Alarm || process == Regeneration; }

// Leaving or entering an inhibit state keeps the retry counts: the
// interrupted state goes on where it was. The alarm marks the control that
// raised it in this pass, taken before old stops.
void TKroRO_Unit::ChangeTo(TKroProcess* candidate, TKroProcess* old, TKroEvent& event)
{
    event.What |= EvAlarmSignal;
    if (!IsInhibit(old) && !IsInhibit(candidate)) {
        for (TKroObject* item = RelatedList->First; item; item = item->Link) {
            auto* entry = static_cast<TKroRelatedObject*>(item);
            // Components with state 0 are passed over and keep their retry counts.
            if (entry->GetState() == 0)
                continue;
            if (TKroElement* element = entry->GetOwnerElement())
                element->ResetRetryCount();
        }
    }
    // Stop resets the element to null, so the alarm would have nothing to mark if this came later.
    TKroControl* alarmElement = old->GetAlarmElement();
    old->Stop();
    if (candidate == Alarm) {
        // The inhibit state learns where to return before its Enter runs.
        Alarm->SetReturnProcess(old);
        Alarm->MarkAlarmElement(alarmElement);
    }
    if (candidate == Regeneration)
        Regeneration->SetReturnProcess(old);
    SetCurrent(candidate);
    candidate->Enter();
    PostStatus(event);
    // One command causes at most one change; left in place, it could be taken again by the new
    // state.
    event.UnitCommand = 0;
}

void TKroRO_Unit::PostStatus(TKroEvent& event)
{
    event.What |= EvNotify;
    event.NotifyBits |= NotifyProcessStatus;
    // Without a current state the value already in the event is left as it is.
    if (TKroProcess* process = GetCurrent())
        event.NotifyValue = uint32_t(process->StatusCode);
}

void TKroRO_Unit::Draw()
{
    TKroUnit::Draw();
    if (State & VsExposed)
        StatusBar->Draw();
}

void TKroRO_Unit::Expose()
{
    TKroUnit::Expose();
    StatusBar->Expose();
}

void TKroRO_Unit::Conceal()
{
    TKroUnit::Conceal();
    StatusBar->Conceal();
}

void TKroRO_Unit::SettingsChanged()
{
    for (TKroView* child = First; child; child = child->Next)
        child->SettingsChanged();
    // Refreshed after all states have taken the new settings, so the view is built from them.
    if (TKroProcess* process = GetCurrent())
        process->RefreshPhaseView();
}

TKroView* TKroRO_Unit::CreateManualMenu()
{
    TKroView* process = Current;
    return process ? process->CreateManualMenu() : nullptr;
}

TKroView* TKroRO_Unit::CreateRelationDialog() { return nullptr; }
int TKroRO_Unit::IsLoggable() { return 1; }

// A "sup" above 2 reads as switched off.
void TKroRO_Unit::WriteReport(HKroStream* stream)
{
    TKroElement::WriteReport(stream);
    stream->WriteLine("");
    const FTextGroup* texts = LanguageSection("[DialogRoProp]");
    const uint32_t mode = uint32_t(StartupMode) > uint32_t(StartupSwitchedOff) ? StartupSwitchedOff : StartupMode;
    WriteReportLine(stream, SectionLine(texts, 1), SectionLine(texts, mode + 2));
    for (TKroView* child = First; child; child = child->Next) {
        stream->WriteLine("");
        static_cast<TKroProcess*>(child)->WriteReport(stream);
    }
}

void TKroRO_Unit::GetMaintenanceCounter(uint32_t** production, uint32_t** maintenance)
{
    // Production fills in both pointers first; the maintenance one is then replaced by the unit's
    // own counter. Null is accepted here for the maintenance pointer.
    Production->GetProductionCounter(production, maintenance);
    if (maintenance)
        *maintenance = MaintenanceCounter.Address();
}

void TKroRO_Unit::ResetMaintenanceCounter(int which)
{
    // The selector is passed on for either value, so Production is told of a maintenance reset as
    // well.
    Production->ResetProductionCounter(which);
    if (which == 1)
        MaintenanceCounter.Reset();
}

void TKroRO_Unit::EnableMaintenance(int enable)
{
    if (enable)
        Maintenance->Enable();
    else
        Maintenance->Disable();
}
