#pragma once

#include "TKroCompRelay.h"

#include <cstdint>

class TKroMeasuredValue;

// Reference codes of the permeate valves.
enum : uint32_t {
    PermeateValveNormal = 2102,
    PermeateValveInverted = 2104,
};

// Element flag of a permeate valve: the controlled mode has begun (its
// counters are running).
constexpr uint32_t PermeateRegulating = 0x4;

// A relay output that, while a demand marks it controlled (data bit 0),
// regulates itself by a linked conductivity ("cmlink", kind 21): above
// "limit" for "on" seconds it opens to rinse, below it for "off" seconds it
// closes again. The inverted valve (2104) switches the other way round.
// Outside the controlled mode it follows its demands like any relay.
class TKroPermeateValve : public TKroCompRelayMonitor {
public:
    // Both counters start here when the controlled mode begins, so that the
    // first regulation switches at once by the present value.
    static constexpr uint32_t CounterStart = 0xFFFF;

    explicit TKroPermeateValve(uint32_t referenceCode);

    void HandleEvent(TKroEvent& event) override;
    void ResolveLinks(TKroGroup* elementList) override;
    TKroView* CreateProgramDialog() override;
    void ControlOn(uint32_t value) override;
    void ControlOff() override;
    // Polls the relay; answers 0x4000.
    int UpdateStatus() override;
    void WriteReport(HKroStream* stream) override;

    TKroComponent* GetConductivity() const { return Conductivity; }

    uint8_t Inverted;
    // In the conductivity's limit units.
    int32_t Limit = 80;
    // Seconds.
    int32_t OnDelay = 2;
    int32_t OffDelay = 10;
    uint8_t ConductivityLink = 0;
    // 100 ms ticks.
    uint32_t OnCounter = 0;
    uint32_t OffCounter = 0;

private:
    void Regulate(const TKroEvent& event);
    // Rinse: the normal valve opens, the inverted one closes.
    void SwitchToRinse();
    void SwitchBack();

    TKroComponent* Conductivity = nullptr;
    TKroMeasuredValue* ConductivityValue = nullptr;
};
