#pragma once

#include "TKroComponent.h"
#include "TKroMonitorSwitch.h"

#include <cstddef>
#include <cstdint>

class FTextGroup;

// Switch types: which program dialog a switch opens.
enum : uint32_t {
    SwitchTypeNone = 0,
    SwitchTypeOnOff = 1,
    SwitchTypeOff = 2,
};

// A component on one digital input: its state (element flag bit 0) is the
// input, or the inverted input for a normally open contact, and its own
// switch monitor watches that state and raises the switch's alarm mask.
class TKroSwitch : public TKroComponent, public TKroSwitchText {
public:
    static constexpr int TextSize = 19; // 18 characters and the NUL
    static constexpr uint32_t NotUpdated = 0xFFFF;

    TKroSwitch(uint32_t referenceCode, uint32_t alarmMask, uint32_t switchType);
    ~TKroSwitch() override;

    void HandleEvent(TKroEvent& event) override;
    void LoadTexts() override;
    TKroView* CreateProgramDialog() override;
    int UpdateStatus() override;
    void RunMonitors(TKroEvent& event) override;
    void UpdateDisplayName() override;
    TKroControl* GetOwnedControls(int& count) override;
    void AttachHardware() override;
    void CopyValueText(char* buffer, size_t size) override;
    void WriteReport(HKroStream* stream) override;
    void DetachHardware() override;
    // "[Switch]" line 0, then " Auto" or " Manual" by the monitor's
    // auto-reset flag; answers 1.
    int GetSwitchText(char* buffer, size_t size) override;

    TKroMonitorSwitch2* GetMonitor() const { return Monitor; }
    // Element flag bit 0.
    int GetSwitchState() const { return int(ElementFlags & 0x1); }

    uint32_t SwitchType;
    uint32_t LastInput = NotUpdated;
    uint32_t LastStatusDigit = NotUpdated;
    uint8_t LastConfiguration = 255;
    // Set and cleared by the relay output that reads this switch as its
    // status input.
    uint32_t InvertedByRelay = 0;
    char SwitchValueText[TextSize] = {};
    char SwitchDisplayText[TextSize] = {};

protected:
    TKroMonitorSwitch2* Monitor;
    FTextGroup* SwitchSection = nullptr;
};

// A switch that restarts the installation a number of times ("attempts",
// every "int" minutes while latched) before its alarm counts as final.
class TKroSwitchRetry : public TKroSwitch {
public:
    TKroSwitchRetry(uint32_t referenceCode, uint32_t alarmMask);

    void HandleEvent(TKroEvent& event) override;
    void ResetRetryCount() override;
    TKroView* CreateProgramDialog() override;
    // "[Switch]" line 0, the remaining attempts "%1d*" and, while attempts
    // remain, the time to the next restart; answers element flag 0x4000.
    int GetSwitchText(char* buffer, size_t size) override;
    void WriteReport(HKroStream* stream) override;

    int32_t Attempts = 3;
    // Minutes.
    int32_t Interval = 5;
    int32_t AttemptsUsed = 0;
    int32_t SecondsCounter = 0;
    int32_t LastRemaining = 0;
};

// The low-pressure switch (1004, process alarm, 10 s delay).
class TKroLowPressure : public TKroSwitchRetry {
public:
    TKroLowPressure();
};

// The concentrate switch (1006, process alarm, 60 s delay).
class TKroSwitchConcentrate : public TKroSwitchRetry {
public:
    TKroSwitchConcentrate();
};

// The alarm-reset input (1007): each activation requests an alarm reset.
class TKroAlarmReset : public TKroSwitch {
public:
    TKroAlarmReset();

    void RunMonitors(TKroEvent& event) override;
};

// A level switch inside a tank: settings group "sub", no capability flags,
// not logged, a short report.
class TKroSlaveSwitch : public TKroSwitch {
public:
    TKroSlaveSwitch(uint32_t referenceCode, uint32_t alarmMask);

    int IsLoggable() override;
    void WriteReport(HKroStream* stream) override;
};
