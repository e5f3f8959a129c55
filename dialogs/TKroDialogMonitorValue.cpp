/*
 * Puts the settings of one limit monitor on a page as rows bound straight to the monitor's own
 * fields, so nothing is left to apply on close. The base constructor adds four rows, then the
 * rules that refer to them by number, then refreshes; the derived one appends a fifth row with its
 * own rule and refreshes again. Rules count rows from 1 in the order they were added, so a row
 * inserted in between shifts the numbers after it.
 */
#include "TKroDialogMonitorValue.h"

#include "gui/TKroInputValue.h"
#include "process/TKroMonitorValue.h"

namespace {

constexpr size_t MonitorLine = 0;
constexpr size_t LimitLine = 1;
constexpr size_t DelayLine = 2;
constexpr size_t SwitchOffLine = 3;
constexpr size_t AutoOnLine = 4;

constexpr size_t LimitRow = 2;
constexpr int32_t DelayMaximum = 9999;

} // namespace

TKroDialogMonitorValue::TKroDialogMonitorValue(TKroMonitorValue& monitor, const char* title, uint32_t numberBase,
    const char* unitText, const uint8_t* limitDecimals, int32_t limitMinimum, int32_t limitMaximum,
    TKroRect bounds, uint8_t colour)
    : TKroRowsPage("[DialogMonitor]", title, numberBase, bounds, colour)
    , Monitor(monitor)
{
    Rows.Add(*this,
        {
            TKroDialogRow::CheckBox(MonitorLine, { 20, 20, 88, 35 }, monitor.ProgramFlags, ProgramEnabled),
            TKroDialogRow::Numeric(LimitLine, 2, { 20, 70, 100, 85 }, { 80, 0, 150, 15 }, monitor.Limit,
                limitMinimum, limitMaximum, *limitDecimals, unitText),
            TKroDialogRow::Numeric(DelayLine, 3, { 20, 120, 100, 135 }, { 80, 0, 150, 15 }, monitor.OnDelay, 1,
                DelayMaximum, 0, "s"),
            TKroDialogRow::CheckBox(SwitchOffLine, { 20, 170, 85, 185 }, monitor.ProgramFlags, ProgramLatching),
        });
    // Row 1, the check box behind this rule, stays out of the list; greyed by its own rule it
    // could not switch the monitor on again.
    Rows.EnableWhen({ 2, 3, 4 }, BitsSet(monitor.ProgramFlags, ProgramEnabled));
    TKroInputValue* limit = Rows.RowAs<TKroInputValue>(LimitRow);
    // The row copied the decimals when it was made, so each refresh reads them again through the
    // pointer, which must stay valid as long as the page.
    Rows.OnRefresh([limit, limitDecimals] { limit->Decimals = *limitDecimals; });
    Refresh();
}

void TKroDialogMonitorValue::SetLimitUnit(const char* text) { Rows.RowAs<TKroInputValue>(LimitRow)->SetUnitText(text); }

TKroDialogMonitorValueAuto::TKroDialogMonitorValueAuto(TKroMonitorValue& monitor, const char* title,
    uint32_t numberBase, const char* unitText, const uint8_t* limitDecimals, int32_t limitMinimum,
    int32_t limitMaximum, TKroRect bounds, uint8_t colour)
    : TKroDialogMonitorValue(monitor, title, numberBase, unitText, limitDecimals, limitMinimum, limitMaximum, bounds,
        colour)
{
    Rows.Add(*this, TKroDialogRow::CheckBox(AutoOnLine, { 20, 220, 85, 235 }, monitor.ProgramFlags, ProgramAutoReset));
    // Both bits must be set; the latching bit alone leaves row 5 grey.
    Rows.EnableWhen({ 5 }, BitsSet(monitor.ProgramFlags, ProgramEnabled | ProgramLatching));
    // The base constructor refreshed before this rule existed, so row 5 needs another pass.
    Refresh();
}
