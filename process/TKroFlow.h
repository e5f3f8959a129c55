#pragma once

#include "TKroMeasurement.h"

#include <cstdint>

// Unit choices of a flow ("uni").
enum : int32_t {
    FlowLitresPerHour = 0,
    FlowCubicMetresPerHour = 1,
    FlowGallonsPerMinute = 2,
    FlowCubicFeetPerMinute = 3,
};

// Unit choices of a pressure ("uni").
enum : int32_t {
    PressureKiloPascal = 0,
    PressureBar = 1,
    PressurePsi = 2,
};

// A flow measurement (reference code 30) on a 0/4-20 mA transmitter, with one
// decimal in every unit.
class TKroFlow : public TKroMeasurement {
public:
    TKroFlow();

    void UpdateUnit() override;
};

// A pressure measurement (reference code 40) on a 0/4-20 mA transmitter. Its
// input is scaled ten times finer than it is shown: the reading is divided by
// 10. Bar has two decimals, kPa and psi one.
class TKroPressure : public TKroMeasurement {
public:
    TKroPressure();

    void UpdateUnit() override;
};
