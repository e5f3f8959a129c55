/*
 * Holds the scheme items and recomputes the flow picture in fixed passes over all of them. Update
 * asks the items for changes and starts RecomputeFlow at the first one found. BindElements and
 * LinkItems supply the elements and neighbours those passes work with, so both belong before the
 * first recompute.
 */
#include "TKroScheme.h"

#include "process/TKroElement.h"

TKroScheme::TKroScheme()
    : TKroGroup(TKroRect {})
{
}

void TKroScheme::Insert(TKroView* view)
{
    // FirstItem, NextItem and the like cast without a check, so no other kind of view may enter
    // the list.
    if (dynamic_cast<TKroSchemeItem*>(view))
        TKroGroup::Insert(view);
}

void TKroScheme::InsertFirst(TKroView* view)
{
    if (dynamic_cast<TKroSchemeItem*>(view))
        TKroGroup::InsertFirst(view);
}

// Without a change only the question is asked, once per item.
void TKroScheme::Update()
{
    for (TKroSchemeItem* item = LastItem(); item; item = PreviousItem(item)) {
        if (item->HasChanged()) {
            RecomputeFlow();
            // Items not yet asked keep their change for the next call: two actuators that switch
            // together can cause two recomputes, one per Update.
            return;
        }
    }
}

void TKroScheme::RecomputeFlow()
{
    // Last to first, so that symbols at the end refresh their conduct flags before the pipes in
    // front read them.
    for (TKroSchemeItem* item = LastItem(); item; item = PreviousItem(item))
        item->ValueChanged();
    // Old flow must be gone before the sources spread theirs, or a closed branch would keep its
    // colour.
    for (TKroSchemeItem* item = FirstItem(); item; item = NextItem(item))
        item->ResetFlow(0);
    for (TKroSchemeItem* item = FirstItem(); item; item = NextItem(item))
        if (item->TestFlags(ItemSourceMask))
            item->PropagateFlow(0, item->TestFlags(ItemFlowMask));
    for (TKroSchemeItem* item = FirstItem(); item; item = NextItem(item))
        item->ApplySuppressor();
    for (TKroSchemeItem* item = FirstItem(); item; item = NextItem(item))
        if (item->Flags & ItemDecidesVisibility)
            item->EvaluateOpen(0);
    for (TKroSchemeItem* item = FirstItem(); item; item = NextItem(item))
        item->UpdateModule();
}

void TKroScheme::BindElements(TKroGroup* elementList)
{
    if (!elementList)
        return;
    for (TKroView* view = elementList->First; view; view = view->Next) {
        auto* element = dynamic_cast<TKroElement*>(view);
        if (!element)
            continue;
        // Each item sees every element and decides for itself, so one element can serve several
        // symbols.
        for (TKroSchemeItem* item = FirstItem(); item; item = NextItem(item))
            item->BindElement(element);
    }
}

void TKroScheme::LinkItems()
{
    for (TKroSchemeItem* item = FirstItem(); item; item = NextItem(item))
        item->Link(this);
}
