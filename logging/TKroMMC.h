#pragma once

#include "TKroMedia.h"

#include <cstdint>
#include <memory>

class HKroStreamMMC;
class TKroComponentLog;
class TKroMonitorMMC;
class TKroProcessLog;

// The memory card (element kind 72, RegMmc): alarm, component and process
// logs in dated files on the card ("SimDrives\SD_Card"), and the card
// monitor, which turns a card status that persists (no card, a software
// card, a failed write) into an alarm. While activated the card status is
// worked out afresh every 15 seconds; activating and deactivating the card
// starts and stops its logs.
class TKroMMC : public TKroMediaMonitor {
public:
    static constexpr const char* CardFolder = "SimDrives\\SD_Card";
    static constexpr uint32_t CardMonitorCode = 5;
    static constexpr uint8_t CheckSeconds = 15;

    TKroMMC();
    ~TKroMMC() override;

    // The card check while activated, then the module's event pass.
    void HandleEvent(TKroEvent& event) override;
    // The element's texts, then the card monitor's, named as the card.
    void LoadTexts() override;
    // The media monitor's (with the alarm log's start-up record), the logs'
    // stored formats, then the activation.
    void Initialise() override;
    void SettingsChanged() override;
    void ApplyActivation() override;
    void RunMonitors(TKroEvent& event) override;
    TKroControl* GetOwnedControls(int& count) override;
    void WriteReport(HKroStream* stream) override;

    HKroStreamMMC* GetStream() const { return Stream.get(); }
    TKroMonitorMMC* GetCardMonitor() const { return CardMonitor.get(); }
    TKroComponentLog* GetComponentLog() const { return ComponentLog; }
    TKroProcessLog* GetProcessLog() const { return ProcessLog; }

private:
    TKroComponentLog* ComponentLog;
    TKroProcessLog* ProcessLog;
    std::unique_ptr<HKroStreamMMC> Stream;
    int32_t AppliedActivation = 0;
    uint8_t CheckCountdown = CheckSeconds;
    std::unique_ptr<TKroMonitorMMC> CardMonitor;
};
