#pragma once

#include "gui/TKroScroller.h"

#include <cstdint>

class FTextGroup;
class TKroControl;

// The "Counters" information page: the service counter and, while the
// maintenance monitor is switched on, the maintenance counter, both in hours
// and minutes, drawn anew every second.
class TKroInfoRoCounters : public TKroScrollerText {
public:
    // Both counters hold seconds; each may be missing (not shown).
    TKroInfoRoCounters(const char* title, TKroRect bounds, const uint32_t* serviceCounter,
        const uint32_t* maintenanceCounter, TKroControl* maintenanceMonitor);

    void HandleEvent(TKroEvent& event) override;
    void Draw() override;

    virtual void DrawCounters();

    // "%6u:%02uh": hours right-aligned in six places, then the minutes.
    static void FormatHours(char* buffer, size_t size, uint32_t seconds);

private:
    void DrawCounter(int line, int32_t y, const uint32_t* counter);

    const FTextGroup* Texts;
    const uint32_t* ServiceCounter;
    const uint32_t* MaintenanceCounter;
    TKroControl* MaintenanceMonitor;
};
