#pragma once

#include "TKroCompRelay.h"

#include <cstddef>
#include <cstdint>

// Editor kind of a soft starter's actuator while it drives a bound current
// output: a percentage field.
constexpr uint8_t ActuatorPercentage = 2;

// A relay output that also passes a speed in percent to a linked current
// output ("cout_link", a current output of kind 83). The value a phase
// demands it with is the speed.
class TKroComponentSoftStarter : public TKroCompRelayMonitor {
public:
    explicit TKroComponentSoftStarter(uint32_t referenceCode);

    void ResolveLinks(TKroGroup* elementList) override;
    void AttachHardware() override;
    void SetHardwareNumber(uint8_t number) override;
    void ApplySettings() override;
    void RefreshOutput() override;
    void ControlOn(uint32_t value) override;
    void ControlOff() override;
    // The speed while the current output is bound, else the relay's text.
    void CopyValueText(char* buffer, size_t size) override;
    int UpdateStatus() override;

    TKroComponent* GetCurrentOutput() const { return CurrentOutput; }
    int32_t GetSpeed() const { return Speed; }

    uint8_t CurrentOutputLink = 0;
    TKroComponent* CurrentOutput = nullptr;
    int32_t Speed = 0;
    int32_t LastShownSpeed = 1;

private:
    bool CurrentOutputBound() const;
    // The current output is set to the speed between 0 and 100 %.
    void SendSpeed();
    // The actuator is a percentage field while the current output is bound;
    // a running starter sends its speed to the output bound now (one that
    // was just moved to another channel).
    void FollowCurrentOutput();
};
