#pragma once

#include "TKroRowsViews.h"
#include "TKroTimeWithUnit.h"

#include <cstdint>
#include <vector>

class TKroSubProcess;

// The page of one phase in a process program dialog: one check-box row per
// element the phase can drive (the phase items the unit controls and the
// phase's fixed lists do not name), bound to the item's requested state.
// The rows stand 40 px apart; closing the dialog applies the page: every
// item takes its requested state, which is the state byte the phase demands
// its control with. The page's number base is the phase's dialog id.
class TKroScrollerPhaseItems : public TKroRowsPage {
public:
    // The item rows alone, from the top of the page.
    TKroScrollerPhaseItems(TKroSubProcess& phase, TKroRect bounds);

    // Every item commits its requested state; 1 when any state changed.
    int Apply() override;

    TKroSubProcess& GetPhase() const { return Phase; }
    const std::vector<TKroView*>& ItemRows() const { return Items; }

protected:
    // A page over the section that adds its own rows before the items.
    TKroScrollerPhaseItems(TKroSubProcess& phase, const char* header, TKroRect bounds);
    void BuildItemRows(int32_t firstRowY);

    TKroSubProcess& Phase;
    std::vector<TKroView*> Items;
};

// The page of a timed phase: its time and unit, then the item rows, which
// are greyed while the time is 0 (a phase of time 0 is skipped when the
// process runs). The time shows the chosen unit's text.
class TKroScrollerSubProcessTime : public TKroScrollerPhaseItems {
public:
    TKroScrollerSubProcessTime(TKroSubProcess& phase, TKroRect bounds);

private:
    TKroTimeWithUnit Units;
};

// The page a phase gets in its process's program dialog: the timed page for
// a timed phase, the item rows alone for any other.
TKroView* MakePhasePage(TKroSubProcess& phase, TKroRect bounds);
