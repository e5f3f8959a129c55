#include "TKroPhasePages.h"

#include "ro/TKroSubProcess.h"
#include "ro/TKroSubProcessItem.h"
#include "ro/TKroSubProcessTime.h"

namespace {

constexpr uint8_t PageColour = 7;
constexpr int32_t RowPitch = 40;
// The item rows' number base lies past the page's own fields.
constexpr uint32_t ItemNumberOffset = 4;
constexpr int32_t TimeMaximum = 9999;
constexpr size_t TimeLine = 1;
constexpr int32_t TimeRowY = 20;
constexpr int32_t ItemsBelowTime = TimeRowY + RowPitch;
constexpr int32_t ItemsAlone = 20;

} // namespace

TKroScrollerPhaseItems::TKroScrollerPhaseItems(TKroSubProcess& phase, TKroRect bounds)
    : TKroScrollerPhaseItems(phase, nullptr, bounds)
{
    BuildItemRows(ItemsAlone);
}

TKroScrollerPhaseItems::TKroScrollerPhaseItems(TKroSubProcess& phase, const char* header, TKroRect bounds)
    : TKroRowsPage(header, phase.GetName(), uint32_t(phase.DialogId), bounds, PageColour)
    , Phase(phase)
{
}

void TKroScrollerPhaseItems::BuildItemRows(int32_t firstRowY)
{
    TKroSubProcessItemList* list = Phase.GetItems();
    if (!list)
        return;
    const uint32_t number = Rows.NumberBase() + ItemNumberOffset;
    int32_t y = firstRowY;
    for (TKroSubProcessItem* item = list->FirstItem(); item; item = NextItem(item)) {
        item->NotifyControl(number);
        if (!item->IsEnabled() || (item->KindBits() & PhaseItemMask) != PhaseItemMask)
            continue;
        TKroView* row = item->CreateEditorWidget(number, TKroRect { 20, y, 85, y + RowPitch });
        if (!row)
            continue;
        Insert(row);
        Items.push_back(row);
        y += RowPitch;
    }
}

int TKroScrollerPhaseItems::Apply()
{
    int changed = 0;
    if (TKroSubProcessItemList* list = Phase.GetItems())
        for (TKroSubProcessItem* item = list->FirstItem(); item; item = NextItem(item))
            changed |= item->CommitRequested();
    return changed;
}

TKroScrollerSubProcessTime::TKroScrollerSubProcessTime(TKroSubProcess& phase, TKroRect bounds)
    : TKroScrollerPhaseItems(phase, "[SubProcess]", bounds)
    , Units(PhaseTimeUnits)
{
    Units.AddRows(Rows, *this,
        TKroDialogRow::Numeric(TimeLine, 1, { 20, TimeRowY, 90, TimeRowY + 15 }, { 50, 0, 90, 15 }, phase.Time, 0,
            TimeMaximum),
        TKroDialogRow::Choice(0, 2, { 114, TimeRowY, 154, TimeRowY + 15 }, { 0, 0, 36, 15 }, phase.Unit, nullptr)
            .Labelled(""));
    BuildItemRows(ItemsBelowTime);
    const int32_t& time = phase.Time;
    Rows.OnRefresh([this, &time] {
        for (TKroView* row : Items)
            time != 0 ? row->Enable() : row->Disable();
    });
    Refresh();
}

TKroView* MakePhasePage(TKroSubProcess& phase, TKroRect bounds)
{
    if (dynamic_cast<TKroSubProcessTime*>(&phase))
        return new TKroScrollerSubProcessTime(phase, bounds);
    return new TKroScrollerPhaseItems(phase, bounds);
}
