#pragma once

#include <cstdint>

struct HostTime {
    int32_t Year;
    int32_t Month;
    int32_t Day;
    int32_t Hour;
    int32_t Minute;
    int32_t Second;
};

// The host's clock. The window uses the local clock; the headless host uses a
// clock that its script sets, so that runs repeat exactly.
class HostClock {
public:
    virtual ~HostClock() = default;
    virtual HostTime Now() = 0;
    // Called once per host tick (100 ms).
    virtual void Advance() {}
};

class LocalClock : public HostClock {
public:
    HostTime Now() override;
};

// Starts at 2026-01-05 08:00:00 and advances 100 ms per tick.
class ScriptClock : public HostClock {
public:
    HostTime Now() override;
    void Advance() override;
    // False when the time is not a valid calendar time.
    bool Set(const HostTime& time);

private:
    HostTime Time { 2026, 1, 5, 8, 0, 0 };
    int Tenths = 0;
};
