/*
 * Runs production as five phases in a row: three start-up steps of 10 s, the production phase and
 * a shut-down of 10 s. HandleEvent gives the event to the base class first, then applies stop,
 * restart and a due interval to whichever phase is current. The counter methods pass straight
 * through to the production phase.
 */
#include "TKroRoProduction.h"

#include "RoPhaseTables.h"
#include "TKroMenuManual.h"
#include "TKroRoPhases.h"
#include "TKroSubProcessTime.h"
#include "core/TKroEvent.h"

namespace {

constexpr int32_t ProductionDialogBase = 5100;
constexpr int32_t StepSeconds = 10;

} // namespace

TKroRoProduction::TKroRoProduction(TKroView* unitInfoPage, TKroObject* requester, TKroGroup* statusBar,
    TKroProcess* productionRinse, TKroNovRAM* cellStore)
    : TKroRoProcess("[Production]", ProcessKindProduction, ProcessStatusProduction, unitInfoPage,
          ProductionDialogBase, ProcessEnabled | ProcessActive)
    , ProductionPhase(new TKroRoSubProduction(4, PhaseNameNumbered, statusBar, productionRinse, requester,
          RoPhaseTables::ProductionOn, nullptr, cellStore))
{
    for (int32_t number = 1; number <= 3; ++number)
        AddPhase(new TKroSubProcessTime(
            number, PhaseNameNumbered, StepSeconds, 0, requester, RoPhaseTables::ProductionOn, nullptr));
    // The order of the AddPhase calls fixes the sequence. The shut-down must be added last,
    // because HandleEvent treats the phase that LastPhase answers as the shut-down.
    AddPhase(ProductionPhase);
    AddPhase(new TKroSubProcessTime(5, PhaseNameNumbered, StepSeconds, 0, requester, RoPhaseTables::ProductionOn,
        nullptr));
}

void TKroRoProduction::HandleEvent(TKroEvent& event)
{
    TKroRoProcess::HandleEvent(event);
    if (!CurrentPhase)
        return;
    const uint32_t base = GetCommandBase();
    TKroSubProcess* last = LastPhase();
    // A shut-down with duration 0 is not entered, so the process is marked finished here at once.
    if (event.UnitCommand == base + 2 && event.SignalWord != SignalProcessAlarm && CurrentPhase != last) {
        if (!JumpToLastPhase())
            ProcessState |= ProcessFinished;
    }
    if (event.UnitCommand == base + 1 && CurrentPhase == last && !(ProcessState & ProcessIntervalShutDown)) {
        CurrentPhase = FirstPhase();
        EnterCurrentPhase();
        event.UnitCommand = 0;
    }
    // The interval bit stays set during the shut-down and blocks the restart above.
    if (CurrentPhase->IsIntervalDue()) {
        ProcessState |= ProcessIntervalShutDown;
        if (!JumpToLastPhase())
            ProcessState |= ProcessDue;
        event.UnitCommand = 0;
    }
}

// Due wins: with both bits set this answers 0 while IsDue answers 1.
int TKroRoProduction::IsFinished() { return (ProcessState & ProcessFinished) && !(ProcessState & ProcessDue); }
int TKroRoProduction::IsDue() { return (ProcessState & ProcessDue) != 0; }

void TKroRoProduction::GetProductionCounter(uint32_t** production, uint32_t**)
{
    if (production)
        *production = ProductionPhase->GetCounter();
}

void TKroRoProduction::ResetProductionCounter(int which) { ProductionPhase->ResetCounter(which); }

void TKroRoProduction::SetMaintenanceCounter(TKroRoCounter* counter) { ProductionPhase->SetMaintenanceCounter(counter); }

TKroView* TKroRoProduction::CreateManualMenu() { return CreateManualMenuFor(*this); }
