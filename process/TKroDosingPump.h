#pragma once

#include "TKroOutputDelayed.h"

#include <cstddef>
#include <cstdint>

class TKroDosingTankLink;

// Bits of the dosing pump's "state".
enum : int32_t {
    DosingPulsed = 0x1,
    DosingStopWhenTankEmpty = 0x2,
};

// The dosing pump (2111): a timed output (5 s delay, 120 s) that doses
// continuously or in pulses ("on" and "off" in tenths of a second) and, with
// "state" bit 1, pauses while its dosing tank ("tklink", kind 81) is empty.
class TKroDosingPump : public TKroOutputDelayed {
public:
    static constexpr uint32_t Reference = 2111;

    TKroDosingPump();

    void HandleEvent(TKroEvent& event) override;
    void ResolveLinks(TKroGroup* elementList) override;
    void AttachHardware() override;
    void SetHardwareNumber(uint8_t number) override;
    // The relay's text, but "1" while bound and dosing.
    void CopyValueText(char* buffer, size_t size) override;
    void WriteReport(HKroStream* stream) override;
    void UpdateRunState() override;

    TKroElement* GetDosingTank() const { return DosingTank; }

    int32_t DosingState = 0;
    // Tenths of a second.
    int32_t PulseOn = 10;
    int32_t PulseOff = 10;
    // 100 ms ticks.
    uint32_t PulseCounter = 0;
    uint8_t DosingTankLink = 0;

private:
    void PulseStep();
    // The tank learns whether a bound pump links it.
    void TellTank();

    TKroElement* DosingTank = nullptr;
    TKroDosingTankLink* Tank = nullptr;
};
