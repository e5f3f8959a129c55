#pragma once

#include "TKroSubProcess.h"

// A phase that runs for its time ("time" in the unit "uni") and is then
// done; a time of 0 skips it. It counts 100 ms ticks and shows the time
// still to run.
class TKroSubProcessTime : public TKroSubProcess {
public:
    TKroSubProcessTime(int32_t number, int32_t nameIndex, int32_t time, int32_t unit, TKroObject* requester,
        const uint32_t* onList, const uint32_t* offList);

    // Counts the tick, or marks the phase done when its time is up.
    void HandleEvent(TKroEvent& event) override;
    void Enter() override;
    // Appends the name part (" n", nothing, or " : " and the name by the
    // name index) and puts the remaining time ("%4d%s") into timeText.
    void GetStatusText(char* text, size_t textSize, char* timeText, size_t timeSize) override;
    uint32_t GetDuration() override;

    // 100 ms ticks since the phase was entered.
    uint32_t Counter = 0;

private:
    // The time in 100 ms ticks.
    uint64_t TimeTicks() const;
};
