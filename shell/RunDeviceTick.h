#pragma once

#include <cstdint>

class TKroEvent;

// Tick counters of the pass: both count 100 ms ticks (touch passes do not
// count); the second counter wraps at 10, the minute counter at 600.
struct PassCounters {
    uint32_t Second = 0;
    uint32_t Minute = 0;
};

extern PassCounters DevicePassCounters;

// One pass of the device's main loop.
void RunDeviceTick();

// The input half of the pass: clearing, channel group 4, touch, digital
// inputs, the touch handed to the display element first, and tick bits.
void CollectTickInputs(TKroEvent& event);

// Takes a pending touch from the hardware access interface into the event.
void TakePendingTouch(TKroEvent& event);
