#pragma once

#include "TKroDialogRows.h"
#include "TKroRelatedObjectDialogs.h"
#include "TKroTimeWithUnit.h"

#include <vector>

class TKroSubProcess;

// The page of a timed phase in its process's program dialog: the phase's
// time (the phase's dialog id + 1) and unit (id + 2), then one row per
// element the phase can drive, bound to the item's requested state (the
// state byte the phase demands its control with, taken over when the dialog
// closes). The item rows are greyed while the time is 0, since the phase is
// then skipped; the time shows the chosen unit's text.
class TKroScrollerSubProcessTime : public TKroScrollerRelatedObject {
public:
    TKroScrollerSubProcessTime(TKroSubProcess& phase, TKroRect bounds);

    // The page's rules, then the owner is told.
    void ValueChanged() override;

    const std::vector<TKroView*>& ItemRows() const { return Items; }

    TKroDialogRows Rows;

private:
    std::vector<TKroView*> Items;
    TKroTimeWithUnit Units;
};

// The page a phase gets in its process's program dialog: the timed page for
// a timed phase, the related-object page of its items for any other.
TKroView* MakePhasePage(TKroSubProcess& phase, TKroRect bounds);
