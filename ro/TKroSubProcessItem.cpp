/*
 * Decides for one control whether and with what value a phase demands it. The phase sets the marks
 * from its lists and the exclusion from the unit's selection; OnValue then combines them with the
 * control's state and the operator's choice.
 */
#include "TKroSubProcessItem.h"

#include "process/TKroControl.h"

namespace {

bool Names(const uint32_t* list, uint32_t code)
{
    if (!list)
        return false;
    // The end marker is tested before the comparison, so it never matches as a code itself.
    for (; *list != PhaseListEnd; ++list)
        if (*list == code)
            return true;
    return false;
}

} // namespace

int TKroSubProcessItem::IsEnabled()
{
    if (ItemFlags & ItemHiddenFlags)
        return 0;
    return Control->IsEnabled();
}

void TKroSubProcessItem::SetExcluded() { ItemFlags |= ItemExcluded; }
void TKroSubProcessItem::ClearExcluded() { ItemFlags &= ~uint32_t(ItemExcluded); }

void TKroSubProcessItem::MarkFromLists(const uint32_t* onList, const uint32_t* offList)
{
    ItemFlags &= ~uint32_t(ItemOnList | ItemOffList);
    const uint32_t code = Control->Number();
    if (Names(onList, code))
        ItemFlags |= ItemOnList;
    if (Names(offList, code))
        ItemFlags |= ItemOffList;
}

// An item held off by the off-list answers 0 unless a state was chosen for it.
uint32_t TKroSubProcessItem::OnValue()
{
    // The order of the tests is the priority. Exclusion and a disabled control beat everything,
    // then the alarm mark, then a chosen state, and the on-list counts last: an item on the
    // on-list with state 2 answers 2, with state 0 it answers 1.
    if (ItemFlags & ItemExcluded)
        return 0;
    if (!Control->IsEnabled())
        return 0;
    if (ItemFlags & ItemAlarmMark)
        return RelatedChoiceBits;
    if (uint8_t chosen = GetState())
        return chosen;
    return (ItemFlags & ItemOnList) ? 1 : 0;
}

void TKroSubProcessItem::ResetItem()
{
    ItemFlags &= ~uint32_t(ItemAlarmMark);
    Control->ResetDelay();
    Control->ClearAlarm();
}

void TKroSubProcessItemList::FillSettings(TKroStreamableItem* record)
{
    for (TKroSubProcessItem* item = FirstItem(); item; item = NextItem(item))
        if (!(item->ItemFlags & ItemFixedFlags))
            item->AddSettingsItem(record);
}

TKroRelatedObject* TKroSubProcessItemList::CreateItem(TKroControl* control)
{
    // FirstItem hands out entries as TKroSubProcessItem, so the list must create that type.
    return new TKroSubProcessItem(control);
}
