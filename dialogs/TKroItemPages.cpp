/*
 * Makes the tab pages for alarm items and recorder items, with check boxes and ranges bound
 * directly to the item. MakeRelatedItemPage picks the page by the item's dynamic type. The auto
 * reset page extends the plain alarm page, relying on the base constructor having added row 1.
 */
#include "TKroItemPages.h"

#include "DialogMakers.h"
#include "gui/Colours.h"
#include "logging/TKroAlarmItem.h"
#include "process/TKroMeasuredValue.h"
#include "process/TKroRecorder.h"

namespace {

constexpr size_t AlarmOnLine = 0;
constexpr size_t AutoResetLine = 1;
// Shares the value 1 with AutoResetLine because the two index different language sections.
constexpr size_t ActivateLine = 1;
constexpr size_t RangeMinLine = 2;
constexpr size_t RangeMaxLine = 3;

constexpr int32_t RangeMaximum = 999999;

std::function<bool()> AnyChosen(const uint32_t& state)
{
    // One set bit is enough here, whereas BitsSet asks for the whole mask. The state is captured
    // by reference and read at each refresh.
    return [&state] { return (state & RelatedChoiceBits) != 0; };
}

const char* MeasurementUnit(TKroRelatedObject& item)
{
    // The cast gives null for an owner of another kind or for no owner, and the unit is then
    // empty.
    auto* measurement = dynamic_cast<TKroMeasuredValue*>(item.GetOwnerElement());
    return measurement ? measurement->GetUnitText() : "";
}

} // namespace

TKroScrollerAlarmItem::TKroScrollerAlarmItem(TKroAlarmItem& item, const char* title, TKroRect bounds)
    : TKroRowsPage("[DialogAlarmItem]", title, 0, bounds, ColGrey)
    , Item(item)
{
    // A single row without a rule needs no refresh here; the derived page refreshes after adding
    // its own.
    Rows.Add(*this, TKroDialogRow::CheckBox(AlarmOnLine, { 20, 20, 85, 35 }, Item.RequestedState, RelatedChoiceBits));
}

TKroScrollerAlarmAutoReset::TKroScrollerAlarmAutoReset(TKroAlarmItem& item, const char* title, TKroRect bounds)
    : TKroScrollerAlarmItem(item, title, bounds)
{
    Rows.Add(*this, TKroDialogRow::CheckBox(AutoResetLine, { 20, 60, 85, 75 }, Item.RequestedState, AlarmItemAutoReset));
    // Row 2 is the auto reset box, since the base constructor has already added "Alarm on" as row
    // 1.
    Rows.EnableWhen({ 2 }, AnyChosen(Item.RequestedState));
    Refresh();
}

// The item's flags serve as the number base: flags of 300 would number the range fields 302 and
// 303.
TKroScrollerRecorderItem::TKroScrollerRecorderItem(TKroRecorderItem& item, const char* title, TKroRect bounds)
    : TKroRowsPage("[DialogRecItem]", title, item.GetItemFlags(), bounds, ColGrey)
    , Item(item)
{
    // Fetched once for both range rows; no refresh step renews it.
    const char* unit = MeasurementUnit(item);
    Rows.Add(*this,
        {
            TKroDialogRow::CheckBox(ActivateLine, { 20, 20, 85, 35 }, Item.RequestedState, RelatedChoiceBits),
            TKroDialogRow::Numeric(RangeMinLine, 2, { 20, 70, 100, 85 }, { 100, 0, 150, 15 }, Item.Minimum, 0,
                RangeMaximum, 0, unit),
            TKroDialogRow::Numeric(RangeMaxLine, 3, { 20, 120, 100, 135 }, { 100, 0, 150, 15 }, Item.Maximum, 0,
                RangeMaximum, 0, unit),
        });
    Rows.EnableWhen({ 2, 3 }, AnyChosen(Item.RequestedState));
    Refresh();
}

TKroView* MakeRelatedItemPage(TKroRelatedObject* item, TKroRect rect)
{
    // A null item fails both casts and ends in the null answer, as does an item of any other type.
    if (auto* alarm = dynamic_cast<TKroAlarmItem*>(item)) {
        if (alarm->OffersAutoReset())
            return new TKroScrollerAlarmAutoReset(*alarm, alarm->Name(), rect);
        return new TKroScrollerAlarmItem(*alarm, alarm->Name(), rect);
    }
    if (auto* recorder = dynamic_cast<TKroRecorderItem*>(item))
        return new TKroScrollerRecorderItem(*recorder, recorder->Name(), rect);
    return nullptr;
}
