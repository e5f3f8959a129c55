#pragma once

#include "TKroRoProcess.h"

// Maintenance: a stop that waits for the operator, then three timed steps
// the operator moves through; after the last one it waits at the stop again
// until the unit leaves the state. It is offered for programming only while
// maintenance is enabled.
class TKroRoMaintenance : public TKroRoProcess {
public:
    TKroRoMaintenance(TKroView* unitInfoPage, TKroObject* requester);

    // The engine's handling, then back to the stop (restart command, or the
    // last step done) and the next step on command.
    void HandleEvent(TKroEvent& event) override;
    // The availability bit.
    int IsEnabled() override;
    // Its manual menu, built from the facts of this moment.
    TKroView* CreateManualMenu() override;

    virtual void Enable();
    virtual void Disable();

private:
    uint32_t Availability = 0;
};
