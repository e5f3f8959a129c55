#pragma once

#include "HKroHardware.h"

#include <memory>

// An analogue input on one converter register. Each update scales the raw
// counts and reports a changed value with the channel's own request bit.
class HKroADC : public HKroHardware {
public:
    HKroADC(uint8_t type, uint8_t number, uint32_t converterRegister, const char* prefix,
        uint8_t sampleCount, uint32_t changeBit, uint32_t scalePercent);

    void Update(TKroEvent& event) override;
    int32_t GetValue() override;
    // Puts the current value into the ring of the last sampleCount values and
    // answers their integer mean.
    virtual int32_t Average();

    uint32_t GetRegister() const { return Register; }

protected:
    int32_t Value = 0;

private:
    uint32_t Register;
    uint32_t ChangeBit;
    uint32_t Scale;
    int32_t Previous = 1;
    uint8_t SampleCount;
    uint8_t NextSample = 0;
    std::unique_ptr<int32_t[]> Samples;
};

// A conductivity input (CM1). It switches its measuring range by itself:
// above 800 to the high range, below 60 to the low range, outside test mode.
// The range flag lives in the range register of the channel's number.
class HKroConductivity : public HKroADC {
public:
    HKroConductivity(uint8_t number, uint32_t converterRegister, uint8_t sampleCount);

    void Update(TKroEvent& event) override;
    // The range flag: 1 high range, 0 low range.
    int GetState() override;
    void TestOn() override;
    void TestOff() override;
    void WriteTestReport(HKroStream& stream) override;
    // 1 in the high range, else 10.
    virtual int RangeFactor();
};

// A temperature input (TM1).
class HKroTemperature : public HKroADC {
public:
    HKroTemperature(uint8_t number, uint32_t converterRegister, uint32_t scalePercent = 100);
};

// A 0-20 mA input (IN-mA1).
class HKroInput0_20mA : public HKroADC {
public:
    HKroInput0_20mA(uint8_t number, uint32_t converterRegister, uint8_t sampleCount);
};
