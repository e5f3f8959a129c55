#pragma once

#include "TKroMonitor.h"

#include <cstdint>

class FTextGroup;

// Kind codes of the device's own monitors.
enum : uint32_t {
    PowerMonitorCode = 1,
    FileMonitorCode = 7,
    ClockMonitorCode = 53,
};

// Reports the power failure that every start follows: true and active from
// construction, reported as a change in its first run, false from then on.
// It offers no auto reset and no alarm-log choice.
class TKroMonitorPower : public TKroMonitor {
public:
    explicit TKroMonitorPower(TKroElement* owner);

    void HandleEvent(TKroEvent& event) override;
    // Name: "[PF]" line 0.
    void LoadTexts() override;

private:
    bool PowerFailed = true;
};

// True while the device clock's year is below 2010, that is, the clock has
// not been set; reported as a change in every such run. No alarm-log choice.
class TKroMonitorClock : public TKroMonitor {
public:
    explicit TKroMonitorClock(TKroElement* owner);

    void HandleEvent(TKroEvent& event) override;
};

// The clock monitor of the clock detector, named "Set clock".
class TKroMonitorClock2 : public TKroMonitorClock {
public:
    using TKroMonitorClock::TKroMonitorClock;

    // Name: "[Clock]" line 12.
    void LoadTexts() override;
};

// Reports a failed file of the start-up: true for one run after an error
// code was handed in. Its message names the file by the code (the start
// flags). It offers no auto reset and is not offered by the alarm dialogs.
class TKroMonitorFile : public TKroMonitor {
public:
    explicit TKroMonitorFile(TKroElement* owner);

    void HandleEvent(TKroEvent& event) override;
    // Keeps "[FIL]" and takes its line 0 as the name.
    void LoadTexts() override;
    const char* GetMessageText() override;

    // A code of 0 (a clean start) hands in nothing.
    virtual void SetError(uint32_t code);

    uint32_t GetMessageCode() const { return MessageCode; }

private:
    uint32_t PendingCode = 0;
    uint32_t MessageCode = 0;
    FTextGroup* Section = nullptr;
};
