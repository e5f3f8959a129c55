#pragma once

#include "TKroHwMeasureItems.h"
#include "TKroMeasurement.h"

#include <cstdint>

// Element kind of the temperature measurement.
constexpr uint8_t TemperatureEid = 25;

// Unit choices of a temperature ("uni").
enum : int32_t {
    TemperatureCelsius = 0,
    TemperatureFahrenheit = 1,
};

// A temperature measurement (reference code 20) on a PT1000 sensor, in whole
// degrees C or F. While "prog" bit 1 is clear (the default) or the sensor
// reads open, its value is the manual temperature "manual". Conductivities
// that link it compensate with its temperature.
class TKroTemperature : public TKroMeasurement, public TKroCompensationSource {
public:
    TKroTemperature();

    // A changed "uni" makes the display text due.
    void UpdateUnit() override;
    // The sensor item's temperature in whole degrees C.
    uint32_t GetCompensationTemperature() override;

    TKroHwTempItem* GetSensorItem() const { return SensorItem; }

    int32_t ManualTemperature = 25;

private:
    TKroHwTempItem* SensorItem;
};
