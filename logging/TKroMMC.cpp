/*
 * Ties three logs and a card monitor to one card stream and switches them together. The
 * constructor gives the logs the stream and their formats, and the monitor a pointer to the
 * stream's status. Initialise and SettingsChanged both end in ApplyActivation, which carries the
 * activation bit into the logs' mode words, while HandleEvent renews the card status on second
 * ticks.
 */
#include "TKroMMC.h"

#include "TKroAlarmLog.h"
#include "TKroComponentLog.h"
#include "TKroFormatAlarm.h"
#include "TKroFormatComponent.h"
#include "TKroFormatProcess.h"
#include "TKroLog.h"
#include "TKroProcessLog.h"
#include "core/LanguageTexts.h"
#include "core/ReportLines.h"
#include "core/TKroEvent.h"
#include "hardware/HKroStreamMMC.h"
#include "process/TKroMonitorMedia.h"

namespace {

// Line of "[SD]".
constexpr size_t ActivateLine = 1;

const char* OnOff(bool on) { return SectionLine(LanguageSection("[General]"), on ? 1 : 2); }

} // namespace

TKroMMC::TKroMMC()
    : TKroMediaMonitor(MediaMemoryCard)
    , ComponentLog(new TKroComponentLog(this))
    , ProcessLog(new TKroProcessLog(this))
    , Stream(std::make_unique<HKroStreamMMC>(CardFolder))
{
    // Each log is passed twice because it is both the child element and its own settings group.
    // The base constructor has already added the alarm log, which fixes the order in the list.
    AddLog(ComponentLog, ComponentLog);
    AddLog(ProcessLog, ProcessLog);
    if (IsActivated())
        Stream->Check();
    AppliedActivation = Prop;
    // The monitor keeps watching a field inside Stream, so Stream must exist first. It is also
    // declared before CardMonitor and is therefore destroyed after it.
    CardMonitor = std::make_unique<TKroMonitorMMC>(CardMonitorCode, this, &Stream->Status);
    CardMonitor->AttachSettings(this);

    TKroLog* alarmLog = AlarmLog->GetLog();
    alarmLog->SetStream(Stream.get());
    alarmLog->Add(new TKroFormatAlarmCSV);
    alarmLog->Add(new TKroFormatAlarmXML);
    TKroLog* componentLog = ComponentLog->GetLog();
    componentLog->SetStream(Stream.get());
    componentLog->Add(new TKroFormatComponentCSV);
    componentLog->Add(new TKroFormatComponentXML);
    TKroLog* processLog = ProcessLog->GetLog();
    processLog->SetStream(Stream.get());
    processLog->Add(new TKroFormatProcessTXT);
}

TKroMMC::~TKroMMC() = default;

void TKroMMC::HandleEvent(TKroEvent& event)
{
    // The countdown runs from 15 to 0 on second ticks and is then reloaded; while the card is
    // deactivated it keeps its value. The test for > 0 stops the unsigned byte from wrapping to
    // 255.
    if (IsActivated() && (event.What & EvTick) && (event.TickBits & TickSecond) && CheckCountdown > 0
        && --CheckCountdown == 0) {
        CheckCountdown = CheckSeconds;
        Stream->Check();
    }
    TKroMediaMonitor::HandleEvent(event);
}

void TKroMMC::LoadTexts()
{
    TKroMediaMonitor::LoadTexts();
    CardMonitor->LoadTexts();
    CardMonitor->SetName(DisplayName.c_str());
}

void TKroMMC::Initialise()
{
    TKroMediaMonitor::Initialise();
    AlarmLog->ApplyLogSettings();
    ComponentLog->ApplyLogSettings();
    ProcessLog->ApplyLogSettings();
    ApplyActivation();
}

void TKroMMC::SettingsChanged() { ApplyActivation(); }

void TKroMMC::ApplyActivation()
{
    if (IsActivated()) {
        CardMonitor->SwitchOn();
        // AppliedActivation still holds the previous word here, so the extra check runs on the
        // change from off to on and not on later settings changes.
        if (!(AppliedActivation & MediaActivated))
            Stream->Check();
        AlarmLog->Start();
        ComponentLog->Start();
        ProcessLog->Start();
    } else {
        CardMonitor->SwitchOff();
        AlarmLog->Stop();
        ComponentLog->Stop();
        ProcessLog->Stop();
    }
    // SetMode takes the mode word by value, so it has to follow Start or Stop, which change the
    // ready bit in Prop. A process log with Prop 1 arrives here as 3 after Start.
    AlarmLog->GetLog()->SetMode(AlarmLog->Prop, AlarmLog->Format);
    ComponentLog->GetLog()->SetMode(ComponentLog->Prop, ComponentLog->Format);
    ProcessLog->GetLog()->SetMode(ProcessLog->Prop, ProcessLog->Format);
    AppliedActivation = Prop;
}

void TKroMMC::RunMonitors(TKroEvent& event) { CardMonitor->HandleEvent(event); }

TKroControl* TKroMMC::GetOwnedControls(int& count)
{
    count = 1;
    return CardMonitor.get();
}

void TKroMMC::WriteReport(HKroStream* stream)
{
    TKroElement::WriteReport(stream);
    WriteReportLine(stream, SectionLine(Section, ActivateLine), OnOff(IsActivated()));
    if (!IsActivated())
        return;
    stream->WriteLine("");
    AlarmLog->WriteReport(stream);
    stream->WriteLine("");
    ComponentLog->WriteReport(stream);
    stream->WriteLine("");
    ProcessLog->WriteReport(stream);
}
