#pragma once

#include "TKroComponent.h"

#include <cstdint>

class TKroMonitor;
class TKroMonitorFile;

// A trouble of the device itself (a power failure, an unset clock, a failed
// start-up file) as a component that owns exactly one monitor and runs it in
// every pass, so that alarm outputs, the alarm list and the alarm log treat
// it like any other monitor. Its reference control carries no capability
// flags: no list or menu offers a detector.
class TKroDetector : public TKroComponent {
public:
    ~TKroDetector() override;

    void LoadTexts() override;
    void RunMonitors(TKroEvent& event) override;
    TKroControl* GetOwnedControls(int& count) override;
    // A detector has no report lines, not even the header.
    void WriteReport(HKroStream* stream) override;

    TKroMonitor* GetMonitor() const { return Monitor; }

protected:
    // name: the display name until the language texts are loaded.
    TKroDetector(uint32_t referenceCode, const char* name);

    // Keeps the monitor (owned), gives it the display name and appends its
    // settings group "mon" to the element's group.
    void TakeMonitor(TKroMonitor* monitor);

private:
    TKroMonitor* Monitor = nullptr;
};

// The power failure that every start follows (reference code 1).
class TKroPowerDetector : public TKroDetector {
public:
    TKroPowerDetector();
};

// Failed files of the start-up (reference code 7): the start-up hands its
// start flags in through SetError, and the monitor names the failed file.
class TKroFileMonitor : public TKroDetector {
public:
    TKroFileMonitor();

    // The code's monitor raises its condition in the next pass; a code of 0
    // (a clean start) raises nothing.
    virtual void SetError(uint32_t code);

    TKroMonitorFile* GetFileMonitor() const { return FileMonitor; }

private:
    TKroMonitorFile* FileMonitor;
};

// A clock that has never been set (reference code 53).
class TKroClockDetector : public TKroDetector {
public:
    TKroClockDetector();
};
