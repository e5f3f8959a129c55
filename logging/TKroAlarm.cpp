#include "TKroAlarm.h"

#include "TKroAlarmItem.h"
#include "core/TKroEvent.h"
#include "hardware/HKroHardware.h"
#include "hardware/HKroStream.h"
#include "process/TKroHardwareInterface.h"
#include "process/TKroHwDigitalItems.h"
#include "process/TKroMonitor.h"
#include "process/TKroReference.h"
#include "process/TKroViewFactory.h"

#include <cstdio>

namespace {

// Every monitor is an alarm item.
constexpr uint32_t AlarmRelationMask = MonitorAlarmItemFlag;
constexpr uint32_t AlarmClearedFlags = 0x80000C;
constexpr int32_t FirstItemWidget = 2;
// "cfg" bit 2 of the alarm relay.
constexpr uint8_t AlarmRelayConfigured = 0x4;

} // namespace

TKroAlarm::TKroAlarm()
    : TKroComponent(3)
    , ItemList(new TKroAlarmItemList)
{
    RelationMask = AlarmRelationMask;
    RelationBits = 0;
    SetRelatedList(ItemList);
    ReferenceControl->ClearFlags(AlarmClearedFlags);
}

void TKroAlarm::HandleEvent(TKroEvent& event)
{
    if (!(event.What & EvMonitorChanged) || !GetBoundChannel())
        return;
    for (TKroAlarmItem* item = ItemList->FirstAlarmItem(); item; item = TKroAlarmItemList::Next(item))
        item->HandleEvent(event);
    FollowItems();
}

void TKroAlarm::FollowItems()
{
    bool on = false;
    for (TKroAlarmItem* item = ItemList->FirstAlarmItem(); item; item = TKroAlarmItemList::Next(item)) {
        if (item->Evaluate() & ItemMask)
            on = true;
    }
    if (on) {
        ElementFlags |= AlarmOutputOn;
        OutputOn();
    } else {
        ElementFlags &= ~AlarmOutputOn;
        OutputOff();
    }
}

TKroView* TKroAlarm::CreateProgramDialog() { return MakeProgramDialog(this); }

void TKroAlarm::Initialise()
{
    TKroComponent::Initialise();
    uint32_t number = uint32_t(ProgramDialogBase + FirstItemWidget);
    for (TKroAlarmItem* item = ItemList->FirstAlarmItem(); item; item = TKroAlarmItemList::Next(item))
        item->WidgetNumber = number++;
}

// The items are evaluated with the request at once: an alarm that has gone
// is cleared now, so that the request cannot silence it when it comes again
// before the next pass in which a monitor changes. OutputOff switches the
// bound channel off.
void TKroAlarm::Reset(TKroEvent& event)
{
    if (!IsOutputOn())
        return;
    event.AlarmWord |= AlarmResetDone;
    for (TKroAlarmItem* item = ItemList->FirstAlarmItem(); item; item = TKroAlarmItemList::Next(item)) {
        item->RequestReset();
        item->Evaluate();
    }
    ElementFlags &= ~AlarmOutputOn;
    OutputOff();
}

TKroAlarmRelay::TKroAlarmRelay()
{
    ItemMask = AlarmItemConfirmed;
    Configuration |= AlarmRelayConfigured;
    HardwareInterface->AddItem(new TKroHwRelayItem);
}

// The items are not evaluated while the relay is unbound, so the output flag
// may be left from before: the relay bound now follows the alarms as they
// are now.
void TKroAlarmRelay::AttachHardware()
{
    TKroAlarm::AttachHardware();
    if (GetBoundChannel())
        FollowItems();
}

// The texts-changed and state-changed flags are taken as by every element.
int TKroAlarmRelay::UpdateStatus()
{
    TKroComponent::UpdateStatus();
    if (HKroHardware* channel = GetBoundChannel()) {
        const uint32_t state = uint32_t(channel->GetState());
        if (state != LastRelayState) {
            LastRelayState = state;
            SetState(VsRedraw);
        }
    }
    return 0;
}

void TKroAlarmRelay::CopyValueText(char* buffer, size_t size)
{
    HKroHardware* channel = GetBoundChannel();
    if (!channel || size == 0)
        return;
    const bool on = channel->GetState() != 0;
    std::snprintf(buffer, size, "%s", on == bool(IsInverted()) ? "1" : "0");
}

void TKroAlarmRelay::WriteReport(HKroStream* stream)
{
    TKroComponent::WriteReport(stream);
    if (!GetBoundChannel())
        return;
    stream->WriteLine("");
    ItemList->WriteReport(stream);
}
