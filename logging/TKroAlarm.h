#pragma once

#include "process/TKroComponent.h"

#include <cstdint>

class TKroAlarmItem;
class TKroAlarmItemList;

// Element flags that are both set while an alarm output is on.
constexpr uint32_t AlarmOutputOn = 0x3;

// Base of the alarm outputs (reference code 3): a component that owns one
// alarm item per monitor of the installation, kept as its "rellist". The
// output is on while any item's latch, ANDed with the item mask, is set.
class TKroAlarm : public TKroComponent {
public:
    TKroAlarm();

    using TKroElement::Reset;

    // In a pass where a monitor changed, and only while bound: every item
    // takes a pending reset request and is evaluated; the output follows.
    void HandleEvent(TKroEvent& event) override;
    TKroView* CreateProgramDialog() override;
    // The component's, then the items' widget numbers: "wnp" + 2 for the
    // first, one more for each following.
    void Initialise() override;
    // While the output is on: AlarmResetDone, a reset request on every item
    // (evaluated at once), the output off.
    void Reset(TKroEvent& event) override;

    TKroAlarmItemList* GetItemList() const { return ItemList; }
    bool IsOutputOn() const { return (ElementFlags & AlarmOutputOn) != 0; }

    // Item flags that switch the output on.
    uint32_t ItemMask = 1;

protected:
    // Every item is evaluated; the output is on while any of them answers a
    // bit of the item mask, else off.
    void FollowItems();

    // Owned by the settings record.
    TKroAlarmItemList* ItemList;
};

// The alarm relay (element kind 5): a relay output that switches on for
// confirmed alarms.
class TKroAlarmRelay : public TKroAlarm {
public:
    TKroAlarmRelay();

    // The component's; a relay bound now is switched from the items
    // evaluated now.
    void AttachHardware() override;
    // Asks for a redraw when the relay changed; answers 0.
    int UpdateStatus() override;
    // "1" while the relay shows an alarm as the contact is wired ("cfg" bit 1
    // set: relay on; clear: relay off), else "0"; nothing while unbound.
    void CopyValueText(char* buffer, size_t size) override;
    // The component's lines and, while bound, the item list.
    void WriteReport(HKroStream* stream) override;

    uint32_t LastRelayState = 0;
};
