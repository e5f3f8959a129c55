#pragma once

#include "TKroRoProcess.h"

class TKroGroup;

// Standby: the permeate valve and the status switch stay demanded, every
// other output is held off. Its phase counts down the interval of the
// standby interval rinse in the status bar; once that is up the standby is
// due until it is stopped.
class TKroRoStandby : public TKroRoProcess {
public:
    TKroRoStandby(TKroView* unitInfoPage, TKroObject* requester, TKroGroup* statusBar, TKroProcess* standbyRinse);

    int IsEnabled() override;
    int IsDue() override;
    // Its manual menu, built from the facts of this moment.
    TKroView* CreateManualMenu() override;
    // Nothing: the operator programs nothing in standby.
    void WriteReport(HKroStream* stream) override;

    // The unit's demand word (for the manual menu).
    void SetDemandWord(uint32_t* word) { DemandWord = word; }
    uint32_t* GetDemandWord() const { return DemandWord; }

private:
    uint32_t* DemandWord = nullptr;
};

// Switched off: outputs as in standby, no count-down. The unit leaves it on
// command, or at once while neither bit 0x0001 nor 0x1000 of "prop" is set.
class TKroRoStandbyStop : public TKroRoProcess {
public:
    TKroRoStandbyStop(TKroView* unitInfoPage, TKroObject* requester);

    int IsEnabled() override;
    // Its manual menu, built from the facts of this moment.
    TKroView* CreateManualMenu() override;
    // Its name and whether it is switched on; no phases.
    void WriteReport(HKroStream* stream) override;
};
