/*
 * Edits the maintenance settings in place: the widgets are bound to words of the installation and
 * the monitor, so both objects must outlive the dialog. ValueChanged reads the same words back to
 * decide which widgets take input, and HandleEvent switches the maintenance to match once the
 * close command arrives.
 */
#include "TKroDialogEditMaintenance.h"

#include "core/CommandCodes.h"
#include "core/LanguageTexts.h"
#include "core/TKroEvent.h"
#include "gui/TKroCheckBox.h"
#include "gui/TKroInputValue.h"
#include "process/TKroInstallation.h"
#include "process/TKroMonitor.h"
#include "process/TKroMonitorValue.h"

namespace {

const char* MaintenanceLine(size_t line) { return SectionLine(LanguageSection("[DialogMaintenance]"), line); }

// The monitor's words are unsigned; the widgets bind signed words of the
// same bits.
int32_t& Bits(uint32_t& word) { return reinterpret_cast<int32_t&>(word); }

} // namespace

TKroDialogEditMaintenance::TKroDialogEditMaintenance(TKroRect bounds, TKroInstallation* installation,
    TKroMonitorCounter* monitor, const char* unit, uint32_t minimum, uint32_t maximum, uint32_t decimals)
    : TKroDialog(MaintenanceLine(0), DialogNumber, bounds)
    , Installation(installation)
    , Monitor(monitor)
{
    MonitoringBox = new TKroCheckBox(
        MaintenanceLine(1), installation->Maintenance, MaintenanceMonitoring, TKroRect { 20, 20, 68, 35 });
    MessageBox = new TKroCheckBox(
        MaintenanceLine(2), Bits(monitor->ProgramFlags), ProgramEnabled, TKroRect { 20, 70, 68, 85 });
    LimitField = new TKroInputValue(MaintenanceLine(3), LimitFieldNumber, TKroRect { 20, 120, 68, 135 },
        Bits(monitor->Limit), minimum, maximum, decimals, unit, TKroRect { 90, 0, 144, 15 });
    Insert(MonitoringBox);
    Insert(MessageBox);
    Insert(LimitField);
    // Run once here so that the widgets start out matching the stored bits. It uses all three
    // widget pointers, so it has to follow their creation.
    ValueChanged();
}

void TKroDialogEditMaintenance::ValueChanged()
{
    const bool monitoring = Installation->Maintenance & MaintenanceMonitoring;
    const bool message = Monitor->ProgramFlags & ProgramEnabled;
    if (monitoring)
        MessageBox->Enable();
    else
        MessageBox->Disable();
    // Disabling a widget leaves its bit alone: with monitoring off and the message bit set, both
    // widgets are disabled, and the limit is enabled again as soon as monitoring returns.
    if (monitoring && message)
        LimitField->Enable();
    else
        LimitField->Disable();
}

void TKroDialogEditMaintenance::HandleEvent(TKroEvent& event)
{
    // The base class handles the event first, so the test below sees the command as it stands
    // afterwards.
    TKroDialog::HandleEvent(event);
    if (event.Command != CmClose)
        return;
    // The bound words already hold the new settings; what is left is to start or stop the
    // maintenance accordingly.
    if (Installation->Maintenance & MaintenanceMonitoring)
        Installation->MaintenanceOn();
    else
        Installation->MaintenanceOff();
}
