/*
 * Maps bit 0 of a watched word to the monitor condition in each run and fetches the owner's switch
 * text on request. The second class differs only in one more setting, the off-delay.
 */
#include "TKroMonitorSwitch.h"

#include "TKroElement.h"
#include "core/TKroStreamableLeaves.h"

TKroMonitorSwitch::TKroMonitorSwitch(uint32_t kindCode, TKroElement* owner, const uint32_t* watched,
    uint32_t alarmMask)
    : TKroMonitor("mon", kindCode, owner, alarmMask)
    , Watched(watched)
{
}

void TKroMonitorSwitch::HandleEvent(TKroEvent& event)
{
    // The other bits are ignored: a word of 3 sets the condition, a word of 2 clears it.
    if (*Watched & 0x1)
        MonitorState |= MonitorCondition;
    else
        MonitorState &= ~MonitorCondition;
    TKroMonitor::HandleEvent(event);
}

const char* TKroMonitorSwitch::GetDescription() { return CommaDescription(); }

const char* TKroMonitorSwitch::GetOwnerStateText(uint32_t)
{
    // The owner need not be a switch, so the cast decides at run time; a null answer means there
    // is no such text, unlike an empty one.
    auto* source = dynamic_cast<TKroSwitchText*>(Owner);
    if (!source)
        return nullptr;
    OwnerStateText[0] = '\0';
    source->GetSwitchText(OwnerStateText, sizeof OwnerStateText);
    return OwnerStateText;
}

TKroMonitorSwitch2::TKroMonitorSwitch2(uint32_t kindCode, TKroElement* owner, const uint32_t* watched,
    uint32_t alarmMask)
    : TKroMonitorSwitch(kindCode, owner, watched, alarmMask)
{
    Settings->Append(new TKroStreamableInt("dlyo", reinterpret_cast<int32_t*>(&OffDelay)));
}
