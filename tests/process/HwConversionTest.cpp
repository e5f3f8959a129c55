#include "core/TKroEvent.h"
#include "hardware/HKroADC.h"
#include "hardware/HKroDAC.h"
#include "hardware/HardwareAccess.h"
#include "process/TKroHwCurrentOutputItem.h"
#include "process/TKroHwMeasureItems.h"

#include <gtest/gtest.h>

namespace {

constexpr uint32_t CmRegister = 0;
constexpr uint32_t TmRegister = 1;
constexpr uint32_t MaRegister = 2;
constexpr int32_t Celsius = 0;
constexpr int32_t Fahrenheit = 1;
constexpr int32_t MicroSiemens = 0;
constexpr int32_t Tds = 1;

class HwConversionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetModelCode(Model7800);
        ResetHardwareRegisters();
    }

    // Puts a reading on the channel's register and lets the channel take it.
    void Read(HKroADC& channel, int32_t counts)
    {
        WriteAnalogInput(channel.GetRegister(), counts);
        TKroEvent event;
        channel.Update(event);
    }

    // The answer once the item's ring holds nothing but this reading.
    static uint32_t Settled(TKroHwMeasureItem& item, HKroHardware* channel, int32_t unit)
    {
        uint32_t answer = 0;
        for (int n = 0; n < TKroHwMeasureItem::RingSize; ++n)
            answer = item.ConvertValue(channel, unit);
        return answer;
    }

    // One sample per average, so that each conversion sees the register.
    HKroConductivity Cell { 1, CmRegister, 1 };
    HKroADC Sensor { HwTypeTemperature, 1, TmRegister, "TM", 1, EvTemperatureChanged, 100 };
    HKroADC Input { HwTypeCurrentIn, 1, MaRegister, "IN-mA", 1, EvCurrentInChanged, 100 };
};

// A temperature measurement that answers a fixed compensation temperature.
struct FixedTemperature : TKroCompensationSource {
    explicit FixedTemperature(uint32_t t)
        : T(t)
    {
    }
    uint32_t GetCompensationTemperature() override { return T; }
    uint32_t T;
};

TEST_F(HwConversionTest, CellValueFromReadingRangeAndSettings)
{
    struct Case {
        int32_t Counts;
        uint8_t HighRange;
        int32_t Correct;
        int32_t Constant;
        int32_t ManualC;
        int32_t Unit;
        uint32_t Expected;
    };
    const Case cases[] = {
        // 500 x 100 x 10 / 10 x 100 / 500 at 25 C in the high range.
        { 500, 1, 100, 10, 25, MicroSiemens, 10000 },
        { 500, 0, 100, 10, 25, MicroSiemens, 1000 },
        { 100, 1, 100, 10, 25, MicroSiemens, 1111 },
        { 4, 1, 100, 10, 25, MicroSiemens, 40 },
        { 999, 1, 100, 10, 25, MicroSiemens, 9990000 },
        { 999, 0, 100, 10, 25, MicroSiemens, 999000 },
        { 800, 1, 200, 10, 25, MicroSiemens, 80000 },
        { 500, 1, 100, 20, 25, MicroSiemens, 20000 },
        // Below 4 counts the cell reads nothing; from 1000 on it is over its range.
        { 3, 1, 100, 10, 25, MicroSiemens, 0 },
        { 0, 1, 100, 10, 25, MicroSiemens, 0 },
        { 1000, 1, 100, 10, 25, MicroSiemens, CellOverRange },
        { 4095, 1, 100, 10, 25, MicroSiemens, CellOverRange },
        // The product passes 32 bits at 0 C (factor 200): 9000000, not 410065.
        { 900, 0, 500, 1000, 0, MicroSiemens, 9000000 },
        // Far above the range the answer stays at the over-range value.
        { 999, 1, 500, 1000, 0, MicroSiemens, CellOverRange },
        // TDS with the default factor 0.75: 10000 / 10 x 75 / 1000.
        { 500, 1, 100, 10, 25, Tds, 75 },
        { 999, 1, 100, 10, 25, Tds, 74925 },
        { 3, 1, 100, 10, 25, Tds, 0 },
        { 1000, 1, 100, 10, 25, Tds, CellOverRange },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Counts << " counts, range " << int(c.HighRange) << ", unit " << c.Unit);
        int32_t manual = c.ManualC;
        int32_t manualUnit = Celsius;
        TKroHwCmItem item(nullptr, &manual, &manualUnit);
        item.Correct = c.Correct;
        item.Constant = c.Constant;
        Read(Cell, c.Counts);
        WriteConductivityRange(1, c.HighRange);
        EXPECT_EQ(Settled(item, &Cell, c.Unit), c.Expected);
        EXPECT_EQ(item.GetLastUnit(), c.Unit);
    }
}

TEST_F(HwConversionTest, CellAverageRisesFromItsEmptyRing)
{
    int32_t manual = 25;
    int32_t manualUnit = Celsius;
    TKroHwCmItem item(nullptr, &manual, &manualUnit);
    Read(Cell, 500);
    WriteConductivityRange(1, 1);
    for (uint32_t n = 1; n <= 12; ++n)
        EXPECT_EQ(item.ConvertValue(&Cell, MicroSiemens), 10000 * n / 12) << n;
    EXPECT_EQ(item.ConvertValue(&Cell, MicroSiemens), 10000u);
}

TEST_F(HwConversionTest, EmptyAndFullCellLeaveTheAverageAlone)
{
    int32_t manual = 25;
    int32_t manualUnit = Celsius;
    TKroHwCmItem item(nullptr, &manual, &manualUnit);
    WriteConductivityRange(1, 1);
    Read(Cell, 500);
    EXPECT_EQ(Settled(item, &Cell, MicroSiemens), 10000u);
    for (int32_t counts : { 2, 1000, 3, 2000 }) {
        Read(Cell, counts);
        item.ConvertValue(&Cell, MicroSiemens);
    }
    Read(Cell, 500);
    WriteConductivityRange(1, 1);
    EXPECT_EQ(item.ConvertValue(&Cell, MicroSiemens), 10000u);
}

TEST_F(HwConversionTest, CellWithoutChannelReadsNothing)
{
    int32_t manual = 25;
    int32_t manualUnit = Celsius;
    TKroHwCmItem item(nullptr, &manual, &manualUnit);
    EXPECT_EQ(item.ConvertValue(nullptr, MicroSiemens), 0u);
    // A channel of another kind is no cell.
    Read(Input, 500);
    EXPECT_EQ(item.ConvertValue(&Input, MicroSiemens), 0u);
}

TEST_F(HwConversionTest, CellCompensatesWithTheTemperatureTable)
{
    // At 500 counts with the defaults the value is 100 x the table's factor.
    struct Case {
        int32_t Manual;
        int32_t ManualUnit;
        uint32_t Factor;
    };
    const Case cases[] = {
        { 0, Celsius, 200 },
        { 1, Celsius, 186 },
        { 9, Celsius, 147 },
        { 10, Celsius, 143 },
        { 24, Celsius, 102 },
        { 25, Celsius, 100 },
        { 26, Celsius, 98 },
        { 45, Celsius, 69 },
        { 46, Celsius, 69 },
        { 55, Celsius, 64 },
        { 56, Celsius, 63 },
        { 62, Celsius, 61 },
        { 63, Celsius, 60 },
        { 69, Celsius, 60 },
        { 70, Celsius, 59 },
        { 79, Celsius, 59 },
        { 80, Celsius, 58 },
        { 99, Celsius, 58 },
        { 100, Celsius, 57 },
        { 110, Celsius, 57 },
        // Above the table's end the factor at 110 C holds.
        { 111, Celsius, 57 },
        { 250, Celsius, 57 },
        // Fahrenheit: below 32 F is 0 C, else (F - 32) x 5 / 9.
        { 31, Fahrenheit, 200 },
        { 32, Fahrenheit, 200 },
        { 77, Fahrenheit, 100 },
        { 78, Fahrenheit, 100 },
        { 79, Fahrenheit, 98 },
        { 212, Fahrenheit, 57 },
        { 250, Fahrenheit, 57 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Manual << (c.ManualUnit == Celsius ? " C" : " F"));
        int32_t manual = c.Manual;
        int32_t manualUnit = c.ManualUnit;
        TKroHwCmItem item(nullptr, &manual, &manualUnit);
        Read(Cell, 500);
        WriteConductivityRange(1, 1);
        EXPECT_EQ(Settled(item, &Cell, MicroSiemens), 100 * c.Factor);
    }
}

TEST_F(HwConversionTest, LinkedTemperatureReplacesTheManualOne)
{
    int32_t manual = 25;
    int32_t manualUnit = Celsius;
    TKroHwCmItem item(nullptr, &manual, &manualUnit);
    FixedTemperature linked(45);
    item.SetLinkedTemperature(&linked);
    EXPECT_EQ(item.GetLinkedTemperature(), &linked);
    Read(Cell, 500);
    WriteConductivityRange(1, 1);
    EXPECT_EQ(Settled(item, &Cell, MicroSiemens), 6900u);
    linked.T = 400;
    EXPECT_EQ(Settled(item, &Cell, MicroSiemens), 5700u);
    item.SetLinkedTemperature(nullptr);
    EXPECT_EQ(Settled(item, &Cell, MicroSiemens), 10000u);
}

TEST_F(HwConversionTest, TdsFactorOfZeroIsOverRange)
{
    int32_t manual = 25;
    int32_t manualUnit = Celsius;
    TKroHwCmItem item(nullptr, &manual, &manualUnit);
    item.Tds = 0;
    Read(Cell, 500);
    WriteConductivityRange(1, 1);
    EXPECT_EQ(Settled(item, &Cell, Tds), CellOverRange);
    item.Tds = 100;
    EXPECT_EQ(Settled(item, &Cell, Tds), 100u);
}

TEST_F(HwConversionTest, SensorTemperatureFromTheTable)
{
    struct Case {
        int32_t Counts;
        int32_t Program;
        int32_t Manual;
        int32_t Unit;
        uint32_t Expected;
        uint32_t ExpectedC;
    };
    const Case cases[] = {
        { 0, 3, 25, Celsius, 1, 1 },
        { 19, 3, 25, Celsius, 1, 1 },
        { 20, 3, 25, Celsius, 2, 2 },
        { 100, 3, 25, Celsius, 10, 10 },
        { 256, 3, 25, Celsius, 25, 25 },
        { 600, 3, 25, Celsius, 58, 58 },
        { 1008, 3, 25, Celsius, 99, 99 },
        // 1011 counts still read entry 252 (99 C); from 1012 on the sensor is open.
        { 1011, 3, 25, Celsius, 99, 99 },
        { 1012, 3, 25, Celsius, 25, 25 },
        { 4095, 3, 40, Celsius, 40, 40 },
        // Fahrenheit: t x 9 / 5 + 32; the temperature in C is taken back from it.
        { 0, 3, 25, Fahrenheit, 33, 0 },
        { 256, 3, 25, Fahrenheit, 77, 25 },
        { 1011, 3, 25, Fahrenheit, 210, 98 },
        { 1012, 3, 77, Fahrenheit, 77, 25 },
        { 1012, 3, 20, Fahrenheit, 20, 0 },
        // Without bit 1 of "prog" the sensor is not in use.
        { 256, 1, 30, Celsius, 30, 30 },
        { 256, 0, 30, Celsius, 30, 30 },
        { 256, 2, 30, Celsius, 25, 25 },
        { 256, 1, 86, Fahrenheit, 86, 30 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Counts << " counts, prog " << c.Program << ", unit " << c.Unit);
        int32_t manual = c.Manual;
        int32_t program = c.Program;
        TKroHwTempItem item(nullptr, &manual, &program);
        EXPECT_EQ(item.TemperatureC(), 0u);
        Read(Sensor, c.Counts);
        EXPECT_EQ(Settled(item, &Sensor, c.Unit), c.Expected);
        EXPECT_EQ(item.TemperatureC(), c.ExpectedC);
        EXPECT_EQ(item.GetLastUnit(), c.Unit);
    }
}

TEST_F(HwConversionTest, OpenSensorLeavesTheAverageAlone)
{
    int32_t manual = 70;
    int32_t program = 3;
    TKroHwTempItem item(nullptr, &manual, &program);
    Read(Sensor, 256);
    EXPECT_EQ(Settled(item, &Sensor, Celsius), 25u);
    Read(Sensor, 3000);
    EXPECT_EQ(Settled(item, &Sensor, Celsius), 70u);
    Read(Sensor, 256);
    EXPECT_EQ(item.ConvertValue(&Sensor, Celsius), 25u);
    // Readings taken while the sensor is not in use still go into the average.
    program = 1;
    Read(Sensor, 1000);
    EXPECT_EQ(item.ConvertValue(&Sensor, Celsius), 70u);
    program = 3;
    Read(Sensor, 256);
    EXPECT_EQ(item.ConvertValue(&Sensor, Celsius), (11 * 25 + 98) / 12u);
}

TEST_F(HwConversionTest, SensorWithoutChannelReadsTheFirstEntry)
{
    int32_t manual = 25;
    int32_t program = 3;
    TKroHwTempItem item(nullptr, &manual, &program);
    EXPECT_EQ(Settled(item, nullptr, Celsius), 1u);
}

TEST_F(HwConversionTest, CurrentInputScalesBetweenItsRangeEnds)
{
    struct Case {
        int32_t Counts;
        int32_t Range;
        int32_t RangeMin;
        int32_t RangeMax;
        int32_t Multiplier;
        uint8_t ValueDecimals;
        uint8_t RangeDecimals;
        uint32_t Expected;
    };
    const Case cases[] = {
        // 0-20 mA from 0 counts to 3860.
        { 0, 0, 0, 200, 1, 1, 1, 0 },
        { 1930, 0, 0, 200, 1, 1, 1, 100 },
        { 3860, 0, 0, 200, 1, 1, 1, 200 },
        { 0, 0, 50, 150, 1, 1, 1, 50 },
        { 3860, 0, 50, 150, 1, 1, 1, 150 },
        // 4-20 mA: at 780 counts and below "rmn" x m; at 3860 "rmx" x m.
        { 0, 1, 20, 120, 1, 1, 1, 20 },
        { 780, 1, 20, 120, 1, 1, 1, 20 },
        { 3860, 1, 20, 120, 1, 1, 1, 120 },
        { 700, 1, 0, 200, 10, 1, 1, 0 },
        { 780, 1, 0, 200, 10, 1, 1, 0 },
        { 781, 1, 0, 200, 10, 1, 1, 0 },
        { 2320, 1, 0, 200, 10, 1, 1, 1000 },
        // The knees of the straightening at 2850 and 3500 counts.
        { 2850, 1, 0, 200, 10, 1, 1, 1344 },
        { 2851, 1, 0, 200, 10, 1, 1, 1344 },
        { 3000, 1, 0, 200, 10, 1, 1, 1438 },
        { 3500, 1, 0, 200, 10, 1, 1, 1753 },
        { 3501, 1, 0, 200, 10, 1, 1, 1755 },
        { 3860, 1, 0, 200, 10, 1, 1, 2000 },
        { 3869, 1, 0, 200, 10, 1, 1, 2005 },
        // From 3870 counts on every reading is that of 3870, a little above "rmx".
        { 3870, 1, 0, 200, 10, 1, 1, 2006 },
        { 4095, 1, 0, 200, 10, 1, 1, 2006 },
        // "rmx" not above "rmn": no span, always "rmn".
        { 1930, 0, 150, 50, 1, 1, 1, 150 },
        { 3860, 0, 100, 100, 1, 1, 1, 100 },
        // Each value decimal beyond the range decimals multiplies by 10.
        { 3860, 0, 0, 200, 1, 2, 1, 2000 },
        { 3860, 0, 0, 200, 1, 3, 1, 20000 },
        { 3860, 0, 0, 200, 1, 0, 1, 200 },
        // The span passes 32 bits: 100000 x 10 x 10 x 10 x 3860.
        { 3860, 0, 0, 100000, 10, 2, 1, 10000000 },
        { 1930, 0, 0, 100000, 10, 2, 1, 5000000 },
        // A range in another value than 1 works as 0-20 mA.
        { 1930, 2, 0, 200, 1, 1, 1, 100 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Counts << " counts, cur " << c.Range << ", " << c.RangeMin << "-"
                                        << c.RangeMax << " x " << c.Multiplier);
        uint8_t valueDecimals = c.ValueDecimals;
        uint8_t rangeDecimals = c.RangeDecimals;
        TKroHwCurrentIItem item("0-20mA", nullptr, c.Multiplier, &valueDecimals, &rangeDecimals);
        item.Range = c.Range;
        item.RangeMin = c.RangeMin;
        item.RangeMax = c.RangeMax;
        Read(Input, c.Counts);
        EXPECT_EQ(Settled(item, &Input, 3), c.Expected);
        EXPECT_EQ(item.GetLastUnit(), 3);
    }
}

TEST_F(HwConversionTest, CurrentInputAveragesAndFollowsTheOwnersDecimals)
{
    uint8_t valueDecimals = 1;
    uint8_t rangeDecimals = 1;
    TKroHwCurrentIItem item("0-20mA", nullptr, 1, &valueDecimals, &rangeDecimals);
    Read(Input, 3860);
    EXPECT_EQ(item.ConvertValue(&Input, 0), 200 / 12u);
    EXPECT_EQ(Settled(item, &Input, 0), 200u);
    // The owner's unit change to two value decimals takes effect at once.
    valueDecimals = 2;
    EXPECT_EQ(item.ConvertValue(&Input, 0), (11 * 200 + 2000) / 12u);
    // Without a channel the reading is 0 counts.
    valueDecimals = 1;
    TKroHwCurrentIItem unbound("", nullptr, 1, &valueDecimals, &rangeDecimals);
    unbound.RangeMin = 5;
    EXPECT_EQ(Settled(unbound, nullptr, 0), 5u);
}

TEST_F(HwConversionTest, CurrentOutputScalesAValueBetweenMinimumAndMaximum)
{
    struct Case {
        int32_t Range;
        int32_t Value;
        int32_t Minimum;
        int32_t Maximum;
        int32_t Expected;
    };
    const Case cases[] = {
        { 1, 50, 0, 100, 1200 },
        { 1, 0, 0, 100, 400 },
        { 1, -5, 0, 100, 400 },
        { 1, 100, 0, 100, 2000 },
        { 1, 150, 0, 100, 2000 },
        { 1, 1, 0, 100, 416 },
        { 0, 25, 0, 100, 500 },
        { 0, -1, 0, 100, 0 },
        { 0, 0, 0, 100, 0 },
        { 0, 99, 0, 100, 1980 },
        { 0, 0, -100, 100, 1000 },
        // An empty range: the value is at or below the minimum, or at or above the maximum.
        { 1, 10, 10, 10, 400 },
        { 1, 11, 10, 10, 2000 },
        // A measurement with 2 decimals between 0 and 1000.
        { 0, 50000, 0, 100000, 1000 },
        // The product passes 32 bits.
        { 0, 50000000, 0, 100000000, 1000 },
        { 1, 2000000000, -2000000000, 2100000000, 1960 },
        // Only 1 selects 4-20 mA.
        { 3, 0, 0, 100, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "cur " << c.Range << ", " << c.Value << " in " << c.Minimum << ".."
                                        << c.Maximum);
        HKroOutput0_20mA channel(1);
        TKroHwCurrentOutputItem item;
        item.Range = c.Range;
        item.SetBoundChannel(&channel);
        item.WriteValue(c.Value, c.Minimum, c.Maximum);
        EXPECT_EQ(channel.GetValue(), c.Expected);
    }
}

TEST_F(HwConversionTest, CurrentOutputWritesNothingUnboundOrInTest)
{
    HKroOutput0_20mA channel(1);
    channel.SetValue(700);
    TKroHwCurrentOutputItem item;
    item.WriteValue(50, 0, 100);
    EXPECT_EQ(channel.GetValue(), 700);
    item.SetBoundChannel(&channel);
    channel.EnterTest();
    item.WriteValue(50, 0, 100);
    EXPECT_EQ(channel.GetValue(), 0);
    channel.LeaveTest();
    item.WriteValue(50, 0, 100);
    EXPECT_EQ(channel.GetValue(), 1000);
}

} // namespace
