#pragma once

#include "HKroHardware.h"

// An analogue output on the output register of its number. The process sets
// it with SetValue, which test mode locks out; the test drives it to 0.
class HKroDAC : public HKroHardware {
public:
    HKroDAC(uint8_t type, uint8_t number, const char* prefix);

    int32_t GetValue() override;
    void SetValue(int32_t value) override;
    void SetValueDirect(int32_t value) override;
    void TestOn() override;
    void TestOff() override;

protected:
    int32_t Value = 0;
};

// A 0-20 mA output (OUT-mA1); its value is in 1/100 mA.
class HKroOutput0_20mA : public HKroDAC {
public:
    explicit HKroOutput0_20mA(uint8_t number);

    void SetValueDirect(int32_t value) override;
    // Turns 1/100 mA into converter counts and writes them.
    virtual void SetMilliAmp(uint32_t value);

    int32_t GetCounts() const { return Counts; }

private:
    int32_t Counts = 0;
};
