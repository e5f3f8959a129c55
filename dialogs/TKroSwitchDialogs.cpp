/*
 * Builds the program dialog that fits a switch, chosen by the element's class and then by its
 * type. The rows work on fields of the element and its monitor, so both have to outlive the
 * dialog. Each constructor dereferences the monitor pointer at once, so the element must already
 * have its monitor.
 */
#include "TKroSwitchDialogs.h"

#include "DialogMakers.h"
#include "process/TKroSwitch.h"

namespace {

constexpr const char* Section = "[DialogSwitch]";
constexpr size_t DelayLine = 0;
constexpr size_t AttemptsLine = 1;
constexpr size_t IntervalLine = 2;
constexpr size_t AutoOnLine = 3;

// "cfg" bit of a switch whose monitor reacts to the contact opening.
constexpr uint8_t SwitchUsesOffDelay = 0x10;
constexpr int32_t DelayMaximum = 9999;

} // namespace

TKroDialogSwitch::TKroDialogSwitch(TKroSwitch& element, const char* title, TKroRect bounds)
    : TKroRowsDialog(Section, title, ProgramNumberBase(element), bounds)
{
    TKroMonitor& monitor = *element.GetMonitor();
    // Chosen once, while the dialog is built: a configuration of 0x11 has the bit and gives the
    // off-delay, 0x01 gives the on-delay. It is a reference so that the row gets the monitor's own
    // field and not a local copy.
    uint32_t& delay = (element.Configuration & SwitchUsesOffDelay) ? monitor.OffDelay : monitor.OnDelay;
    Rows.Add(*this, TKroDialogRow::Numeric(DelayLine, 1, { 20, 20, 98, 35 }, { 100, 0, 150, 15 }, delay, 0,
                        DelayMaximum, 0, "s"));
}

TKroDialogSwitchOff::TKroDialogSwitchOff(TKroSwitch& element, const char* title, TKroRect bounds)
    : TKroRowsDialog(Section, title, ProgramNumberBase(element), bounds)
{
    TKroMonitor& monitor = *element.GetMonitor();
    Rows.Add(*this,
        {
            TKroDialogRow::Numeric(DelayLine, 1, { 20, 20, 98, 35 }, { 100, 0, 150, 15 }, monitor.OnDelay, 0,
                DelayMaximum, 0, "s"),
            TKroDialogRow::CheckBox(AutoOnLine, { 20, 70, 85, 85 }, monitor.ProgramFlags, ProgramAutoReset),
        });
}

TKroDialogProgramSwitchRetry::TKroDialogProgramSwitchRetry(TKroSwitchRetry& element, const char* title,
    TKroRect bounds)
    : TKroRowsDialog(Section, title, ProgramNumberBase(element), bounds)
{
    TKroMonitor& monitor = *element.GetMonitor();
    Rows.Add(*this,
        {
            TKroDialogRow::Numeric(DelayLine, 1, { 20, 20, 88, 35 }, { 100, 0, 150, 15 }, monitor.OnDelay, 0,
                DelayMaximum, 0, "s"),
            TKroDialogRow::Numeric(AttemptsLine, 2, { 20, 70, 88, 85 }, { 100, 0, 150, 15 }, element.Attempts, 1, 9),
            TKroDialogRow::Numeric(IntervalLine, 3, { 20, 120, 88, 135 }, { 100, 0, 150, 15 }, element.Interval, 1,
                99, 0, "m"),
        });
    const int32_t& attempts = element.Attempts;
    // Rows are counted from 1, so 3 is the interval. The rule refers to the element's field and
    // reads its current value at each run: 1 attempt greys the interval, 2 enable it.
    Rows.EnableWhen({ 3 }, [&attempts] { return attempts > 1; });
    // Runs the rule for the values the dialog opens with, not only after the first change.
    Refresh();
}

TKroView* MakeSwitchDialog(TKroElement* element)
{
    // Tested by class first, so the SwitchType of a retry switch plays no part.
    if (auto* retry = dynamic_cast<TKroSwitchRetry*>(element))
        return new TKroDialogProgramSwitchRetry(*retry, retry->GetText(), ProgramDialogRect());
    // The cast gives null for a null element as well as for one of another class, so both end
    // without a dialog.
    auto* input = dynamic_cast<TKroSwitch*>(element);
    if (!input)
        return nullptr;
    switch (input->SwitchType) {
    case SwitchTypeOnOff:
        return new TKroDialogSwitch(*input, input->GetText(), ProgramDialogRect());
    case SwitchTypeOff:
        return new TKroDialogSwitchOff(*input, input->GetText(), ProgramDialogRect());
    default:
        return nullptr;
    }
}
