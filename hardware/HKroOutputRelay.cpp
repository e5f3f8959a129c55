/*
 * Keeps the wanted relay position as a bit in Flags, which Update carries to the register.
 * GetState answers the wanted bit and the icon shows the register, so the two can differ until the
 * next update.
 */
#include "HKroOutputRelay.h"

#include "HardwareAccess.h"
#include "core/TKroEvent.h"

HKroOutputRelay::HKroOutputRelay(uint8_t type, uint8_t number, const char* prefix, TKroBitMap* onIcon,
    TKroBitMap* offIcon, const char* suffix)
    : HKroHardware(type, number, prefix, suffix)
    , OnIcon(onIcon)
    , OffIcon(offIcon)
{
}

void HKroOutputRelay::Update(TKroEvent& event)
{
    uint8_t command = (Flags & HwFlagRelayOn) ? 1 : 0;
    // Read before the write, or the change would be lost: held 0 with command 1 sets
    // EvOutputChanged. The write happens in every pass, changed or not.
    int held = ReadRelay(ChannelNumber);
    WriteRelay(ChannelNumber, command);
    if (held != command)
        event.What |= EvOutputChanged;
}

int HKroOutputRelay::GetState() { return (Flags & HwFlagRelayOn) ? 1 : 0; }

// A call during the test is dropped, not kept for later.
void HKroOutputRelay::On()
{
    if (!InTest())
        Flags |= HwFlagRelayOn;
}

void HKroOutputRelay::Off()
{
    if (!InTest())
        Flags &= uint8_t(~HwFlagRelayOn);
}

void HKroOutputRelay::TestOn()
{
    if (InTest())
        Flags |= HwFlagRelayOn;
}

void HKroOutputRelay::TestOff()
{
    if (InTest())
        Flags &= uint8_t(~HwFlagRelayOn);
}

TKroBitMap* HKroOutputRelay::GetStateIcon() { return ReadRelay(ChannelNumber) ? OnIcon : OffIcon; }

HKroOutputRelayPower::HKroOutputRelayPower(uint8_t number)
    : HKroOutputRelay(HwTypeRelay, number, "OUT", nullptr, nullptr, nullptr)
{
}

HKroOutputRelayFree::HKroOutputRelayFree(uint8_t number)
    : HKroOutputRelay(HwTypeRelay, number, "OUT", nullptr, nullptr, nullptr)
{
}

HKroOutputRelayFree2::HKroOutputRelayFree2(uint8_t number, const char* suffix)
    : HKroOutputRelay(HwTypeRelay, number, "OUT", nullptr, nullptr, suffix)
{
}
