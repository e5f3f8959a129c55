/*
 * Compares the input with the last reading on each update and reports a difference in the event
 * and in the channel's flags. GetState and GetStateIcon read the input afresh.
 */
#include "HKroInputDigital.h"

#include "HardwareAccess.h"
#include "core/TKroEvent.h"

// LastState starts as the complement of the reading, such as -1 for 0, which the next reading of 0
// or 1 cannot equal.
HKroInputDigitalX::HKroInputDigitalX(uint8_t number, TKroBitMap* openIcon, TKroBitMap* closedIcon,
    const char* suffix)
    : HKroHardware(HwTypeDigitalIn, number, "IN", suffix)
    , OpenIcon(openIcon)
    , ClosedIcon(closedIcon)
    , LastState(~ReadDigitalInput(number))
{
}

void HKroInputDigitalX::Update(TKroEvent& event)
{
    int input = ReadDigitalInput(ChannelNumber);
    if (input == LastState)
        return;
    event.What |= EvInputChanged;
    Flags |= HwFlagChanged;
    LastState = input;
}

int HKroInputDigitalX::GetState() { return ReadDigitalInput(ChannelNumber); }

TKroBitMap* HKroInputDigitalX::GetStateIcon()
{
    return ReadDigitalInput(ChannelNumber) ? OpenIcon : ClosedIcon;
}

HKroInputDigital::HKroInputDigital(uint8_t number, TKroBitMap* openIcon, TKroBitMap* closedIcon)
    : HKroInputDigitalX(number, openIcon, closedIcon, nullptr)
{
}
