/*
 * Runs the installation element: it draws the frame around the current unit and watches that
 * unit's maintenance hours with a counter monitor of its own. On each RunMonitors the hours are
 * copied from the unit into HoursValue, whose address the monitor was given, and then the event
 * goes to the monitor. One bit of Maintenance decides whether hours are counted or cleared.
 * MaintenanceOn and MaintenanceOff change that bit together with the monitor, and the two must
 * stay in step.
 */
#include "TKroInstallation.h"

#include "TKroMonitorValue.h"
#include "TKroReference.h"
#include "TKroRelatedObjectList.h"
#include "TKroUnit.h"
#include "TKroViewFactory.h"
#include "core/LanguageTexts.h"
#include "core/ObjectRegistry.h"
#include "core/ReportLines.h"
#include "core/TKroStreamableLeaves.h"
#include "gui/Colours.h"
#include "gui/TKroScreen.h"
#include "hardware/HKroStream.h"

namespace {

// The installation has no process role of its own.
constexpr uint32_t InstallationCode = 0;
// The installation lists the units: their reference controls carry 0x20.
constexpr uint32_t UnitMask = 0x20;
constexpr uint8_t UnitsChosen = 0x7F;
// Neither the inventory, the program lists nor a unit list the installation.
constexpr uint32_t InstallationClearedFlags = 0x10007;
// The alarm outputs and the alarm log list the maintenance monitor.
constexpr uint32_t MaintenanceMonitorFlags = 0x20010;

constexpr int32_t TopStrip = 20;
constexpr int32_t BottomStrip = 40;

} // namespace

TKroInstallation::TKroInstallation(TKroRect bounds)
    : TKroElement(InstallationCode, bounds)
    , Monitor(new TKroMonitorCounter(MaintenanceMonitorCode, this, &HoursValue, CounterUnitHours))
{
    RelationMask = UnitMask;
    RelationBits = UnitsChosen;
    ReferenceControl->ClearFlags(InstallationClearedFlags);
    Monitor->SetFlags(MaintenanceMonitorFlags);
    Monitor->Limit = DefaultMaintenanceLimit;
    SetRelatedList(new TKroReferenceList);
    Append(new TKroStreamableInt("maint", &Maintenance));
    Monitor->AttachSettings(this);
}

// The monitor's settings group belongs to the element's record, which
// deletes it.
TKroInstallation::~TKroInstallation() { delete Monitor; }

// The monitor takes its name from the element's text section, so the base has to load its texts
// first.
void TKroInstallation::LoadTexts()
{
    TKroElement::LoadTexts();
    Monitor->SetName(SectionLine(Section, 1));
}

void TKroInstallation::Draw()
{
    // Nothing is drawn while the element is not exposed, and the current unit is not drawn from
    // here either.
    if (!HasState(VsExposed))
        return;
    if (TKroScreen* screen = Registry.RegScreen) {
        screen->FillRect(TopLeft.x, TopLeft.y, BottomRight.x, TopLeft.y + TopStrip, ColBlue);
        screen->FillRect(TopLeft.x, BottomRight.y - BottomStrip, BottomRight.x, BottomRight.y, ColBlue);
        screen->FrameRect(TopLeft.x, TopLeft.y, BottomRight.x, BottomRight.y, ColBlue);
    }
    // The unit comes last, on top of the strips and the frame. Its redraw state is set before
    // Draw: immediate without a screen or with direct drawing, queued otherwise.
    if (CurrentUnit) {
        const bool direct = !Registry.RegScreen || Registry.RegScreen->DirectDrawing;
        CurrentUnit->SetState(direct ? VsRedraw : VsRedrawQueued);
        CurrentUnit->Draw();
    }
}

// Clearing the unit's counter while monitoring is off also stores it, so
// that it reads 0 after a restart too.
void TKroInstallation::RunMonitors(TKroEvent& event)
{
    if (CurrentUnit) {
        if (Maintenance & MaintenanceMonitoring) {
            // Both pointers start as null, so a unit that supplies no maintenance counter counts
            // as 0 hours.
            uint32_t* production = nullptr;
            uint32_t* maintenance = nullptr;
            CurrentUnit->GetMaintenanceCounter(&production, &maintenance);
            HoursValue = maintenance ? *maintenance : 0;
        } else {
            HoursValue = 0;
            CurrentUnit->ResetMaintenanceCounter(1);
        }
    }
    // This follows the update of HoursValue, so the monitor handles the event with current hours.
    // Without a current unit it still gets the event, and HoursValue keeps its last value.
    Monitor->HandleEvent(event);
}

TKroControl* TKroInstallation::GetOwnedControls(int& count)
{
    // The answer is a list of one control, which the installation still owns and deletes.
    count = 1;
    return Monitor;
}

TKroView* TKroInstallation::CreateProgramDialog() { return MakeProgramDialog(this); }

void TKroInstallation::WriteReport(HKroStream* stream)
{
    TKroElement::WriteReport(stream);
    const bool on = Maintenance & MaintenanceMonitoring;
    WriteReportLine(stream, SectionLine(LanguageSection("[DialogMaintenance]"), 0),
        SectionLine(LanguageSection("[General]"), on ? 1 : 2));
    // With monitoring off, the report ends after the on/off line.
    if (!on)
        return;
    stream->WriteLine("");
    Monitor->WriteInfo(stream);
}

// Neither pointer is written, so a caller has to preset both.
void TKroInstallation::GetCounters(uint32_t**, uint32_t**) {}

void TKroInstallation::ResetCounter(int which)
{
    if (CurrentUnit)
        CurrentUnit->ResetMaintenanceCounter(which);
}

void TKroInstallation::MaintenanceOn()
{
    Maintenance |= MaintenanceMonitoring;
    Monitor->SwitchOn();
}

void TKroInstallation::MaintenanceOff()
{
    // Once the bit is clear, the next RunMonitors with a current unit resets that unit's counter,
    // so the hours counted so far are lost.
    Maintenance &= ~MaintenanceMonitoring;
    Monitor->Disable();
    Monitor->SwitchOff();
}

void TKroInstallation::ApplyMaintenanceSetting()
{
    // Brings the monitor in line with a Maintenance value that was set without MaintenanceOn or
    // MaintenanceOff, as streaming "maint" can do.
    if (Maintenance & MaintenanceMonitoring)
        MaintenanceOn();
    else
        MaintenanceOff();
}

// The buffer goes back unwritten, so it must already hold valid text when the caller uses the
// answer.
char* TKroInstallation::CopyUnitValueText(char* buffer, size_t) { return buffer; }
char* TKroInstallation::GetUnitStateTexts(char* text, size_t, char*, size_t) { return text; }
