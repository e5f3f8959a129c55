#pragma once

#include "TKroElement.h"
#include "hardware/HKroChannelUser.h"

#include <cstddef>
#include <cstdint>

class HKroHardware;
class TKroHardwareInterface;

// "cfg" bit 1: relay components and tanks follow the channel while set
// (swapped while clear); switches are normally closed ("Nc") while set.
constexpr uint8_t ComponentInverted = 0x2;

// Capability flags of a component's reference control.
constexpr uint32_t ComponentReferenceFlags = 0x80008C;

// An element bound to one hardware channel: a valve or pump on a relay, a
// switch on a digital input, a measurement on an analogue input. It keeps an
// alias ("als") for the scheme, a short name ("na") and its hardware interface
// record ("hwif"), binds to its channel at start-up and is enabled only while
// bound (when it names a channel type at all).
class TKroComponent : public TKroElement, public HKroChannelUser {
public:
    static constexpr int AliasSize = 5; // 4 characters and the NUL

    explicit TKroComponent(uint32_t referenceCode);
    ~TKroComponent() override;

    void LoadTexts() override;
    TKroView* CreateEditorPage(TKroRect bounds) override;
    // The bound channel's name, else "---".
    const char* GetStatusText() override;
    void Initialise() override;
    void ControlOn(uint32_t value) override;
    void ControlOff() override;
    const char* GetValueText() override;
    void UpdateDisplayName() override;
    void SetUserSuffix(const char* text) override;
    const char* GetUserSuffix() override;
    TKroControl* GetOwnedControls(int& count) override;
    void AttachHardware() override;
    void SetHardwareNumber(uint8_t number) override;
    const char* GetDisplayText() override;
    int IsLoggable() override;
    void WriteReport(HKroStream* stream) override;
    int TakeRedrawRequest() override;

    // "r" while unbound, "l" without a language section, else the on or off
    // text of the channel's state ("cfg" bit 1 decides which is which).
    const char* GetStateText() override;
    virtual void DetachHardware();
    virtual int IsInverted();
    virtual void SetInverted(int flag);
    virtual void UpdateRunState();
    virtual void OutputOn();
    virtual void OutputOff();
    virtual void RefreshOutput();
    // Element flag 0x1000 while a current demand of the control carries a
    // data word with a bit of the mask.
    virtual void MarkFromList(TKroControl* control, uint32_t mask);

    HKroHardware* GetBoundChannel() const;
    TKroHardwareInterface* GetHardwareInterface() const { return HardwareInterface; }

    // Owned by the settings record.
    TKroHardwareInterface* HardwareInterface;
    char Alias[AliasSize] = {};
    // Kinds that print their own header set it.
    uint8_t ReportHeaderOff = 0;
};
