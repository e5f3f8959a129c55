#pragma once

#include "TKroHwInterfaceItem.h"

#include <cstdint>

class HKroStream;

// What a conductivity cell asks of the temperature measurement linked to it:
// the temperature for compensation, in whole degrees C. The temperature
// measurement implements it.
class TKroCompensationSource {
public:
    virtual ~TKroCompensationSource() = default;
    virtual uint32_t GetCompensationTemperature() = 0;
};

// Answer of the conductivity cell above its range.
constexpr uint32_t CellOverRange = 20000000;

// A conductivity cell ("Cap.", channel type 5, conductivity inputs). Its value
// in the unit of 0.01 uS, or in ppm for unit 1 (TDS), compensated to 25 C
// with the linked temperature measurement or the owner's manual temperature.
// Settings: "tds" (TDS factor, 0.01 units), "constant" (cell constant, 0.01
// units), "correct" (correction, 0.01 units).
class TKroHwCmItem : public TKroHwMeasureItem {
public:
    // manualTemperature, manualUnit: the owner's "tmmn" and "tmun" (0 C, 1 F),
    // read at every conversion without a linked temperature.
    TKroHwCmItem(const TKroOptionEntry* unitTable, const int32_t* manualTemperature, const int32_t* manualUnit);

    uint32_t ConvertValue(HKroHardware* channel, int32_t unit) override;
    int IsCellItem() override;
    // "tds" (only after a conversion in TDS), "constant" and "correct" with
    // two decimals.
    void Report(HKroStream* stream) override;

    // The temperature measurement that gives the compensation temperature;
    // none to compensate with the manual temperature.
    void SetLinkedTemperature(TKroCompensationSource* temperature) { LinkedTemperature = temperature; }
    TKroCompensationSource* GetLinkedTemperature() const { return LinkedTemperature; }

    int32_t Tds = 75;
    int32_t Constant = 10;
    int32_t Correct = 100;

private:
    uint32_t CompensationTemperature();

    const int32_t* ManualTemperature;
    const int32_t* ManualUnit;
    TKroCompensationSource* LinkedTemperature = nullptr;
};

// A PT1000 temperature sensor ("PT1000", channel type 6, temperature inputs).
// Its value is in whole degrees C, or F for unit 1. While the sensor reads
// open, or while the owner does not use it, the answer is the owner's manual
// temperature.
class TKroHwTempItem : public TKroHwMeasureItem {
public:
    // Bit 1 of the owner's "prog" says that the sensor is in use.
    static constexpr int32_t SensorInUse = 0x2;

    // manualTemperature, program: the owner's "manual" and "prog", read at
    // every conversion.
    TKroHwTempItem(const TKroOptionEntry* unitTable, const int32_t* manualTemperature, const int32_t* program);

    uint32_t ConvertValue(HKroHardware* channel, int32_t unit) override;
    uint32_t TemperatureC() override;

private:
    const int32_t* ManualTemperature;
    const int32_t* Program;
    uint32_t Celsius = 0;
};

// A 0/4-20 mA input (channel type 4, 0-20 mA inputs) scaled between the
// measured values "rmn" and "rmx" at the ends of the current range "cur".
class TKroHwCurrentIItem : public TKroHwMeasureItem {
public:
    // multiplier: the owner's factor of "rmn" and "rmx"; valueDecimals,
    // rangeDecimals: the owner's decimals of its value and of "rmn"/"rmx",
    // read at every conversion and report.
    TKroHwCurrentIItem(const char* name, const TKroOptionEntry* unitTable, int32_t multiplier,
        const uint8_t* valueDecimals, const uint8_t* rangeDecimals);

    uint32_t ConvertValue(HKroHardware* channel, int32_t unit) override;
    // The range text of "cur", then "rmn" and "rmx" with the range decimals.
    void Report(HKroStream* stream) override;

    int32_t RangeMin = 0;
    int32_t RangeMax = 200;
    int32_t Range = CurrentRange0_20;

protected:
    int32_t Multiplier;
    const uint8_t* ValueDecimals;
    const uint8_t* RangeDecimals;
};
