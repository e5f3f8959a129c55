/*
 * Runs maintenance as a chain of phases: a stop, then timed steps of 60, 10 and 10 seconds.
 * Commands are numbers relative to GetCommandBase, and HandleEvent moves CurrentPhase once the
 * base class has dealt with the event. Whether maintenance is offered is a separate bit that
 * HandleEvent does not look at itself.
 */
#include "TKroRoMaintenance.h"

#include "RoPhaseTables.h"
#include "TKroMenuManual.h"
#include "TKroRoPhases.h"
#include "TKroSubProcessTime.h"
#include "core/TKroEvent.h"

namespace {

constexpr int32_t MaintenanceDialogBase = 5500;
constexpr uint32_t MaintenanceAvailable = 0x1;
constexpr int32_t StepSeconds[] = { 60, 10, 10 };

} // namespace

TKroRoMaintenance::TKroRoMaintenance(TKroView* unitInfoPage, TKroObject* requester)
    : TKroRoProcess("[Maintenance]", ProcessKindMaintenance, ProcessStatusMaintenance, unitInfoPage,
          MaintenanceDialogBase, ProcessActive)
{
    AddPhase(new TKroRoSubMaintenanceStop(1, PhaseNameNumbered, requester));
    int32_t number = 1;
    for (int32_t seconds : StepSeconds)
        AddPhase(new TKroSubProcessTime(
            number++, PhaseNameNumbered, seconds, 0, requester, RoPhaseTables::MaintenanceOn, nullptr));
}

void TKroRoMaintenance::HandleEvent(TKroEvent& event)
{
    TKroRoProcess::HandleEvent(event);
    if (!CurrentPhase)
        return;
    const uint32_t base = GetCommandBase();
    // The stop is left out of the second test, or it would enter itself again whenever it was
    // finished.
    if (event.UnitCommand == base + 7 || (CurrentPhase != FirstPhase() && ProcessState == ProcessFinished)) {
        CurrentPhase = FirstPhase();
        CurrentPhase->Enter();
        ProcessState &= ~uint32_t(ProcessFinished);
        // This matters when the last step is done on an event that carries base + 6: the test
        // below would otherwise skip the stop and enter the first timed step at once.
        event.UnitCommand = 0;
    }
    if (event.UnitCommand == base + 6) {
        // The last step has no next phase, so there the command stays in the event and the step
        // goes on.
        if (TKroSubProcess* next = NextPhase(CurrentPhase)) {
            CurrentPhase = next;
            CurrentPhase->Enter();
            ProcessState &= ~uint32_t(ProcessFinished);
            event.UnitCommand = 0;
        }
    }
}

int TKroRoMaintenance::IsEnabled() { return (Availability & MaintenanceAvailable) != 0; }
void TKroRoMaintenance::Enable() { Availability |= MaintenanceAvailable; }
void TKroRoMaintenance::Disable() { Availability &= ~MaintenanceAvailable; }

TKroView* TKroRoMaintenance::CreateManualMenu() { return CreateManualMenuFor(*this); }
