#pragma once

#include "TKroSubProcess.h"

class TKroGroup;
class TKroIntTimeView;
class TKroProcess;

// A phase that waits for the interval of a linked process (an interval
// rinse): it counts the seconds it runs and is due once they reach the
// linked process's interval, while that process is enabled and active. The
// status bar shows its count-down meanwhile. It never marks itself done; its
// process leaves it.
class TKroSubProcessStartIntervall : public TKroSubProcess {
public:
    // The interval limit is taken from the linked process here, once. The
    // status bar and the linked process must outlive the phase.
    TKroSubProcessStartIntervall(int32_t number, int32_t nameIndex, TKroGroup* statusBar, TKroProcess* linked,
        TKroObject* requester, const uint32_t* onList, const uint32_t* offList);
    ~TKroSubProcessStartIntervall() override;

    // Counts the second.
    void HandleEvent(TKroEvent& event) override;
    // Starts the count; shows the count-down while the linked process is
    // enabled and active.
    void Enter() override;
    void Exit() override;
    int IsIntervalDue() override;
    // The count-down follows the linked process's activation.
    void RefreshView() override;

    // None once the status bar deleted it.
    TKroIntTimeView* GetCountDownView() const;

    // Seconds since the phase was entered.
    uint32_t Count = 0;

private:
    class CountDownView;

    bool LinkedRuns();
    void ShowCountDown();
    void HideCountDown();

    TKroProcess* Linked;
    // Seconds; none when the linked process has no interval.
    const uint32_t* Limit;
    TKroGroup* StatusBar;
    // Owned; the status bar deletes it when it goes first while showing it.
    CountDownView* CountDown;
};
