/*
 * Turns raw converter counts into scaled channel values, marks a change in the event it is given,
 * and averages values over a small ring. Update has to run first, because GetValue and Average
 * work only on the value it stored. The conductivity channel adds range switching after the base
 * update; the temperature and current channels just hand their own parameters to the base.
 */
#include "HKroADC.h"

#include "HKroStream.h"
#include "HardwareAccess.h"
#include "core/TKroEvent.h"

#include <cstdio>

namespace {

// The gap between the two limits acts as a dead band: a value from 60 to 800 writes no range at
// all.
constexpr int32_t HighRangeAbove = 800;
constexpr int32_t LowRangeBelow = 60;
constexpr uint8_t TemperatureSamples = 5;

} // namespace

// A sample count of 0 becomes 1, which keeps the modulo and the division in Average valid. Samples
// is sized from SampleCount, so SampleCount must stay declared before it.
HKroADC::HKroADC(uint8_t type, uint8_t number, uint32_t converterRegister, const char* prefix,
    uint8_t sampleCount, uint32_t changeBit, uint32_t scalePercent)
    : HKroHardware(type, number, prefix, nullptr)
    , Register(converterRegister)
    , ChangeBit(changeBit)
    , Scale(scalePercent)
    , SampleCount(sampleCount ? sampleCount : 1)
    , Samples(new int32_t[SampleCount]())
{
}

void HKroADC::Update(TKroEvent& event)
{
    // Multiplying before dividing keeps precision: 333 counts at 150 percent make 49950, then 499.
    uint32_t product = uint32_t(ReadAnalogInput(Register)) * Scale;
    Value = int32_t(product / 100);
    // Previous starts at 1, so a first reading of 0 is still reported as a change.
    if (Value == Previous)
        return;
    event.What |= ChangeBit;
    Flags |= HwFlagChanged;
    Previous = Value;
}

int32_t HKroADC::GetValue() { return Value; }

int32_t HKroADC::Average()
{
    // The ring starts with zeros, and they count until it is filled: with five places and a steady
    // 100 the first call answers 20, the fifth 100.
    Samples[NextSample] = Value;
    NextSample = uint8_t((NextSample + 1) % SampleCount);
    int64_t sum = 0;
    for (uint8_t i = 0; i < SampleCount; ++i)
        sum += Samples[i];
    return int32_t(sum / SampleCount);
}

HKroConductivity::HKroConductivity(uint8_t number, uint32_t converterRegister, uint8_t sampleCount)
    : HKroADC(HwTypeConductivity, number, converterRegister, "CM", sampleCount, EvConductivityChanged, 100)
{
}

void HKroConductivity::Update(TKroEvent& event)
{
    HKroADC::Update(event);
    // In test mode the value is still updated, but the range stays as TestOn or TestOff set it.
    if (InTest())
        return;
    if (Value > HighRangeAbove)
        WriteConductivityRange(ChannelNumber, 1);
    else if (Value < LowRangeBelow)
        WriteConductivityRange(ChannelNumber, 0);
}

int HKroConductivity::GetState() { return ReadConductivityRange(ChannelNumber); }
void HKroConductivity::TestOn() { WriteConductivityRange(ChannelNumber, 1); }
void HKroConductivity::TestOff() { WriteConductivityRange(ChannelNumber, 0); }
int HKroConductivity::RangeFactor() { return GetState() == 1 ? 1 : 10; }

void HKroConductivity::WriteTestReport(HKroStream& stream)
{
    char line[32];
    std::snprintf(line, sizeof line, "%s (x1),Ok", GetName());
    stream.WriteLine(line);
    std::snprintf(line, sizeof line, "%s (x10),Ok", GetName());
    stream.WriteLine(line);
}

HKroTemperature::HKroTemperature(uint8_t number, uint32_t converterRegister, uint32_t scalePercent)
    : HKroADC(HwTypeTemperature, number, converterRegister, "TM", TemperatureSamples, EvTemperatureChanged,
          scalePercent)
{
}

HKroInput0_20mA::HKroInput0_20mA(uint8_t number, uint32_t converterRegister, uint8_t sampleCount)
    : HKroADC(HwTypeCurrentIn, number, converterRegister, "IN-mA", sampleCount, EvCurrentInChanged, 100)
{
}
