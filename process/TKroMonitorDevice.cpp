/*
 * Turns a power failure, an unset clock and a failed start-up file into monitor conditions. Each
 * HandleEvent first settles the MonitorCondition bit from its own source and then passes the event
 * to TKroMonitor::HandleEvent, which so works with the fresh bit. The power and file monitors use
 * up their trigger in the run that reports it, while the clock monitor tests the year anew in
 * every run.
 */
#include "TKroMonitorDevice.h"

#include "core/LanguageTexts.h"
#include "core/ObjectRegistry.h"
#include "core/TKroEvent.h"
#include "hardware/DClock.h"

namespace {

// Years before this one mean a clock that has never been set.
constexpr uint16_t FirstSetYear = 2010;

} // namespace

TKroMonitorPower::TKroMonitorPower(TKroElement* owner)
    : TKroMonitor("mon", PowerMonitorCode, owner, 0)
{
    MonitorState = (MonitorState | MonitorCondition | MonitorActive) & ~MonitorOffersAutoReset;
    CapabilityFlags &= ~MonitorAlarmLogFlag;
}

void TKroMonitorPower::HandleEvent(TKroEvent& event)
{
    if (PowerFailed) {
        MonitorState |= MonitorCondition;
        event.What |= EvMonitorChanged;
    } else {
        MonitorState &= ~MonitorCondition;
    }
    TKroMonitor::HandleEvent(event);
    // Dropped after the base class has had the event, so the first run still reports the failure
    // and the second clears the condition.
    PowerFailed = false;
}

void TKroMonitorPower::LoadTexts() { SetName(SectionLine(LanguageSection("[PF]"), 0)); }

TKroMonitorClock::TKroMonitorClock(TKroElement* owner)
    : TKroMonitor("mon", ClockMonitorCode, owner, 0)
{
    CapabilityFlags &= ~MonitorAlarmLogFlag;
}

// Without a device clock nothing says the clock is unset.
void TKroMonitorClock::HandleEvent(TKroEvent& event)
{
    // The pointer test must come first, as it guards the GetYear call. A year of 2009 sets the
    // condition, 2010 clears it.
    if (Registry.RegClock && Registry.RegClock->GetYear() < FirstSetYear) {
        MonitorState |= MonitorCondition;
        event.What |= EvMonitorChanged;
    } else {
        MonitorState &= ~MonitorCondition;
    }
    TKroMonitor::HandleEvent(event);
}

void TKroMonitorClock2::LoadTexts() { SetName(SectionLine(LanguageSection("[Clock]"), 12)); }

TKroMonitorFile::TKroMonitorFile(TKroElement* owner)
    : TKroMonitor("mon", FileMonitorCode, owner, 0)
{
    MonitorState &= ~MonitorOffersAutoReset;
    CapabilityFlags &= ~uint32_t(MonitorAlarmLogFlag | MonitorAlarmDialogFlag);
}

void TKroMonitorFile::HandleEvent(TKroEvent& event)
{
    if (PendingCode) {
        MonitorState |= MonitorCondition;
        MessageCode = PendingCode;
        // Emptying the latch ends the condition in the next run; MessageCode keeps the code, so
        // the message can still be read afterwards.
        PendingCode = 0;
    } else {
        MonitorState &= ~MonitorCondition;
    }
    TKroMonitor::HandleEvent(event);
}

void TKroMonitorFile::LoadTexts()
{
    Section = LanguageSection("[FIL]");
    SetName(SectionLine(Section, 0));
}

const char* TKroMonitorFile::GetMessageText()
{
    switch (MessageCode) {
    case 1:
        return SectionLine(Section, 6);
    case 2:
        return SectionLine(Section, 5);
    case 4:
        return SectionLine(Section, 4);
    case 8:
        return SectionLine(Section, 2);
    case 16:
        return SectionLine(Section, 3);
    case 32:
        return SectionLine(Section, 1);
    default:
        return SectionLine(Section, 7);
    }
}

void TKroMonitorFile::SetError(uint32_t code)
{
    if (code)
        PendingCode = code;
}
