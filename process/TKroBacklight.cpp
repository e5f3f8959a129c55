#include "TKroBacklight.h"

#include "TKroHardwareInterface.h"
#include "TKroHwBacklightItem.h"
#include "TKroReference.h"
#include "core/LanguageTexts.h"
#include "core/ReportLines.h"
#include "core/TKroEvent.h"
#include "core/TKroStreamableLeaves.h"
#include "hardware/HKroBacklight.h"

#include <cstdio>

namespace {

constexpr size_t IntervalLine = 11;

// The seconds without a touch after which the panel dims; 64 bits, so that
// no "time" overflows.
int64_t DimmingSeconds(int32_t minutes) { return int64_t(minutes) * 60; }

// The component binds only to channels of the back-light type, which are
// back-lights.
HKroBacklight* AsBacklight(HKroHardware* channel) { return static_cast<HKroBacklight*>(channel); }

} // namespace

TKroBacklight::TKroBacklight()
    : TKroComponent(4000)
{
    ItemTag = "sub";
    ReferenceControl->CapabilityFlags = 0;
    HardwareInterface->AddItem(new TKroHwBacklightItem);
    Append(new TKroStreamableInt("bgf", &DimmingFlags));
    Append(new TKroStreamableInt("time", &DimmingTime));
    Append(new TKroStreamableInt("al", &AlarmColour));
    Append(new TKroStreamableInt("menu", &MenuColour));
}

bool TKroBacklight::IsDimmed() const { return IsDimmingOn() && int64_t(Seconds) >= DimmingSeconds(DimmingTime); }

// The test's notice is taken here: the notice word outlives the pass.
void TKroBacklight::HandleEvent(TKroEvent& event)
{
    if ((event.What & EvNotify) && (event.NotifyBits & NotifyBacklightTest)) {
        Seconds = 0;
        WriteLevel(BacklightBright);
        event.NotifyBits &= ~uint32_t(NotifyBacklightTest);
    }
    if (!IsDimmingOn())
        Seconds = 0;
    else if ((event.TickBits & TickSecond) && int64_t(Seconds) < DimmingSeconds(DimmingTime))
        ++Seconds;
    SetLevel(IsDimmed() ? BacklightDimmed : BacklightBright);
}

void TKroBacklight::WriteReport(HKroStream* stream)
{
    const char* label = SectionLine(LanguageSection("[LCM]"), IntervalLine);
    WriteReportLine(stream, label, SectionLine(LanguageSection("[General]"), IsDimmingOn() ? 1 : 2));
    if (!IsDimmingOn())
        return;
    char minutes[16];
    std::snprintf(minutes, sizeof minutes, "%d m", int(DimmingTime));
    WriteReportLine(stream, label, minutes);
}

// The release of a press that woke the panel is taken whatever the state
// then: it belongs to a touch no view saw begin.
void TKroBacklight::Touch(TKroEvent& event)
{
    bool swallow = event.TouchState == TouchUp && PressSwallowed;
    PressSwallowed = false;
    if (IsDimmingOn()) {
        if (IsDimmed()) {
            swallow = true;
            PressSwallowed = event.TouchState == TouchDown;
        }
        Seconds = 0;
    }
    if (swallow)
        event.What &= ~uint32_t(EvTouch);
}

void TKroBacklight::SetLevel(int32_t percent)
{
    if (HKroBacklight* channel = AsBacklight(GetBoundChannel()))
        channel->SetLevel(percent);
}

void TKroBacklight::WriteLevel(int32_t percent)
{
    if (HKroBacklight* channel = AsBacklight(GetBoundChannel()))
        channel->WriteLevel(percent);
}
