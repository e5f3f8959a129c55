#pragma once

#include <cstdint>

// What an element that regulates by a measurement reads of it: the measured
// value, the factor between the value and the limit units of the measurement
// and its unit text. A permeate valve reads its linked conductivity through
// it; the measurements implement it.
class TKroMeasuredValue {
public:
    // In units of 10^-decimals of the measurement.
    virtual uint32_t GetValue() = 0;
    virtual int32_t GetScale() = 0;
    virtual const char* GetUnitText() = 0;

protected:
    ~TKroMeasuredValue() = default;
};
