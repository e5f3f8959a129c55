/*
 * Puts the chosen measurements in turn on one current output. The item list holds a state and a
 * range for each control; MoveOn steps CurrentItem through it, and HandleEvent sends the current
 * item's value and range to the output once a second. Items are made through CreateItem, get their
 * page numbers in Initialise and write their own report lines.
 */
#include "TKroRecorder.h"

#include "TKroControl.h"
#include "TKroHardwareInterface.h"
#include "TKroMeasurement.h"
#include "TKroReference.h"
#include "TKroViewFactory.h"
#include "core/LanguageTexts.h"
#include "core/TKroEvent.h"
#include "core/TKroStreamableLeaves.h"
#include "hardware/HKroHardware.h"
#include "hardware/HKroStream.h"
#include "hardware/HardwareAccess.h"

#include <algorithm>
#include <cstdio>

namespace {

// Seconds each chosen measurement is shown.
constexpr uint8_t SecondsPerItem = 2;
// Widget numbers of the items' pages: the first at "wnp" + 10, then every 5.
constexpr int32_t FirstItemWidget = 10;
constexpr int32_t ItemWidgetStep = 5;

// The cast is unchecked and relies on the list holding only what CreateItem makes.
TKroRecorderItem* AsItem(TKroObject* object) { return static_cast<TKroRecorderItem*>(object); }

bool IsShown(TKroRecorderItem* item) { return item->GetState() != 0 && item->IsEnabled(); }

// A range limit in the measurement's decimals, held within 32 bits.
int32_t Scaled(int32_t limit, uint8_t decimals)
{
    // A limit of 14 with two decimals becomes 1400; 3,000,000 with three would be 3,000,000,000
    // and is held at 2,147,483,647. The loop stops once the range is left, so the 64-bit value
    // cannot overflow.
    int64_t value = limit;
    for (uint8_t d = 0; d < decimals && value <= INT32_MAX && value >= INT32_MIN; ++d)
        value *= 10;
    return int32_t(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

} // namespace

TKroRecorderItem::TKroRecorderItem(TKroControl* control)
    : TKroRelatedObject(control)
{
}

void TKroRecorderItem::AddSettingsItem(TKroStreamableItem* record)
{
    ReferenceCode = int32_t(Control->Number());
    // The entry gets the addresses of the fields, so the item must stay in place as long as the
    // entry is used.
    record->Append(new TKroStreamableRecItem("r", &ReferenceCode, &State, &StateCopy, &Maximum, &Minimum));
}

uint32_t TKroRecorderItem::GetItemFlags() { return WidgetNumber; }

void TKroRecorderItem::WriteReport(HKroStream* stream)
{
    if (!IsEnabled())
        return;
    char line[200];
    if (GetState())
        std::snprintf(line, sizeof line, " %-18s : %s  %7d %7d", Name(), "V", int(Minimum), int(Maximum));
    else
        std::snprintf(line, sizeof line, " %-18s : %s", Name(), "-");
    stream->WriteLine(line);
}

TKroView* TKroRecorderItem::CreateEditorPage(TKroRect rect) { return MakeItemPage(this, rect); }

TKroRelatedObject* TKroRecorderItemList::CreateItem(TKroControl* control) { return new TKroRecorderItem(control); }

void TKroRecorderItemList::WriteReport(HKroStream* stream)
{
    char line[200];
    // The column widths match those of the item lines; change both together.
    std::snprintf(line, sizeof line, " %-18s : %s  %7s %7s", "", SectionLine(LanguageSection("[DialogRecItem]"), 4),
        "Min.", "Max.");
    stream->WriteLine(line);
    TKroRelatedObjectList::WriteReport(stream);
}

TKroRecorder::TKroRecorder()
    : TKroCurrentOutput(8)
    , ItemList(new TKroRecorderItemList)
{
    ReferenceControl->SetFlags(ReferenceInitialFlags);
    RelationMask = RecorderRelationMask;
    SetRelatedList(ItemList);
}

void TKroRecorder::NotifyRelated(TKroGroup* elementList)
{
    TKroCurrentOutput::NotifyRelated(elementList);
    // Taken after the base class call, so that it points into the list as that call leaves it; an
    // empty list gives null, which MoveOn and HandleEvent both test for.
    CurrentItem = AsItem(ItemList->FirstItem());
}

void TKroRecorder::Initialise()
{
    TKroCurrentOutput::Initialise();
    int32_t number = ProgramDialogBase + FirstItemWidget;
    // Numbers follow the list order and count hidden items too: a base of 1000 gives 1010, 1015,
    // 1020.
    for (TKroObject* item = ItemList->FirstItem(); item; item = item->Link, number += ItemWidgetStep)
        AsItem(item)->WidgetNumber = uint32_t(number);
}

TKroView* TKroRecorder::CreateProgramDialog() { return MakeProgramDialog(this); }

void TKroRecorder::MoveOn()
{
    if (!CurrentItem)
        return;
    TKroRecorderItem* item = CurrentItem;
    // Steps at least once and wraps at the end: with A and C shown and B hidden, A leads to C and
    // C to A. The loop ends back at the start if nothing else is shown, which needs CurrentItem to
    // be in the list.
    do {
        item = item->Link ? AsItem(item->Link) : AsItem(ItemList->FirstItem());
    } while (item != CurrentItem && !IsShown(item));
    CurrentItem = item;
}

void TKroRecorder::HandleEvent(TKroEvent& event)
{
    HKroHardware* channel = GetBoundChannel();
    if ((event.What & EvTick) && (event.TickBits & TickSecond) && channel) {
        if (++ItemCounter >= SecondsPerItem) {
            ItemCounter = 0;
            MoveOn();
        }
        // Shown is tested again here because MoveOn may stop on a hidden item when it finds no
        // other.
        TKroMeasurement* measurement = CurrentItem && IsShown(CurrentItem)
            ? dynamic_cast<TKroMeasurement*>(CurrentItem->GetOwnerElement())
            : nullptr;
        if (measurement) {
            const uint8_t decimals = measurement->GetDecimals();
            // Capped before the cast, as a larger unsigned value would turn negative.
            const uint32_t value = std::min<uint32_t>(measurement->GetValue(), INT32_MAX);
            SetOutput(int32_t(value), Scaled(CurrentItem->Minimum, decimals),
                Scaled(CurrentItem->Maximum, decimals));
        } else {
            // With nothing to show the output is set to 0 instead of holding the last value.
            channel->SetValue(0);
        }
    }
    TKroCurrentOutput::HandleEvent(event);
}

void TKroRecorder::WriteReport(HKroStream* stream)
{
    TKroCurrentOutput::WriteReport(stream);
    if (HasFeature(FeatureCurrentOutputs) && GetBoundChannel())
        ItemList->WriteReport(stream);
}
