/*
 * Turns the readings of a conductivity cell, a PT1000 sensor and a 0/4-20 mA input into component
 * values. Each ConvertValue notes the unit, casts the channel to the class it needs, with a
 * reading of 0 if that fails, scales in integer arithmetic and smooths through the item's ring.
 * The cell also needs a temperature, from a linked source or the owner's manual setting. The
 * owner's settings are read through kept pointers, which must stay valid as long as the item
 * converts or reports.
 */
#include "TKroHwMeasureItems.h"

#include "core/LanguageTexts.h"
#include "core/ObjectRegistry.h"
#include "core/ReportLines.h"
#include "core/TKroStreamableLeaves.h"
#include "core/TextUtilities.h"
#include "hardware/HKroADC.h"

#include <algorithm>

namespace {

// Factor of the conductivity at T degrees C to its value at 25 C, in percent,
// for T = 0 to 110.
constexpr uint8_t Compensation[] = {
    200, 186, 180, 175, 170, 164, 160, 155, 151, 147,
    143, 139, 135, 132, 129, 125, 122, 120, 117, 114,
    112, 110, 107, 104, 102, 100, 98, 96, 94, 92,
    90, 89, 87, 85, 84, 82, 81, 79, 78, 77,
    75, 74, 73, 72, 71, 69, 69, 68, 67, 66,
    65, 65, 64, 64, 64, 64, 63, 62, 62, 61,
    61, 61, 61, 60, 60, 60, 60, 60, 60, 60,
    59, 59, 59, 59, 59, 59, 59, 59, 59, 59,
    58, 58, 58, 58, 58, 58, 58, 58, 58, 58,
    58, 58, 58, 58, 58, 58, 58, 58, 58, 58,
    57, 57, 57, 57, 57, 57, 57, 57, 57, 57, 57,
};
// Highest index of the table. Temperatures above 110 C are compensated with the last entry, 57
// percent.
constexpr uint32_t CompensationTop = sizeof Compensation - 1;
static_assert(CompensationTop == 110);

// Degrees C of a PT1000 sensor, one entry per 4 converter counts.
constexpr uint8_t Pt1000Celsius[] = {
    1, 1, 1, 1, 1, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 6,
    6, 7, 7, 7, 8, 8, 8, 9, 9, 10, 10, 10, 11, 11, 11, 12,
    12, 13, 13, 13, 14, 14, 15, 15, 15, 16, 16, 17, 17, 17, 18, 18,
    18, 19, 19, 20, 20, 20, 21, 21, 22, 22, 22, 23, 23, 24, 24, 24,
    25, 25, 26, 26, 26, 27, 27, 27, 28, 28, 29, 29, 29, 30, 30, 30,
    31, 31, 32, 32, 33, 33, 33, 34, 34, 34, 35, 35, 36, 36, 36, 37,
    37, 37, 38, 38, 39, 39, 40, 40, 40, 41, 41, 42, 42, 42, 43, 43,
    43, 44, 44, 45, 45, 45, 46, 46, 47, 47, 47, 48, 48, 49, 49, 49,
    50, 50, 50, 51, 51, 52, 52, 53, 53, 53, 54, 54, 54, 55, 55, 56,
    56, 56, 57, 57, 57, 58, 58, 59, 59, 60, 60, 60, 61, 61, 62, 62,
    62, 63, 63, 63, 64, 64, 65, 65, 66, 66, 66, 67, 67, 67, 68, 68,
    69, 69, 69, 70, 70, 70, 71, 71, 72, 72, 73, 73, 73, 74, 74, 74,
    75, 75, 76, 76, 77, 77, 77, 78, 78, 78, 79, 79, 80, 80, 80, 81,
    81, 82, 82, 83, 83, 83, 84, 84, 84, 85, 85, 86, 86, 86, 87, 87,
    88, 88, 88, 89, 89, 90, 90, 90, 91, 91, 91, 92, 92, 93, 93, 94,
    94, 94, 95, 95, 95, 96, 96, 97, 97, 97, 98, 98, 99,
};
// An index from this count on means an open sensor; 253 entries of 4 counts cover the readings 0
// to 1011.
constexpr uint32_t Pt1000Entries = sizeof Pt1000Celsius;
static_assert(Pt1000Entries == 253);

// The cell reads nothing below 4 counts and is at the top of its range at
// 1000.
constexpr uint32_t CellEmpty = 4;
// Readings from here on must stay out of the cell's division, whose divisor is CellFull less the
// reading.
constexpr uint32_t CellFull = 1000;

// Counts of a 0/4-20 mA input: 4 mA, 20 mA, and the highest reading taken.
constexpr uint32_t InputZero4mA = 780;
constexpr uint32_t InputFullScale = 3860;
constexpr uint32_t InputTop = 3870;

constexpr int32_t UnitAlternative = 1; // ppm for a cell, F for a sensor

// Values wider than a sample are kept at the largest one.
uint32_t Sample(uint64_t value)
{
    // NoSample itself must not come out of here, because AverageSample would hand it back without
    // averaging.
    return uint32_t(std::min<uint64_t>(value, TKroHwMeasureItem::NoSample - 1));
}

// The test keeps the unsigned subtraction from wrapping below 32 F; 77 F gives 45 * 5 / 9 = 25 C.
uint32_t CelsiusOfFahrenheit(uint32_t t) { return t < 32 ? 0 : (t - 32) * 5 / 9; }

void WriteDecimalLine(HKroStream* stream, const char* label, int32_t value, int decimals)
{
    char text[16] = "";
    AppendDecimal(text, uint32_t(value), decimals);
    WriteReportLine(stream, label, text);
}

} // namespace

TKroHwCmItem::TKroHwCmItem(const TKroOptionEntry* unitTable, const int32_t* manualTemperature,
    const int32_t* manualUnit)
    : TKroHwMeasureItem("Cap.", HwTypeConductivity, Registry.RegHwGroup5, unitTable)
    , ManualTemperature(manualTemperature)
    , ManualUnit(manualUnit)
{
    Append(new TKroStreamableInt("tds", &Tds));
    Append(new TKroStreamableInt("constant", &Constant));
    Append(new TKroStreamableInt("correct", &Correct));
}

uint32_t TKroHwCmItem::CompensationTemperature()
{
    if (LinkedTemperature)
        return LinkedTemperature->GetCompensationTemperature();
    // The manual temperature goes by the owner's own temperature unit, not by the unit given to
    // ConvertValue, which here chooses between conductivity and ppm.
    uint32_t t = uint32_t(*ManualTemperature);
    return *ManualUnit == UnitAlternative ? CelsiusOfFahrenheit(t) : t;
}

uint32_t TKroHwCmItem::ConvertValue(HKroHardware* channel, int32_t unit)
{
    LastUnit = unit;
    uint32_t raw = 0;
    uint32_t rangeFactor = 1;
    if (auto* cell = dynamic_cast<HKroConductivity*>(channel)) {
        raw = uint32_t(cell->Average());
        rangeFactor = uint32_t(cell->RangeFactor());
    }
    // An empty cell and a full one leave the average as it is.
    if (raw < CellEmpty)
        return 0;
    if (raw >= CellFull)
        return CellOverRange;

    // With the default settings, a range factor of 1 and 25 C, a reading of 500 gives 500 * 100 *
    // 10 / 10 = 50000, then 5000000 after the 100 percent of the table. Divided by the remaining
    // 500 counts this is 10000, or 100.00 uS.
    uint64_t k = uint64_t(raw) * uint32_t(Correct) * uint32_t(Constant) / 10;
    k *= Compensation[std::min(CompensationTemperature(), CompensationTop)];
    // Only readings of 4 to 999 get here, so the count difference is at least 1. Averaging comes
    // before the ppm step, so the ring holds conductivity in both units and a change of unit does
    // not mix scales.
    uint64_t v = AverageSample(Sample(k / ((CellFull - raw) * rangeFactor)));
    if (unit == UnitAlternative) {
        uint64_t tds = uint32_t(Tds);
        if (v / 10 >= tds * 4294967)
            return CellOverRange;
        // A conductivity of 10000 becomes 1000 * 75 / 1000 = 75 ppm with the default factor.
        v = v / 10 * tds / 1000;
    }
    return uint32_t(std::min<uint64_t>(v, CellOverRange));
}

int TKroHwCmItem::IsCellItem() { return 1; }

void TKroHwCmItem::Report(HKroStream* stream)
{
    FTextGroup* section = LanguageSection("[DialogCmProperties]");
    if (LastUnit == UnitAlternative)
        WriteDecimalLine(stream, SectionLine(section, 2), Tds, 2);
    WriteDecimalLine(stream, SectionLine(section, 3), Constant, 2);
    WriteDecimalLine(stream, SectionLine(section, 4), Correct, 2);
}

TKroHwTempItem::TKroHwTempItem(const TKroOptionEntry* unitTable, const int32_t* manualTemperature,
    const int32_t* program)
    : TKroHwMeasureItem("PT1000", HwTypeTemperature, Registry.RegHwGroup6, unitTable)
    , ManualTemperature(manualTemperature)
    , Program(program)
{
}

uint32_t TKroHwTempItem::ConvertValue(HKroHardware* channel, int32_t unit)
{
    LastUnit = unit;
    auto* sensor = dynamic_cast<HKroADC*>(channel);
    // A reading of 256 gives index 64, for which the table holds 25 C.
    uint32_t index = (sensor ? uint32_t(sensor->Average()) : 0) / 4;
    uint32_t t = 0;
    // An open sensor reads past the table and leaves the average as it is.
    bool open = index >= Pt1000Entries;
    if (!open) {
        // The ring holds degrees C whatever the unit. It is also fed while the owner does not use
        // the sensor, so the average is current when the sensor is put to use.
        t = std::min<uint32_t>(AverageSample(Pt1000Celsius[index]), 100);
        if (unit == UnitAlternative)
            t = t * 9 / 5 + 32;
    }
    // The manual temperature is answered as it stands and must therefore already be in the
    // requested unit.
    if (open || !(*Program & SensorInUse))
        t = uint32_t(*ManualTemperature);
    // Derived from the answer, so TemperatureC() follows the manual temperature too. Whole-degree
    // truncation can cost one degree: 26 C is answered as 78 F and kept as 25 C.
    Celsius = unit == UnitAlternative ? CelsiusOfFahrenheit(t) : t;
    return t;
}

uint32_t TKroHwTempItem::TemperatureC() { return Celsius; }

TKroHwCurrentIItem::TKroHwCurrentIItem(const char* name, const TKroOptionEntry* unitTable, int32_t multiplier,
    const uint8_t* valueDecimals, const uint8_t* rangeDecimals)
    : TKroHwMeasureItem(name, HwTypeCurrentIn, Registry.RegHwGroup9, unitTable)
    , Multiplier(multiplier)
    , ValueDecimals(valueDecimals)
    , RangeDecimals(rangeDecimals)
{
    Append(new TKroStreamableInt("rmn", &RangeMin));
    Append(new TKroStreamableInt("rmx", &RangeMax));
    Append(new TKroStreamableInt("cur", &Range));
}

uint32_t TKroHwCurrentIItem::ConvertValue(HKroHardware* channel, int32_t unit)
{
    LastUnit = unit;
    auto* input = dynamic_cast<HKroADC*>(channel);
    uint32_t raw = input ? uint32_t(input->Average()) : 0;

    uint64_t m = uint32_t(Multiplier);
    uint32_t rangeMin = uint32_t(RangeMin);
    uint32_t rangeMax = uint32_t(RangeMax);
    // Both range values carry an extra factor of 10 through the division, which v / 10 takes out
    // again at the end.
    uint64_t low = rangeMin * m * 10;
    // A maximum that is not above the minimum gives no span, and the input then stays at the
    // scaled "rmn".
    uint64_t span = rangeMax > rangeMin ? (rangeMax - rangeMin) * m * 10 : 0;
    // Raises the range values to the decimals of the answer: with 1 range decimal and 2 value
    // decimals both grow tenfold once.
    for (int d = *RangeDecimals; d < *ValueDecimals; ++d) {
        low *= 10;
        span *= 10;
    }

    // The input stage bends above 2850 counts; straighten it.
    raw = std::min(raw, InputTop);
    // The correction grows from 0 at 2850 to 20 counts at 3500 and shrinks to 0 again at 3870:
    // 3500 becomes 3480, and 3685 becomes 3676. The cap at InputTop has to come first, as the
    // difference is unsigned.
    if (raw > 3500)
        raw -= (InputTop - raw) * 18 / 370;
    else if (raw > 2850)
        raw -= (raw - 2850) * 20 / 650;

    uint32_t zero = Range == CurrentRange4_20 ? InputZero4mA : 0;
    // On 4-20 mA with "rmn" 0, "rmx" 200, multiplier 1 and equal decimals the span is 2000, so
    // 2320 counts give 1540 * 2000 / 3080 = 1000 and a sample of 100. Readings at or below the
    // zero point take the low end, which also keeps the difference from wrapping.
    uint64_t v = raw > zero ? low + (raw - zero) * span / (InputFullScale - zero) : low;
    return AverageSample(Sample(v / 10));
}

void TKroHwCurrentIItem::Report(HKroStream* stream)
{
    FTextGroup* section = LanguageSection("[DialogCurrentIProperties]");
    WriteReportLine(stream, SectionLine(section, 0), CurrentRangeText(Range));
    WriteDecimalLine(stream, SectionLine(section, 1), RangeMin, *RangeDecimals);
    WriteDecimalLine(stream, SectionLine(section, 2), RangeMax, *RangeDecimals);
}
