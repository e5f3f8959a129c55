#pragma once

#include "TKroSchemeItem.h"
#include "gui/TKroGroup.h"

class TKroElement;

// The process picture: the scheme items as children, drawn first to last
// (pipes and junctions first, symbols over them). Its flow picture is
// recomputed only when a symbol reports a change of its element.
class TKroScheme : public TKroGroup {
public:
    TKroScheme();

    // The scheme holds items only: any other view is ignored.
    void Insert(TKroView* view) override;
    void InsertFirst(TKroView* view) override;

    // Recomputes the flow when an item reports a change.
    virtual void Update();
    // Offers every element of the list, in list order, to every item.
    virtual void BindElements(TKroGroup* elementList);
    // Every item resolves its neighbour numbers.
    virtual void LinkItems();

    // Recomputes the flow picture from the sources: conduct pass, flow reset,
    // flow from every source, suppressors, open evaluation, modules. The
    // start-up runs it once after binding.
    void RecomputeFlow();

    TKroSchemeItem* FirstItem() const { return static_cast<TKroSchemeItem*>(First); }
    TKroSchemeItem* LastItem() const { return static_cast<TKroSchemeItem*>(Last); }
    static TKroSchemeItem* NextItem(TKroSchemeItem* item) { return static_cast<TKroSchemeItem*>(item->Next); }
    static TKroSchemeItem* PreviousItem(TKroSchemeItem* item) { return static_cast<TKroSchemeItem*>(item->Previous); }
};
