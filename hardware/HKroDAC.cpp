#include "HKroDAC.h"

#include "HardwareAccess.h"

HKroDAC::HKroDAC(uint8_t type, uint8_t number, const char* prefix)
    : HKroHardware(type, number, prefix, nullptr)
{
}

int32_t HKroDAC::GetValue() { return Value; }

void HKroDAC::SetValue(int32_t value)
{
    if (!InTest())
        SetValueDirect(value);
}

void HKroDAC::SetValueDirect(int32_t value)
{
    WriteAnalogOutput(ChannelNumber, value);
    Value = value;
}

void HKroDAC::TestOn()
{
    if (InTest())
        SetValueDirect(0);
}

void HKroDAC::TestOff()
{
    if (InTest())
        SetValueDirect(0);
}

HKroOutput0_20mA::HKroOutput0_20mA(uint8_t number)
    : HKroDAC(HwTypeCurrentOut, number, "OUT-mA")
{
}

void HKroOutput0_20mA::SetValueDirect(int32_t value) { SetMilliAmp(uint32_t(value)); }

// The output stage loses a little above 19 mA: the counts there grow by a
// fifth more per step to keep the current linear.
void HKroOutput0_20mA::SetMilliAmp(uint32_t value)
{
    Value = int32_t(value);
    uint32_t a = value > 10 ? value - 10 : 0;
    if (a > 1900)
        a += (a - 1900) * 20 / 100;
    Counts = int32_t(a * 1817 / 1000);
    WriteAnalogOutput(ChannelNumber, Counts);
}
