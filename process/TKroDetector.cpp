/*
 * Wraps one monitor per device trouble in a component, forwarding texts, events and control
 * queries to it. Each concrete detector creates its monitor and hands it to TakeMonitor in its
 * constructor; the other methods use Monitor without a null check and depend on that.
 */
#include "TKroDetector.h"

#include "TKroMonitorDevice.h"
#include "TKroReference.h"

namespace {

// Reference codes of the detectors.
constexpr uint32_t PowerDetectorCode = 1;
constexpr uint32_t FileDetectorCode = 7;
constexpr uint32_t ClockDetectorCode = 53;

} // namespace

TKroDetector::TKroDetector(uint32_t referenceCode, const char* name)
    : TKroComponent(referenceCode)
{
    DisplayName = name;
    ReferenceControl->ClearFlags(0xFFFFFFFF);
}

// The monitor's settings group belongs to the element's record, which
// deletes it.
TKroDetector::~TKroDetector() { delete Monitor; }

// Meant to be called once, since an earlier monitor would not be deleted. DisplayName must be set
// before.
void TKroDetector::TakeMonitor(TKroMonitor* monitor)
{
    Monitor = monitor;
    Monitor->SetName(DisplayName.c_str());
    Monitor->AttachSettings(this);
}

void TKroDetector::LoadTexts()
{
    TKroElement::LoadTexts();
    Monitor->LoadTexts();
}

void TKroDetector::RunMonitors(TKroEvent& event) { Monitor->HandleEvent(event); }

TKroControl* TKroDetector::GetOwnedControls(int& count)
{
    count = 1;
    return Monitor;
}

void TKroDetector::WriteReport(HKroStream*) {}

TKroPowerDetector::TKroPowerDetector()
    : TKroDetector(PowerDetectorCode, "DUM")
{
    TakeMonitor(new TKroMonitorPower(this));
}

// FileMonitor is a typed second pointer to the monitor the base owns and deletes, so it must not
// be deleted here.
TKroFileMonitor::TKroFileMonitor()
    : TKroDetector(FileDetectorCode, "FIL")
    , FileMonitor(new TKroMonitorFile(this))
{
    TakeMonitor(FileMonitor);
}

void TKroFileMonitor::SetError(uint32_t code) { FileMonitor->SetError(code); }

TKroClockDetector::TKroClockDetector()
    : TKroDetector(ClockDetectorCode, "CLK")
{
    TakeMonitor(new TKroMonitorClock2(this));
}
