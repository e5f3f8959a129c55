/*
 * Turns changes of the monitors into messages for the display instead of switching an output.
 * HandleEvent evaluates the changed items, updates the message list and announces the result
 * through the event's alarm word, while Reset works on the items' latches and leaves the messages
 * in place.
 */
#include "TKroAlarmLCD.h"

#include "TKroAlarmItem.h"
#include "core/TKroEvent.h"
#include "hardware/DClock.h"
#include "process/TKroReference.h"

#include <cstdio>

namespace {

// Offered in no selection list.
constexpr uint32_t AlarmLcdClearedFlags = 0x10083;
// Bits 0-6 enable the item and bit 7 gives it auto reset.
constexpr uint8_t AlarmLcdItemBits = 0xFF;

} // namespace

TKroAlarmLCD::TKroAlarmLCD(DClock* clock)
    : Clock(clock)
{
    RelationBits = AlarmLcdItemBits;
    ReferenceControl->ClearFlags(AlarmLcdClearedFlags);
}

void TKroAlarmLCD::HandleEvent(TKroEvent& event)
{
    // Unlike the base class, this does not ask for a bound channel, because the list works without
    // one.
    if (!(event.What & EvMonitorChanged))
        return;
    for (TKroAlarmItem* item = ItemList->FirstAlarmItem(); item; item = TKroAlarmItemList::Next(item)) {
        if (!item->IsChanged() || !(item->KindBits() & RelationMask))
            continue;
        if (item->Evaluate()) {
            Messages.AddCame(item, Clock);
            event.AlarmWord |= AlarmCame;
        } else {
            Messages.StampWent(item, Clock);
            event.AlarmWord |= AlarmWent;
        }
        event.What |= EvAlarmMessage;
    }
}

void TKroAlarmLCD::Clear() { Messages.Clear(); }

void TKroAlarmLCD::Reset(TKroEvent&)
{
    for (TKroAlarmItem* item = ItemList->FirstAlarmItem(); item; item = TKroAlarmItemList::Next(item)) {
        // A request on an active monitor would silence its item until the alarm went and came
        // again, so those items are left alone.
        if (item->GetControl()->IsActive())
            continue;
        item->RequestReset();
        item->Evaluate();
    }
}

void TKroAlarmLCD::WriteReport(HKroStream*) {}

void TKroAlarmLCD::AddStartupMessage()
{
    TKroAlarmItem* first = ItemList->FirstAlarmItem();
    if (!first)
        return;
    auto* message = new TKroLCDMessageItem(first, Clock);
    // Without a clock the message keeps the time and date texts it was constructed with.
    if (Clock) {
        std::snprintf(message->TimeCame, sizeof message->TimeCame, "%s", Clock->StoredTimeText());
        std::snprintf(message->DateCame, sizeof message->DateCame, "%s", Clock->StoredDateText());
    }
    Messages.Append(message);
}
