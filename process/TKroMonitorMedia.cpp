/*
 * Two monitors poll a status word through a pointer and set or clear MonitorCondition before the
 * base class handles the event. The first follows the word directly, the second wants the same
 * code in two runs running and keeps it for the message.
 */
#include "TKroMonitorMedia.h"

#include "core/LanguageTexts.h"
#include "core/TKroEvent.h"

TKroMonitorSMTP::TKroMonitorSMTP(uint32_t kindCode, TKroElement* owner, const uint32_t* status)
    : TKroMonitor("mon", kindCode, owner, 0)
    , Status(status)
{
    OnDelay = 1;
}

void TKroMonitorSMTP::HandleEvent(TKroEvent& event)
{
    if (*Status != 0)
        MonitorState |= MonitorCondition;
    else
        MonitorState &= ~MonitorCondition;
    TKroMonitor::HandleEvent(event);
}

TKroMonitorMMC::TKroMonitorMMC(uint32_t kindCode, TKroElement* owner, const uint32_t* status)
    : TKroMonitor("mon", kindCode, owner, 0)
    , Status(status)
{
    OnDelay = 2;
}

void TKroMonitorMMC::HandleEvent(TKroEvent& event)
{
    const uint32_t status = *Status;
    // The test against 0 is needed because MessageCode starts at 0 and an idle word would match
    // it. For the words 4, 4, 8, 8 the condition is false, true, false, true.
    if (status != 0 && status == MessageCode) {
        MonitorState |= MonitorCondition;
        event.What |= EvMonitorChanged;
    } else {
        MonitorState &= ~MonitorCondition;
    }
    MessageCode = status;
    TKroMonitor::HandleEvent(event);
}

void TKroMonitorMMC::LoadTexts() { Section = LanguageSection("[SD]"); }

const char* TKroMonitorMMC::GetMessageText()
{
    switch (MessageCode) {
    case 1:
        return SectionLine(Section, 5);
    case 2:
        return SectionLine(Section, 3);
    case 4:
        return SectionLine(Section, 4);
    case 8:
    case 16:
        return SectionLine(Section, 2);
    default:
        return Name();
    }
}
