/*
 * Builds the page shown for one phase of a process. MakePhasePage picks the kind: none without an
 * item list, a page with time and unit above the items for a timed phase, a plain item page
 * otherwise. On the timed page a value change first reruns the row rules, then goes on to the base
 * scroller.
 */
#include "TKroPhasePages.h"

#include "ro/TKroSubProcess.h"
#include "ro/TKroSubProcessItem.h"
#include "ro/TKroSubProcessTime.h"

namespace {

constexpr int32_t TimeMaximum = 9999;
constexpr size_t TimeLine = 1;
constexpr int32_t TimeRowY = 20;
constexpr int32_t ItemsBelowTime = TimeRowY + 40;
constexpr int32_t ItemsAlone = 20;

} // namespace

TKroScrollerSubProcessTime::TKroScrollerSubProcessTime(TKroSubProcess& phase, TKroRect bounds)
    : TKroScrollerRelatedObject(*phase.GetItems(), uint32_t(phase.DialogId), PhaseItemMask, phase.GetName(), bounds,
          ItemsBelowTime)
    , Rows("[SubProcess]", uint32_t(phase.DialogId))
    , Units(PhaseTimeUnits)
{
    // The base constructor has already inserted the item rows, so the page holds just those here.
    // Collected after AddRows, the time and unit rows would be greyed along with the items at time
    // 0.
    for (TKroView* row = First; row; row = row->Next)
        Items.push_back(row);
    Units.AddRows(Rows, *this,
        TKroDialogRow::Numeric(TimeLine, 1, { 20, TimeRowY, 90, TimeRowY + 15 }, { 50, 0, 90, 15 }, phase.Time, 0,
            TimeMaximum),
        TKroDialogRow::Choice(0, 2, { 114, TimeRowY, 154, TimeRowY + 15 }, { 0, 0, 36, 15 }, phase.Unit, nullptr)
            .Labelled(""));
    const int32_t& time = phase.Time;
    Rows.OnRefresh([this, &time] {
        for (TKroView* row : Items)
            time != 0 ? row->Enable() : row->Disable();
    });
    Rows.Refresh();
}

void TKroScrollerSubProcessTime::ValueChanged()
{
    Rows.Refresh();
    TKroScrollerRelatedObject::ValueChanged();
}

TKroView* MakePhasePage(TKroSubProcess& phase, TKroRect bounds)
{
    if (!phase.GetItems())
        return nullptr;
    if (dynamic_cast<TKroSubProcessTime*>(&phase))
        return new TKroScrollerSubProcessTime(phase, bounds);
    return new TKroScrollerRelatedObject(
        *phase.GetItems(), uint32_t(phase.DialogId), PhaseItemMask, phase.GetName(), bounds, ItemsAlone);
}
