#pragma once

#include "TKroMonitor.h"

#include <cstddef>
#include <cstdint>

// What a switch offers the monitor that watches it: the text of its
// switching mode, which the alarm texts show. The switch writes it into the
// buffer, cut to size - 1 characters.
class TKroSwitchText {
public:
    virtual int GetSwitchText(char* buffer, size_t size) = 0;

protected:
    ~TKroSwitchText() = default;
};

// Watches bit 0 of a word of its owner (a switch's state, a tank's empty
// flag). Settings group "mon".
class TKroMonitorSwitch : public TKroMonitor {
public:
    // The watched word is read in every run and must outlive the monitor.
    TKroMonitorSwitch(uint32_t kindCode, TKroElement* owner, const uint32_t* watched, uint32_t alarmMask);

    void HandleEvent(TKroEvent& event) override;
    const char* GetDescription() override;
    // The owner's switch text when the owner is a switch (TKroSwitchText),
    // else none. The text lives in the monitor until the next call; the
    // value is not used.
    const char* GetOwnerStateText(uint32_t value) override;

private:
    const uint32_t* Watched;
    char OwnerStateText[64] = "";
};

// The switch monitor with an off-delay ("dlyo" behind "dly").
class TKroMonitorSwitch2 : public TKroMonitorSwitch {
public:
    TKroMonitorSwitch2(uint32_t kindCode, TKroElement* owner, const uint32_t* watched, uint32_t alarmMask);
};
