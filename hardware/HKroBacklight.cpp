/*
 * Passes brightness and colour on to the back-light registers, with test mode as the gate: the Set
 * methods act only outside it, TestOn only inside it.
 */
#include "HKroBacklight.h"

#include "HardwareAccess.h"

#include <cstdio>
#include <cstring>

HKroBacklight::HKroBacklight(uint8_t number)
    : HKroHardware(HwTypeBacklight, number, "BL", nullptr)
{
}

void HKroBacklight::TestOn()
{
    if (InTest())
        WriteLevel(100);
}

void HKroBacklight::AppendSettings(char* text, size_t size)
{
    if (ChannelNumber == 0 || !text)
        return;
    size_t used = std::strlen(text);
    // Without this check size - used would wrap around to a huge length once the text fills the
    // buffer. Settings that do not fit in the rest are cut.
    if (used >= size)
        return;
    std::snprintf(text + used, size - used, "<col>%d</col>\r\n<bright>%d</bright>\r\n",
        int(ReadBacklightColour()), int(ReadBacklightLevel()));
}

void HKroBacklight::SetLevel(int32_t percent)
{
    if (!InTest())
        WriteLevel(percent);
}

void HKroBacklight::WriteLevel(int32_t percent) { WriteBacklightLevel(percent); }

void HKroBacklight::SetColour(int32_t colour)
{
    if (!InTest())
        WriteColour(colour);
}

void HKroBacklight::WriteColour(int32_t colour) { WriteBacklightColour(colour); }
