#pragma once

#include "process/TKroRelatedObject.h"
#include "process/TKroRelatedObjectList.h"

#include <cstdint>

class TKroMonitor;

// Bits of TKroAlarmItem::ItemFlags.
enum : uint32_t {
    AlarmItemLatched = 0x1,
    AlarmItemResetRequested = 0x2,
    AlarmItemConfirmed = 0x4,
    // A record of the alarm is due in the alarm log.
    AlarmItemPending = 0x10,
};

// State bit 7 of an alarm item: the latch clears when the monitor goes.
constexpr uint8_t AlarmItemAutoReset = 0x80;

// What one alarm output chose for one monitor of the installation (enabled
// by any of the state bits 0-6, auto reset by bit 7) and the output's own
// latch of that monitor's alarm. Its control is the monitor: only monitors
// carry the capability flag the alarm outputs list by.
class TKroAlarmItem : public TKroRelatedObject {
public:
    explicit TKroAlarmItem(TKroControl* monitor);

    // Takes the reset request of the alarm-reset input.
    void HandleEvent(TKroEvent& event) override;
    // The monitor's active state changed in this pass.
    int IsChanged() override;
    // Evaluate.
    int IsActive() override;
    // The widget number of the item's editor page.
    uint32_t GetItemFlags() override;
    // " %-18s : %-5s %s": the monitor's name, "V" or "-" for enabled and for
    // auto reset; nothing while the monitor is disabled.
    void WriteReport(HKroStream* stream) override;
    TKroView* CreateEditorPage(TKroRect rect) override;

    // Whether the monitor lets its alarm clear by itself.
    virtual int OffersAutoReset();
    virtual void RequestReset();
    // The monitor's message text: its name, or what it reports.
    virtual const char* GetSourceText();
    // The monitor's description: a comma and the value seen when it became
    // active, or nothing.
    virtual const char* GetMessageText();
    virtual void MarkPending();
    virtual void ClearPending();
    virtual int IsPending();

    // Brings the latch up to date with the monitor and answers the latched
    // and confirmed bits.
    uint32_t Evaluate();
    TKroMonitor* GetMonitor() const;
    bool IsItemEnabled() const { return (State & RelatedChoiceBits) != 0; }
    bool HasAutoReset() const { return (State & AlarmItemAutoReset) != 0; }

    uint32_t WidgetNumber = 0;
    uint32_t ItemFlags = 0;
};

// The item list of an alarm output: one alarm item per monitor; its report
// begins with a header line.
class TKroAlarmItemList : public TKroRelatedObjectList {
public:
    TKroRelatedObject* CreateItem(TKroControl* control) override;
    void WriteReport(HKroStream* stream) override;

    TKroAlarmItem* FirstAlarmItem() const { return static_cast<TKroAlarmItem*>(FirstItem()); }
    static TKroAlarmItem* Next(TKroAlarmItem* item) { return static_cast<TKroAlarmItem*>(item->Link); }
};
