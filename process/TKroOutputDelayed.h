#pragma once

#include "TKroCompRelay.h"
#include "core/TKroOptionEntry.h"

#include <cstdint>

// Element flags of the timed outputs.
enum : uint32_t {
    // Dosing pump: the start delay is over and the pump doses.
    OutputDosingActive = 0x1,
    // The timing has started (delay, then run time).
    OutputRunning = 0x4,
    // Dosing pump: the pulse is in its on phase.
    OutputPulseOn = 0x8,
    // Dosing pump: stopped because its dosing tank is empty.
    OutputTankEmpty = 0x200,
};

// "uni" of a run time.
enum : int32_t {
    TimeUnitSeconds = 0,
    TimeUnitMinutes = 1,
};

// The run-time units "s" and "m" (the program dialog shows its own texts).
extern const TKroOptionEntry TimeUnitTable[3];

// A relay output that a demand only marks on: once UpdateRunState has started
// its timing it waits "delay" seconds, then keeps its relay on for "time"
// seconds or minutes ("uni"; "time" 0 runs until the release).
class TKroOutputDelayed : public TKroCompRelayMonitor {
public:
    static constexpr int SectionSize = 16;

    explicit TKroOutputDelayed(uint32_t referenceCode, const char* dialogSection = "[DUM]");

    void HandleEvent(TKroEvent& event) override;
    TKroView* CreateProgramDialog() override;
    // Polls the relay; answers 0x4000.
    int UpdateStatus() override;
    void UpdateRunState() override;

    // The language section of its program dialog.
    const char* GetDialogSection() const { return DialogSection; }

    // Seconds.
    int32_t Delay = 0;
    int32_t Time = 0;
    int32_t TimeUnit = TimeUnitSeconds;
    // 100 ms ticks.
    uint32_t DelayCounter = 0;
    uint32_t RunCounter = 0;
    char DialogSection[SectionSize] = {};

protected:
    // Counts the start delay; answers whether it is over.
    bool CountDelay();
    // The run time has passed ("time" not 0).
    bool RunTimeOver() const;
    // The unit text of "uni".
    const char* TimeUnitText() const;
};

// The output a process runs for a while after it starts (2200): 10 s delay,
// then 20 minutes.
class TKroAdditionalProgram : public TKroOutputDelayed {
public:
    static constexpr uint32_t Reference = 2200;

    TKroAdditionalProgram();

    void WriteReport(HKroStream* stream) override;
};
