#pragma once

#include "TKroActuator.h"
#include "TKroComponent.h"

#include <cstddef>
#include <cstdint>

class TKroSwitch;

// Element flags of a relay output with a status switch.
enum : uint32_t {
    // The status switch's monitor is timing (status digit '2').
    RelayStatusTiming = 0x8000,
    // The status switch's monitor is active.
    RelayStatusActive = 0x800,
};

// Capability flag of a relay component's reference control: the process log
// lists it.
constexpr uint32_t RelayLoggedFlag = 0x200000;

// "cfg" bit 3 of a status switch: its state is inverted while the relay
// that reads it is on.
constexpr uint8_t SwitchInvertedByRelay = 0x8;

// A component on one relay output: a valve, a pump. Process phases demand it
// through its hand-control actuator; it switches its relay on at the first
// demand and off when the last requester has released it, unless element
// flag 0x1000 leaves the output to the kind's own logic.
class TKroCompRelay : public TKroComponent {
public:
    static constexpr int TextSize = 19; // 18 characters and the NUL
    static constexpr uint32_t NotPolled = 0xFFFF;

    explicit TKroCompRelay(uint32_t referenceCode);

    void ControlOn(uint32_t value) override;
    void ControlOff() override;
    // Polls the relay; answers element flags 0x4040 and clears them.
    int UpdateStatus() override;
    void UpdateDisplayName() override;
    TKroControl* GetOwnedControls(int& count) override;
    // Phases can demand the actuator only while the relay is bound.
    void AttachHardware() override;
    // "1" or "0" while bound: "1" while the relay is on with "cfg" bit 1 set,
    // while it is off with the bit clear.
    void CopyValueText(char* buffer, size_t size) override;
    void DetachHardware() override;

    // A change of the bound relay's state sets element flag 0x4000 and
    // VsRedraw.
    virtual void PollRelayState();

    TKroActuator* GetActuator() { return &Actuator; }

    TKroActuator Actuator;
    uint32_t LastRelayState = NotPolled;
    char RelayValueText[TextSize] = {};
    char RelayDisplayText[TextSize] = {};
};

// A relay output that may read a status switch ("rss_link", a switch of
// kind 59) telling whether the driven device runs. The linked switch reports
// and shows itself under the relay's names.
class TKroCompRelayMonitor : public TKroCompRelay {
public:
    explicit TKroCompRelayMonitor(uint32_t referenceCode);

    // Every second: element flags 0x8000 and 0x800 follow the status
    // switch's monitor.
    void HandleEvent(TKroEvent& event) override;
    void ResolveLinks(TKroGroup* elementList) override;
    void AttachHardware() override;
    void SetHardwareNumber(uint8_t number) override;
    void ControlOn(uint32_t value) override;
    void ControlOff() override;
    int TakeRedrawRequest() override;

    TKroSwitch* GetStatusSwitch() const { return StatusSwitch; }

    uint8_t StatusSwitchLink = 0;
    TKroSwitch* StatusSwitch = nullptr;
};
