/*
 * Keeps, for one alarm output and one monitor, a latch that can outlast the monitor's active
 * state. Events and callers only leave a reset request in ItemFlags; Evaluate later weighs it
 * against the monitor and updates the latched and confirmed bits. The outputs call Evaluate and
 * act on the bits it answers. The list class creates the items and puts a header line above their
 * report lines.
 */
#include "TKroAlarmItem.h"

#include "core/LanguageTexts.h"
#include "core/TKroEvent.h"
#include "hardware/HKroStream.h"
#include "process/TKroMonitor.h"
#include "process/TKroViewFactory.h"

#include <cstdio>

namespace {

// The monitor's kind code of the file-control monitor: its item is enabled
// for every output.
constexpr uint32_t FileMonitorCode = 7;

constexpr size_t OnLine = 2;
constexpr size_t AutoResetLine = 3;

const char* Mark(bool set) { return set ? "V" : "-"; }

} // namespace

TKroAlarmItem::TKroAlarmItem(TKroControl* monitor)
    : TKroRelatedObject(monitor)
{
    // Setting the choice bits makes IsItemEnabled true from the start, whatever the output chose
    // for its other items.
    if (monitor->Number() == FileMonitorCode)
        SetStateBits(RelatedChoiceBits);
}

TKroMonitor* TKroAlarmItem::GetMonitor() const { return static_cast<TKroMonitor*>(Control); }

void TKroAlarmItem::HandleEvent(TKroEvent& event)
{
    // The request is only noted here; it takes effect at the next Evaluate, which the alarm output
    // runs after passing the event to its items.
    if ((event.What & EvAlarmMessage) && (event.AlarmWord & AlarmResetRequest))
        RequestReset();
}

int TKroAlarmItem::IsChanged() { return Control->IsChanged(); }
int TKroAlarmItem::IsActive() { return int(Evaluate()); }
uint32_t TKroAlarmItem::GetItemFlags() { return WidgetNumber; }

// A reset while the monitor is active silences the item until the monitor
// has gone and comes again; a reset after it went clears the latch.
uint32_t TKroAlarmItem::Evaluate()
{
    constexpr uint32_t alarm = AlarmItemLatched | AlarmItemConfirmed;
    TKroMonitor* monitor = GetMonitor();
    // A disabled item also loses its reset request, so an old request cannot silence the alarm
    // once the item is enabled again.
    if (!IsItemEnabled()) {
        ItemFlags &= ~uint32_t(alarm | AlarmItemResetRequested);
    } else if (monitor->IsActive()) {
        // The request is left set while the monitor stays active; otherwise the next evaluation
        // would latch the same alarm again.
        const bool reset = ItemFlags & AlarmItemResetRequested;
        if (reset)
            ItemFlags &= ~uint32_t(AlarmItemLatched);
        else
            ItemFlags |= AlarmItemLatched;
        if (monitor->IsActiveAndMarked()) {
            if (reset)
                ItemFlags &= ~uint32_t(AlarmItemConfirmed);
            else
                ItemFlags |= AlarmItemConfirmed;
        }
    } else {
        // The request is used up here, once the monitor has gone, so the next alarm latches
        // normally. Without a request, auto reset or an unarmed monitor, the latch stays.
        if (ItemFlags & AlarmItemResetRequested)
            ItemFlags &= ~alarm;
        ItemFlags &= ~uint32_t(AlarmItemResetRequested);
        if (HasAutoReset() || !monitor->IsArmed())
            ItemFlags &= ~alarm;
    }
    // An active monitor that has not been marked gives 0x1, which switches on an output with item
    // mask 1 but not the alarm relay, whose mask is 0x4. Once marked it gives 0x5 and the relay
    // follows.
    return ItemFlags & alarm;
}

void TKroAlarmItem::WriteReport(HKroStream* stream)
{
    if (!Control->IsEnabled())
        return;
    char line[200];
    std::snprintf(line, sizeof line, " %-18s : %-5s %s", Control->Name(), Mark(IsItemEnabled()), Mark(HasAutoReset()));
    stream->WriteLine(line);
}

TKroView* TKroAlarmItem::CreateEditorPage(TKroRect rect) { return MakeItemPage(this, rect); }

int TKroAlarmItem::OffersAutoReset() { return Control->HasFlag80(); }
void TKroAlarmItem::RequestReset() { ItemFlags |= AlarmItemResetRequested; }
const char* TKroAlarmItem::GetSourceText() { return Control->GetMessageText(); }
const char* TKroAlarmItem::GetMessageText() { return Control->GetDescription(); }
void TKroAlarmItem::MarkPending() { ItemFlags |= AlarmItemPending; }
void TKroAlarmItem::ClearPending() { ItemFlags &= ~uint32_t(AlarmItemPending); }
int TKroAlarmItem::IsPending() { return (ItemFlags & AlarmItemPending) != 0; }

TKroRelatedObject* TKroAlarmItemList::CreateItem(TKroControl* control) { return new TKroAlarmItem(control); }

void TKroAlarmItemList::WriteReport(HKroStream* stream)
{
    const FTextGroup* section = LanguageSection("[DialogAlarmItem]");
    char line[200];
    // Three spaces stand where the item lines have " : ", so the headings line up with their
    // columns.
    std::snprintf(line, sizeof line, " %-18s   %-5s %s", "", SectionLine(section, OnLine),
        SectionLine(section, AutoResetLine));
    stream->WriteLine(line);
    TKroRelatedObjectList::WriteReport(stream);
}
