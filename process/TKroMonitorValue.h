#pragma once

#include "TKroMonitor.h"

#include <cstdint>

// A limit monitor on a measured value, settings group "min" or "max" with
// the limit "lim" behind "dly". A "min" monitor's condition is the value
// below the limit, any other name's the value above it. The limit carries
// its own decimals; the value is compared with the limit scaled to the
// value's decimals.
class TKroMonitorValue : public TKroMonitor {
public:
    // Value and decimals are read in every run and must outlive the monitor
    // (a measurement changes its decimals with its unit).
    TKroMonitorValue(const char* recordName, uint32_t kindCode, TKroElement* owner, const uint32_t* value,
        const uint8_t* limitDecimals, const uint8_t* valueDecimals, uint32_t alarmMask);

    void HandleEvent(TKroEvent& event) override;
    // 2 while the control is enabled and the monitor is switched on by its
    // program flags, else 0.
    int IsEnabled() override;
    const char* GetDescription() override;
    // Adds the limit line behind the delay.
    void WriteInfo(HKroStream* stream) override;

    // The limit in the value's decimals; beyond 32 bits when the scaling
    // carries it there, so no value passes a maximum nor reaches a minimum.
    virtual uint64_t GetScaledLimit();

    uint32_t Limit = 0;

private:
    const uint32_t* Value;
    const uint8_t* LimitDecimals;
    const uint8_t* ValueDecimals;
    bool IsMinimum;
};

// Units of a counter monitor's limit.
enum : uint32_t {
    CounterUnitMinutes = 1,
    CounterUnitHours = 2,
};

// A running-time monitor, settings group "counter" with the limit "lim" in
// hours (unit 2) or minutes (any other unit) behind "dly": its condition is
// a counter of seconds beyond the limit. It offers no auto reset.
class TKroMonitorCounter : public TKroMonitor {
public:
    // The counter is read in every run and must outlive the monitor.
    TKroMonitorCounter(uint32_t kindCode, TKroElement* owner, const uint32_t* counter, uint32_t unit);

    void HandleEvent(TKroEvent& event) override;
    // The control's enabled bit while the monitor is switched on by its
    // program flags, else 0.
    int IsEnabled() override;
    void WriteInfo(HKroStream* stream) override;

    uint32_t Limit = 0;

private:
    const uint32_t* Counter;
    uint32_t Unit;
};
