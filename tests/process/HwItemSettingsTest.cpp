/*
 * Checks which settings the hardware interface items save, how they load them again and what they
 * print in a report. The save and load tests compare whole records as text, first item by item and
 * then through a list holding three kinds at once, where a record finds its item by position. The
 * report tests derive from the same fixture and add a data root and a small language text, because
 * the report labels come from there. Settings are kept as scaled integers throughout and get their
 * decimals only in the report.
 */
#include "core/TKroInterface.h"
#include "hardware/HKroADC.h"
#include "hardware/HardwareAccess.h"
#include "process/TKroHwCurrentOutputItem.h"
#include "process/TKroHwDigitalItems.h"
#include "process/TKroHwMeasureItems.h"
#include "support/LineStream.h"
#include "support/RecordText.h"
#include "support/TestDataRoot.h"
#include "support/TestLanguage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// Stands in for the owner whose values the items read by address. The two decimal counts differ on
// purpose of the tests: mixing them up would shift the comma in a reported range.
class HwItemSettingsTest : public ::testing::Test {
protected:
    int32_t Manual = 25;
    int32_t ManualUnit = 0;
    int32_t Program = 3;
    uint8_t ValueDecimals = 2;
    uint8_t RangeDecimals = 1;
};

TEST_F(HwItemSettingsTest, EveryItemWritesItsKeysWithTheirDefaults)
{
    struct Case {
        std::unique_ptr<TKroHwInterfaceItem> Item;
        std::string Saved;
    };
    // Items without settings still write an empty fm record. In a list this keeps the later
    // records at their places, since every record has the same tag.
    Case cases[] = {
        { std::make_unique<TKroHwRelayItem>(), "<fm>\n</fm>\n" },
        { std::make_unique<TKroHwInputItem>(), "<fm>\n</fm>\n" },
        { std::make_unique<TKroHwTempItem>(nullptr, &Manual, &Program), "<fm>\n</fm>\n" },
        { std::make_unique<TKroHwCurrentOutputItem>(), "<fm>\n<cur>0</cur>\n</fm>\n" },
        { std::make_unique<TKroHwCmItem>(nullptr, &Manual, &ManualUnit),
            "<fm>\n<tds>75</tds>\n<constant>10</constant>\n<correct>100</correct>\n</fm>\n" },
        { std::make_unique<TKroHwCurrentIItem>("0-20mA", nullptr, 1, &ValueDecimals, &RangeDecimals),
            "<fm>\n<rmn>0</rmn>\n<rmx>200</rmx>\n<cur>0</cur>\n</fm>\n" },
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.Item->GetName());
        EXPECT_EQ(SavedText(*c.Item), c.Saved);
    }
}

// The items of a component's channel-kind list, as a conductivity has them.
struct ChannelKinds {
    // The order of the Append calls fixes the order of the records in the saved text, and so which
    // item a record is loaded into. Changing it would give the cell's record to another kind.
    ChannelKinds(int32_t* manual, int32_t* manualUnit, uint8_t* valueDecimals, uint8_t* rangeDecimals)
        : Cell(new TKroHwCmItem(nullptr, manual, manualUnit))
        , Input(new TKroHwCurrentIItem("0-20mA", nullptr, 1, valueDecimals, rangeDecimals))
        , Output(new TKroHwCurrentOutputItem)
    {
        List.Append(Cell);
        List.Append(Input);
        List.Append(Output);
    }
    TKroInterface List { "iflist", "fm" };
    // These give the tests typed access to the fields of the items in List.
    TKroHwCmItem* Cell;
    TKroHwCurrentIItem* Input;
    TKroHwCurrentOutputItem* Output;
};

TEST_F(HwItemSettingsTest, SettingsRoundTripThroughTheChannelKindList)
{
    // Every value set below differs from its default, so a key that is lost in saving or loading
    // shows up as the default in the checks at the end.
    ChannelKinds written(&Manual, &ManualUnit, &ValueDecimals, &RangeDecimals);
    written.Cell->Tds = 50;
    written.Cell->Constant = 1000;
    written.Cell->Correct = 1;
    written.Input->RangeMin = 40;
    written.Input->RangeMax = 4000;
    written.Input->Range = 1;
    written.Output->Range = 1;
    std::string saved = SavedText(written.List);
    EXPECT_EQ(saved,
        "<iflist>\n"
        "<fm>\n<tds>50</tds>\n<constant>1000</constant>\n<correct>1</correct>\n</fm>\n"
        "<fm>\n<rmn>40</rmn>\n<rmx>4000</rmx>\n<cur>1</cur>\n</fm>\n"
        "<fm>\n<cur>1</cur>\n</fm>\n"
        "</iflist>\n");

    // A second, fresh list makes sure that the values come from the text and not from the items
    // that wrote it.
    ChannelKinds read(&Manual, &ManualUnit, &ValueDecimals, &RangeDecimals);
    LoadFrom(read.List, saved);
    EXPECT_EQ(read.Cell->Tds, 50);
    EXPECT_EQ(read.Cell->Constant, 1000);
    EXPECT_EQ(read.Cell->Correct, 1);
    EXPECT_EQ(read.Input->RangeMin, 40);
    EXPECT_EQ(read.Input->RangeMax, 4000);
    EXPECT_EQ(read.Input->Range, 1);
    EXPECT_EQ(read.Output->Range, 1);
}

TEST_F(HwItemSettingsTest, MissingKeysKeepTheirDefaults)
{
    ChannelKinds read(&Manual, &ManualUnit, &ValueDecimals, &RangeDecimals);
    // The text leaves out keys in two ways: the first two records hold one key each, and the third
    // record is absent altogether. The current output therefore has to keep its range of 0 without
    // ever being loaded.
    LoadFrom(read.List, "<iflist>\n<fm>\n<constant>25</constant>\n</fm>\n<fm>\n<rmx>500</rmx>\n</fm>\n</iflist>\n");
    EXPECT_EQ(read.Cell->Tds, 75);
    EXPECT_EQ(read.Cell->Constant, 25);
    EXPECT_EQ(read.Cell->Correct, 100);
    EXPECT_EQ(read.Input->RangeMin, 0);
    EXPECT_EQ(read.Input->RangeMax, 500);
    EXPECT_EQ(read.Input->Range, 0);
    EXPECT_EQ(read.Output->Range, 0);
}

class HwItemReportTest : public HwItemSettingsTest {
protected:
    // Collects the report as separate lines, so a test can compare the number of lines as well as
    // their text.
    static Lines Report(TKroHwInterfaceItem& item)
    {
        LineStream stream;
        item.Report(&stream);
        return stream.Lines;
    }

    // Root has to stay declared before Texts: members are built in this order, and Texts takes
    // Root in its constructor.
    TestDataRoot Root;
    // The entries within a section carry no keys, so their order matters. Some of them, such as
    // the display and temperature labels, do not occur in the expected reports.
    TestLanguage Texts { Root,
        "[ID]\nQTX\n1000\n[]\n"
        "[DialogCmProperties]\nLCD Display\nUnity\nFactor\nCellconst.\nCorrection\nTemperature\nMan. temp.\n[]\n"
        "[DialogCurrentIProperties]\nCurrent range\nRange Min.\nRange Max.\nUnity\n[]\n" };
};

TEST_F(HwItemReportTest, CellReportsItsFactorOnlyAfterAConversionInTds)
{
    TKroHwCmItem item(nullptr, &Manual, &ManualUnit);
    // A new item has not converted in TDS yet, so the factor line is left out. The stored 10 and
    // 100 print with two decimals as 0,10 and 1,00.
    EXPECT_EQ(Report(item), (Lines { " Cellconst.         : 0,10", " Correction         : 1,00" }));

    SetModelCode(Model7800);
    ResetHardwareRegisters();
    HKroConductivity cell(1, 0, 1);
    // Called only for its side effect: the item remembers unit 1, TDS, as its last unit, and the
    // report goes by that. The converted value does not matter here.
    item.ConvertValue(&cell, 1);
    item.Constant = 1000;
    item.Correct = 5;
    EXPECT_EQ(Report(item),
        (Lines { " Factor             : 0,75", " Cellconst.         : 10,00", " Correction         : 0,05" }));
    // Converting in unit 0 takes the factor line away again; Tds itself keeps its value.
    item.ConvertValue(&cell, 0);
    EXPECT_EQ(Report(item).size(), 2u);
}

TEST_F(HwItemReportTest, CurrentInputReportsItsRangeWithTheOwnersRangeDecimals)
{
    struct Case {
        int32_t Range;
        int32_t RangeMin;
        int32_t RangeMax;
        uint8_t RangeDecimals;
        Lines Expected;
    };
    // The range decimals place the comma: 1234 with two decimals prints 12,34, and 5 is filled up
    // to 0,05. With no decimals, 7 prints without a comma.
    const Case cases[] = {
        { 0, 0, 200, 1,
            { " Current range      :  0 - 20 mA", " Range Min.         : 0,0", " Range Max.         : 20,0" } },
        { 1, 5, 1234, 2,
            { " Current range      :  4 - 20 mA", " Range Min.         : 0,05", " Range Max.         : 12,34" } },
        { 1, 7, 140, 0,
            { " Current range      :  4 - 20 mA", " Range Min.         : 7", " Range Max.         : 140" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Range);
        uint8_t rangeDecimals = c.RangeDecimals;
        // The item gets the address of the loop's own copy, not of the fixture's field, so each
        // case reports with its own decimals.
        TKroHwCurrentIItem item("0-20mA", nullptr, 1, &ValueDecimals, &rangeDecimals);
        item.Range = c.Range;
        item.RangeMin = c.RangeMin;
        item.RangeMax = c.RangeMax;
        EXPECT_EQ(Report(item), c.Expected);
    }
}

TEST_F(HwItemReportTest, CurrentOutputReportsItsRange)
{
    TKroHwCurrentOutputItem item;
    EXPECT_EQ(Report(item), (Lines { " Current range      :  0 - 20 mA" }));
    // The report reads the field each time, so a changed range shows without any further call.
    item.Range = 1;
    EXPECT_EQ(Report(item), (Lines { " Current range      :  4 - 20 mA" }));
}

TEST_F(HwItemReportTest, ItemsWithoutSettingsReportNothing)
{
    TKroHwRelayItem relay;
    TKroHwInputItem input;
    TKroHwTempItem sensor(nullptr, &Manual, &Program);
    // The list type is spelled out because the three pointers have different types, from which the
    // loop could not deduce a common one.
    for (TKroHwInterfaceItem* item : std::initializer_list<TKroHwInterfaceItem*> { &relay, &input, &sensor })
        EXPECT_TRUE(Report(*item).empty()) << item->GetName();
}

} // namespace
