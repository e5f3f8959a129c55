#pragma once

#include "TKroComponent.h"

#include <cstdint>

class TKroMonitor;

// The backup battery. On a model that measures it, a "min" monitor (kind
// code 51, 10 s, limit 2,10 V) watches its voltage, read from the battery
// channel ("Pow", channel type 11, channel group 10); on any other model a
// clock monitor (kind code 53) stands in. The monitor stays switched off
// while the battery has no channel. Its reference control carries no
// capability flags.
class TKroBattery : public TKroComponent {
public:
    // Channel type of the battery input.
    static constexpr uint8_t ChannelType = 11;

    explicit TKroBattery(bool measures);
    ~TKroBattery() override;

    // Reads the voltage in every pass with the 100 ms tick.
    void HandleEvent(TKroEvent& event) override;
    // The component's; then the monitor takes the display name.
    void Initialise() override;
    void LoadTexts() override;
    void RunMonitors(TKroEvent& event) override;
    TKroControl* GetOwnedControls(int& count) override;
    // The component's binding; without a channel the monitor is switched off.
    void AttachHardware() override;
    // The battery has no report lines, not even the header.
    void WriteReport(HKroStream* stream) override;

    // Voltage := the bound channel's average reading x 325 / 1024 (0 without
    // a channel), in hundredths of a volt.
    virtual void ReadVoltage();
    // The monitor's limit when the battery is measured, else 0.
    virtual uint32_t GetLimit();

    TKroMonitor* GetMonitor() const { return Monitor; }

    const bool Measures;
    TKroMonitor* Monitor;
    // Hundredths of a volt.
    uint32_t Voltage = 0;
    uint8_t LimitDecimals = 2;
    uint8_t ValueDecimals = 2;
};
