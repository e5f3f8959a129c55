/*
 * Gives some phases behaviour of their own: the alarm phase marks one of its items, the
 * maintenance stop has no output lists, and production counts time. Production drives two counters
 * from the second tick, its own and an optional one lent through SetMaintenanceCounter. Its Init
 * belongs after the stored settings are read, since it needs the cell number, and before anyone
 * takes the address from GetCounter, since it may move the counter.
 */
#include "TKroRoPhases.h"

#include "TKroSubProcessItem.h"
#include "core/LanguageTexts.h"
#include "core/TKroEvent.h"
#include "core/TKroStreamableLeaves.h"
#include "hardware/NovRamMap.h"

namespace {

// Demand data of the production phase.
constexpr uint32_t ProductionRequest = 0x1;

} // namespace

TKroRoSubAlarm::TKroRoSubAlarm(
    int32_t number, int32_t nameIndex, TKroObject* requester, const uint32_t* onList, const uint32_t* offList)
    : TKroSubProcess(number, nameIndex, requester, onList, offList)
{
    Kind = PhaseKindAlarm;
}

void TKroRoSubAlarm::MarkElement(TKroControl* control)
{
    // The old mark goes before the search, so this phase keeps at most one item marked, and none
    // when no item belongs to the control.
    if (Marked)
        Marked->ItemFlags &= ~uint32_t(ItemAlarmMark);
    Marked = nullptr;
    for (TKroSubProcessItem* item = Items->FirstItem(); item; item = NextItem(item)) {
        if (item->GetControl() == control) {
            Marked = item;
            item->ItemFlags |= ItemAlarmMark;
            return;
        }
    }
}

void TKroRoSubAlarm::ResetMarked()
{
    if (Marked)
        Marked->ResetItem();
}

TKroRoSubMaintenanceStop::TKroRoSubMaintenanceStop(int32_t number, int32_t nameIndex, TKroObject* requester)
    : TKroSubProcess(number, nameIndex, requester, nullptr, nullptr)
{
    Kind = PhaseKindMaintenanceStop;
}

void TKroRoSubMaintenanceStop::LoadTexts() { SetDisplayName(SectionLine(LanguageSection("[MaintenanceStop]"), 0)); }

int TKroRoSubMaintenanceStop::IsEnabled() { return 0; }

TKroRoSubProduction::TKroRoSubProduction(int32_t number, int32_t nameIndex, TKroGroup* statusBar,
    TKroProcess* intervalRinse, TKroObject* requester, const uint32_t* onList, const uint32_t* offList,
    TKroNovRAM* cellStore)
    : TKroSubProcessStartIntervall(number, nameIndex, statusBar, intervalRinse, requester, onList, offList)
    , CellStore(cellStore)
    , Counter(NovProductionCounter)
{
    Kind = PhaseKindProduction;
    RequestWord = ProductionRequest;
    // Ties the stored name "service" to ServiceCell, so a number that Init writes there is the one
    // that gets saved.
    Append(new TKroStreamableInt("service", &ServiceCell));
}

void TKroRoSubProduction::Init() { Counter.Init(CellStore, ServiceCell); }

void TKroRoSubProduction::HandleEvent(TKroEvent& event)
{
    TKroSubProcessStartIntervall::HandleEvent(event);
    if (!(event.What & EvTick) || !(event.TickBits & TickSecond))
        return;
    Counter.Count();
    if (Maintenance)
        Maintenance->Count();
}

void TKroRoSubProduction::Exit()
{
    TKroSubProcessStartIntervall::Exit();
    // Saves what the 300-second interval has not yet copied: leaving at 899 would otherwise keep
    // the copy at 600.
    Counter.WriteNovRam();
    if (Maintenance)
        Maintenance->WriteNovRam();
}

void TKroRoSubProduction::LoadTexts() { SetDisplayName(SectionLine(LanguageSection("[Production]"), 0)); }

uint32_t* TKroRoSubProduction::GetCounter() { return Counter.Address(); }

void TKroRoSubProduction::ResetCounter(int which)
{
    if (which == 0)
        Counter.Reset();
}

// Only the pointer is kept, so the counter must live for as long as it is set here; null ends its
// counting.
void TKroRoSubProduction::SetMaintenanceCounter(TKroRoCounter* counter) { Maintenance = counter; }
