/*
 * Checks what the hardware interface items answer about themselves and how the measuring items
 * average. The fixture places six groups of its own in the global Registry slots for the length of
 * a test, and the items are then asked for their name, tag, channel type, group and binding. The
 * averaging tests need no channel or registry: they feed AverageSample directly, so each sample is
 * exactly the number passed in. The last test compares the option table for the current range with
 * the text function for the same setting.
 */
#include "core/ObjectRegistry.h"
#include "gui/TKroRect.h"
#include "hardware/HKroGroup.h"
#include "hardware/HKroInputDigital.h"
#include "process/TKroHwCurrentOutputItem.h"
#include "process/TKroHwDigitalItems.h"
#include "process/TKroHwMeasureItems.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Channel groups of their own in the registry slots the items choose from.
class HwInterfaceItemTest : public ::testing::Test {
protected:
    // The groups are members, so they are already built when this body stores their addresses.
    HwInterfaceItemTest()
    {
        Registry.RegHwGroup1 = &DigitalIn;
        Registry.RegHwGroup2 = &Relays;
        Registry.RegHwGroup5 = &Conductivity;
        Registry.RegHwGroup6 = &Temperature;
        Registry.RegHwGroup8 = &CurrentOut;
        Registry.RegHwGroup9 = &CurrentIn;
    }
    ~HwInterfaceItemTest() override
    {
        // The destructor body runs before the members are destroyed, so no slot is left pointing
        // at a dead group. The slots become null; whatever stood in them before the test is not
        // put back.
        Registry.RegHwGroup1 = Registry.RegHwGroup2 = Registry.RegHwGroup5 = nullptr;
        Registry.RegHwGroup6 = Registry.RegHwGroup8 = Registry.RegHwGroup9 = nullptr;
    }

    HKroGroup DigitalIn { HwGroupDigitalIn };
    HKroGroup Relays { HwGroupRelays };
    HKroGroup Conductivity { HwGroupConductivity };
    HKroGroup Temperature { HwGroupTemperature };
    HKroGroup CurrentOut { HwGroupCurrentOut };
    HKroGroup CurrentIn { HwGroupCurrentIn };

    // The items take these by address, as they would their owner's settings. As fixture members
    // they outlive the items made in a test body.
    int32_t Manual = 25;
    int32_t ManualUnit = 0;
    int32_t Program = 3;
    uint8_t Decimals = 1;
};

TEST_F(HwInterfaceItemTest, EveryItemNamesItsChannelTypeAndGroup)
{
    struct Case {
        std::unique_ptr<TKroHwInterfaceItem> Item;
        const char* Name;
        uint8_t Type;
        HKroGroup* Group;
    };
    // The two current inputs differ only in their name. Both must still find the same type and
    // group, even with an empty name, so neither answer may be derived from the text.
    Case cases[] = {
        { std::make_unique<TKroHwRelayItem>(), "REL", HwTypeRelay, &Relays },
        { std::make_unique<TKroHwInputItem>(), "Input", HwTypeDigitalIn, &DigitalIn },
        { std::make_unique<TKroHwCurrentOutputItem>(), "0-20mA", HwTypeCurrentOut, &CurrentOut },
        { std::make_unique<TKroHwCmItem>(nullptr, &Manual, &ManualUnit), "Cap.", HwTypeConductivity,
            &Conductivity },
        { std::make_unique<TKroHwTempItem>(nullptr, &Manual, &Program), "PT1000", HwTypeTemperature,
            &Temperature },
        { std::make_unique<TKroHwCurrentIItem>("0-20mA", nullptr, 1, &Decimals, &Decimals), "0-20mA",
            HwTypeCurrentIn, &CurrentIn },
        { std::make_unique<TKroHwCurrentIItem>("", nullptr, 1, &Decimals, &Decimals), "", HwTypeCurrentIn,
            &CurrentIn },
    };
    // The reference is needed because a Case holds a unique_ptr and cannot be copied.
    for (Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_STREQ(c.Item->GetName(), c.Name);
        EXPECT_STREQ(c.Item->Tag(), "fm");
        EXPECT_EQ(c.Item->Index, c.Type);
        EXPECT_EQ(c.Item->GetChannelType(), c.Type);
        EXPECT_EQ(c.Item->GetChannelGroup(), c.Group);
    }
}

TEST_F(HwInterfaceItemTest, BaseAnswersUntilAKindSaysOtherwise)
{
    TKroHwRelayItem relay;
    TKroHwInputItem input;
    TKroHwCurrentOutputItem output;
    TKroHwInterfaceItem* items[] = { &relay, &input, &output };
    // One digital input serves all three items, even the relay and the current output: binding
    // stores the pointer without comparing its kind with GetChannelType.
    HKroInputDigital in3(3, nullptr, nullptr);
    for (TKroHwInterfaceItem* item : items) {
        SCOPED_TRACE(item->GetName());
        EXPECT_EQ(item->ConvertValue(&in3, 0), 0u);
        EXPECT_EQ(item->LevelPercent(), 0);
        EXPECT_EQ(item->LevelState(), 0);
        // Null is a regular answer for items without a page or panel of their own, so callers have
        // to expect it.
        EXPECT_EQ(item->CreatePropertiesPage(nullptr, "title", TKroRect(0, 0, 10, 10), 7), nullptr);
        EXPECT_EQ(item->CreatePanel(nullptr, nullptr), nullptr);
        EXPECT_EQ(item->GetPanel(), nullptr);
        item->ApplyCapabilities(nullptr);

        EXPECT_FALSE(item->IsBound());
        item->SetBoundChannel(&in3);
        EXPECT_TRUE(item->IsBound());
        EXPECT_EQ(item->GetBoundChannel(), &in3);
        // Binding null is the way to unbind; the item then looks as it did when new.
        item->SetBoundChannel(nullptr);
        EXPECT_FALSE(item->IsBound());
    }
}

TEST_F(HwInterfaceItemTest, OnlyTheCellIsACellItemAndOnlyTheSensorHasATemperature)
{
    // The entry with the key OptionTableEnd closes the table. The items keep the table's address,
    // so it is declared before them and outlives them.
    const TKroOptionEntry units[] = { { 0, 0, "uS", "uS" }, { 0, OptionTableEnd, "", "" } };
    TKroHwCmItem cell(units, &Manual, &ManualUnit);
    TKroHwTempItem sensor(units, &Manual, &Program);
    TKroHwCurrentIItem input("0-20mA", units, 1, &Decimals, &Decimals);
    TKroHwMeasureItem plain("---", 0, nullptr, units);
    EXPECT_EQ(cell.IsCellItem(), 1);
    EXPECT_EQ(sensor.IsCellItem(), 0);
    EXPECT_EQ(input.IsCellItem(), 0);
    EXPECT_EQ(plain.IsCellItem(), 0);
    // The cell compensates with a temperature but does not measure one, so it answers 0 like the
    // items that have none.
    EXPECT_EQ(cell.TemperatureC(), 0u);
    EXPECT_EQ(input.TemperatureC(), 0u);
    EXPECT_EQ(plain.TemperatureC(), 0u);
    EXPECT_EQ(plain.ConvertValue(nullptr, 0), 0u);
    // A measuring item keeps its owner's unit table itself.
    EXPECT_EQ(cell.GetUnitTable(), units);
    EXPECT_EQ(input.GetUnitTable(), units);
}

// The divisor is twelve from the first call on, not the number of samples taken so far: one sample
// of 1200 in an otherwise empty ring gives 1200 / 12 = 100.
TEST(HwMeasureItemAverageTest, TwelveSamplesFromAZeroRing)
{
    TKroHwMeasureItem item("x", 0, nullptr, nullptr);
    // The ring starts at 0: the first eleven answers rise towards the input.
    for (uint32_t n = 1; n <= 12; ++n)
        EXPECT_EQ(item.AverageSample(1200), 100 * n) << n;
    EXPECT_EQ(item.AverageSample(1200), 1200u);

    // The thirteenth sample replaces the first one.
    EXPECT_EQ(item.AverageSample(0), 1100u);
    // One zero is already in the ring, so eleven more push out the remaining 1200s. The call after
    // the loop must then give exactly 0, with no remainder left behind.
    for (int n = 0; n < 11; ++n)
        item.AverageSample(0);
    EXPECT_EQ(item.AverageSample(0), 0u);
}

TEST(HwMeasureItemAverageTest, NoSampleIsAnsweredAndNotStored)
{
    TKroHwMeasureItem item("x", 0, nullptr, nullptr);
    for (int n = 0; n < 12; ++n)
        item.AverageSample(600);
    // The marker is handed straight back so that the caller can recognise it, and the ring does
    // not move: the next 600 still averages to 600.
    EXPECT_EQ(item.AverageSample(TKroHwMeasureItem::NoSample), TKroHwMeasureItem::NoSample);
    EXPECT_EQ(item.AverageSample(600), 600u);
    // The mean is the unsigned integer quotient.
    EXPECT_EQ(item.AverageSample(611), 600u);
    // The ring now holds ten 600s, 611 and 612: 7223 / 12 is 601.9, cut to 601. One call earlier
    // it was 7211 / 12, cut to 600.
    EXPECT_EQ(item.AverageSample(612), 601u);
}

TEST(HwMeasureItemAverageTest, LargeSamplesDoNotWrapTheSum)
{
    TKroHwMeasureItem item("x", 0, nullptr, nullptr);
    uint32_t answer = 0;
    // Twelve of these samples add up to about 51.5 billion, so the sum needs more than 32 bits. A
    // wrapped sum would answer 357913939 instead.
    for (int n = 0; n < 12; ++n)
        answer = item.AverageSample(0xFFFFFFFE);
    EXPECT_EQ(answer, 0xFFFFFFFEu);
    // The ull suffixes keep the expected sum in 64 bits as well; only the quotient, 4116010323, is
    // narrowed back.
    EXPECT_EQ(item.AverageSample(0x80000000), uint32_t((11 * 0xFFFFFFFEull + 0x80000000ull) / 12));
}

TEST(CurrentRangeTableTest, ChoicesAndTexts)
{
    // The leading blank in Text2 belongs to the text and shows up in the reports.
    EXPECT_EQ(CurrentRangeTable[0].Key, 0u);
    EXPECT_STREQ(CurrentRangeTable[0].Text, "0-20mA");
    EXPECT_STREQ(CurrentRangeTable[0].Text2, " 0 - 20 mA");
    EXPECT_EQ(CurrentRangeTable[1].Key, 1u);
    EXPECT_STREQ(CurrentRangeTable[1].Text, "4-20mA");
    EXPECT_STREQ(CurrentRangeTable[1].Text2, " 4 - 20 mA");
    EXPECT_EQ(CurrentRangeTable[2].Key, OptionTableEnd);
    EXPECT_STREQ(CurrentRangeText(0), " 0 - 20 mA");
    EXPECT_STREQ(CurrentRangeText(1), " 4 - 20 mA");
    // Only 1 selects 4-20 mA, as in the conversions.
    EXPECT_STREQ(CurrentRangeText(2), " 0 - 20 mA");
    // A negative setting must not be used as an index into the table; it gets the 0-20 mA text
    // too.
    EXPECT_STREQ(CurrentRangeText(-1), " 0 - 20 mA");
}

} // namespace
