#pragma once

#include "TKroRoProcess.h"

// The rinse after production: three timed phases. "prop" bit 0x1000 is the
// rinse's after-power-failure setting, kept and reported only.
class TKroRoRinse : public TKroRoProcess {
public:
    TKroRoRinse(TKroView* unitInfoPage, TKroObject* requester);

    void WriteReport(HKroStream* stream) override;
    // Its manual menu, built from the facts of this moment.
    TKroView* CreateManualMenu() override;
};

// A rinse that runs when its interval is up: the standby interval rinse
// after so long in standby, and (TKroRoRinseIntervallProd) the production
// interval rinse after so long in production. "intt" is the interval in the
// unit "intu" (0 minutes, 1 hours).
class TKroRoRinseIntervall : public TKroRoProcess {
public:
    TKroRoRinseIntervall(TKroView* unitInfoPage, TKroObject* requester);

    // Both recompute the interval in seconds.
    void Initialise() override;
    void SettingsChanged() override;
    // The interval in seconds (the start-interval phases read it).
    uint32_t* GetIntervalLimit() override;
    int32_t* GetIntervalUnit() override;
    void WriteReport(HKroStream* stream) override;
    // Its manual menu, built from the facts of this moment.
    TKroView* CreateManualMenu() override;

    int32_t IntervalTime = 8;
    int32_t IntervalUnit = 1;

protected:
    TKroRoRinseIntervall(const char* section, int32_t kind, int32_t dialogIdBase, TKroView* unitInfoPage,
        TKroObject* requester);

private:
    // A unit other than 0 and 1 keeps the last interval.
    void ComputeInterval();

    uint32_t IntervalSeconds = 0;
};

class TKroRoRinseIntervallProd : public TKroRoRinseIntervall {
public:
    TKroRoRinseIntervallProd(TKroView* unitInfoPage, TKroObject* requester);
    // Its manual menu, built from the facts of this moment.
    TKroView* CreateManualMenu() override;
};
