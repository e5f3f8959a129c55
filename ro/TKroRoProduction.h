#pragma once

#include "TKroRoProcess.h"

class TKroGroup;
class TKroNovRAM;
class TKroRoCounter;
class TKroRoSubProduction;

// Production: three start-up phases, the production phase and a shut-down
// phase. A stop leaves any earlier phase for the shut-down; a start during
// the shut-down begins again unless the interval caused it. When the
// production interval rinse is due the production shuts down and ends due
// (the unit then rinses); ended by a stop it is finished.
class TKroRoProduction : public TKroRoProcess {
public:
    // The production phase counts down the interval of the production
    // interval rinse in the status bar and keeps its counter in a cell of
    // the cell store.
    TKroRoProduction(TKroView* unitInfoPage, TKroObject* requester, TKroGroup* statusBar,
        TKroProcess* productionRinse, TKroNovRAM* cellStore);

    // The engine's handling, then shut-down, restart and interval.
    void HandleEvent(TKroEvent& event) override;
    // Finished while not due.
    int IsFinished() override;
    int IsDue() override;
    // Its manual menu, built from the facts of this moment.
    TKroView* CreateManualMenu() override;

    // The address of the production counter into production; maintenance
    // is left to the unit.
    virtual void GetProductionCounter(uint32_t** production, uint32_t** maintenance);
    // Only which 0 clears the production counter.
    virtual void ResetProductionCounter(int which);
    virtual void SetMaintenanceCounter(TKroRoCounter* counter);

    TKroRoSubProduction* GetProductionPhase() const { return ProductionPhase; }

private:
    TKroRoSubProduction* ProductionPhase;
};
