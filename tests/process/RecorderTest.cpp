/*
 * Checks the conversion of a measurement to an output current and the recorder that shows several
 * measurements in turn on one output. SetOutput maps a value between a minimum and a maximum to
 * the range of the bound channel, and the tests read the channel back in 1/100 mA. The recorder
 * keeps one item per measurement, which takes its range and choice from the "r" line in the same
 * position. Elements are added and loaded first, then Start links them, and Tick or Second lets
 * time pass.
 */
#include "MeasurementFixture.h"
#include "process/TKroConductivity.h"
#include "process/TKroCurrentOutput.h"
#include "process/TKroFlow.h"
#include "process/TKroHwCurrentOutputItem.h"
#include "process/TKroRecorder.h"
#include "process/TKroReference.h"
#include "support/RecordText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

const std::string Rule(53, '=');

std::string Report(TKroElement& element)
{
    TextStream stream;
    element.WriteReport(&stream);
    return stream.Text;
}

// The "hwif" group of a current output on OUT-mA(number) with the range
// "cur".
std::string OutputOn(int number, int range)
{
    // Range 0 is 0 - 20 mA and 1 is 4 - 20 mA. A number without a channel leaves the element
    // unbound, which some tests use on purpose.
    return "<hwif>\n<hwn>" + std::to_string(number) + "</hwn>\n<hwt>2</hwt>\n<iflist>\n<fm>\n<cur>"
        + std::to_string(range) + "</cur>\n</fm>\n</iflist>\n</hwif>\n";
}

// A recorder item's "r" line: maximum, minimum, state and reference code in
// their columns.
std::string Item(int maximum, int minimum, int state, int reference = 30)
{
    // The state is written in hexadecimal, so 0x7F becomes 7F. Even the longest int values make 52
    // characters, so the text fits the 64 bytes.
    char text[64];
    std::snprintf(text, sizeof text, "<r>%-7d,%-7d,%02X-%d</r>\n", maximum, minimum, state, reference);
    return text;
}

class CurrentOutputTest : public MeasurementFixture {
protected:
    HKroHardware* Output(int number)
    {
        for (HKroHardware* channel = CurrentOut.FirstChannel(); channel; channel = HKroGroup::Next(channel)) {
            if (channel->GetNumber() == number)
                return channel;
        }
        return nullptr;
    }
};

TEST_F(CurrentOutputTest, TheOutputSpansItsRangeBetweenMinimumAndMaximum)
{
    auto& output0 = Add(new TKroCurrentOutput(70), "<ttl>AO</ttl>\n<rf>1</rf>\n" + OutputOn(1, 0));
    auto& output4 = Add(new TKroCurrentOutput(70), "<ttl>AO</ttl>\n<rf>2</rf>\n" + OutputOn(2, 1));
    Start();
    // The result is the low end plus (value - minimum) * span / (maximum - minimum): 400 + 50 *
    // 1600 / 100 = 1200. Values outside are held at the ends, and equal minimum and maximum give
    // the low end instead of a division by zero. The last row yields 3999999999 * 2000 /
    // 4000000000, cut down to 1999; neither the difference nor the product fits a signed 32-bit
    // integer.
    struct Case {
        TKroCurrentOutput* Output;
        int32_t Value;
        int32_t Minimum;
        int32_t Maximum;
        int32_t Current; // 1/100 mA
    } cases[] = {
        { &output4, 50, 0, 100, 1200 },
        { &output4, 0, 0, 100, 400 },
        { &output4, -5, 0, 100, 400 },
        { &output4, 100, 0, 100, 2000 },
        { &output4, 150, 0, 100, 2000 },
        { &output4, 5, 5, 5, 400 },
        { &output0, -5, 0, 100, 0 },
        { &output0, 50, 0, 100, 1000 },
        { &output0, 25, 0, 1000, 50 },
        { &output0, 1999999999, -2000000000, 2000000000, 1999 }, // the span beyond 32 bits
    };
    for (const Case& c : cases) {
        c.Output->SetOutput(c.Value, c.Minimum, c.Maximum);
        EXPECT_EQ(c.Output->GetBoundChannel()->GetValue(), c.Current) << c.Value << " of " << c.Minimum << ".."
                                                                      << c.Maximum;
    }
    // The table left this output at 400, so it is set again; 1190 * 1817 / 1000 gives 2162 counts.
    output4.SetOutput(50, 0, 100);
    EXPECT_EQ(ReadAnalogOutput(2), (1200 - 10) * 1817 / 1000) << "12 mA in converter counts";
}

TEST_F(CurrentOutputTest, AnUnboundOutputWritesNothing)
{
    auto& output = Add(new TKroCurrentOutput(70), "<ttl>AO</ttl>\n<rf>1</rf>\n" + OutputOn(7, 0));
    Start();
    output.SetOutput(50, 0, 100);
    EXPECT_EQ(output.GetBoundChannel(), nullptr);
    EXPECT_EQ(Output(1)->GetValue(), 0);
    EXPECT_EQ(Output(2)->GetValue(), 0);
}

TEST_F(CurrentOutputTest, CapabilityFlagsOfCurrentOutputAndRecorder)
{
    TKroCurrentOutput output(70);
    TKroRecorder recorder;
    EXPECT_EQ(output.KindBits(), 0u);
    EXPECT_EQ(output.ReferenceControl->Number(), 70u);
    EXPECT_EQ(recorder.KindBits(), 0x3u);
    EXPECT_EQ(recorder.ReferenceControl->Number(), 8u);
    EXPECT_EQ(recorder.RelationMask, RecorderRelationMask);
    EXPECT_EQ(recorder.RelationBits, 0);
    EXPECT_EQ(recorder.RelatedList, recorder.GetItemList());
    EXPECT_EQ(recorder.ItemCounter, 100);
    EXPECT_EQ(output.GetOutputItem()->GetChannelType(), HwTypeCurrentOut);
}

TEST_F(CurrentOutputTest, ReportOnlyOnModelsWithCurrentOutputs)
{
    auto& output = Add(new TKroCurrentOutput(70), "<ttl>AO</ttl>\n<rf>1</rf>\n<na>AO1</na>\n" + OutputOn(1, 1));
    auto& unbound = Add(new TKroCurrentOutput(70), "<ttl>AO</ttl>\n<rf>2</rf>\n<na>AO2</na>\n" + OutputOn(9, 1));
    Start();
    const std::string header = "\n" + Rule + "\nAO - AO1\n" + Rule + "\n\n";
    EXPECT_EQ(Report(output), header + " Hardware           : OUT-mA1\n Current range      :  4 - 20 mA\n\n");
    EXPECT_EQ(Report(unbound), "\n" + Rule + "\nAO - AO2\n" + Rule + "\n\n Hardware           : ---\n");
    output.ReportHeaderOff = 1;
    EXPECT_EQ(Report(output), "\nCurrent\n Hardware           : OUT-mA1\n Current range      :  4 - 20 mA\n\n")
        << "under the header of the soft starter that links it";
    // Set last, because it silences the report of the element that printed just before.
    SetModelCode(Model7200);
    EXPECT_EQ(Report(output), "");
}

// Three flows (IN-mA1 at 20,0 l/h, IN-mA2 at 10,0 l/h, and one without a
// channel) and a recorder on OUT-mA1 that shows them between 0 and 20 l/h.
class RecorderTest : public CurrentOutputTest {
protected:
    // Adds flows 1, 2 and 3 in that order, so the lines in items meet them by position. Flow 3
    // asks for channel 9, which does not exist, and so is there to be skipped. The input registers
    // are written before Start; 3860 reads as 20,0 l/h and 1930 as 10,0.
    void Build(const std::string& items, int range = 0)
    {
        for (int n = 1; n <= 3; ++n) {
            Flows.push_back(&Add(new TKroFlow,
                "<ttl>FL</ttl>\n<usr>" + std::to_string(n) + "</usr>\n<rf>" + std::to_string(n) + "</rf>\n"
                    + Channel(4, n == 3 ? 9 : n)));
        }
        Recorder = &Add(new TKroRecorder,
            "<ttl>RC</ttl>\n<rf>4</rf>\n<na>REC</na>\n<wnp>3000</wnp>\n" + OutputOn(1, range) + "<rellist>\n" + items
                + "</rellist>\n");
        WriteAnalogInput(Ma1Register, 3860);
        WriteAnalogInput(Ma2Register, 1930);
        Start();
    }

    int CurrentIndex()
    {
        TKroRecorderItem* current = Recorder->GetCurrentItem();
        for (size_t i = 0; i < Flows.size(); ++i) {
            if (current && current->GetOwnerElement() == Flows[i])
                return int(i);
        }
        return -1;
    }

    std::vector<TKroFlow*> Flows;
    TKroRecorder* Recorder = nullptr;
};

TEST_F(RecorderTest, ShowsEveryChosenAndEnabledMeasurementForTwoSeconds)
{
    // The first second already moves from the first item to the next choice, so two chosen flows
    // run 1, 1, 0, 0, 1, 1. Flow 3 is skipped even when chosen. In the half range case 20 l/h of
    // 0..40 gives 400 + 800 = 1200, while 10 l/h lies below the minimum of 20 and gives 400. With
    // nothing to show the output stays at 0, not at the 400 of the 4 mA end.
    const struct {
        const char* Case;
        std::string Items;
        int Range;
        std::vector<int> Current; // the current flow in seconds 1 to 6
        std::vector<int> Outputs; // the output in seconds 3 to 6, in 1/100 mA
    } cases[] = {
        { "the first two chosen", Item(20, 0, 1) + Item(20, 0, 1) + Item(20, 0, 1), 0, { 1, 1, 0, 0, 1, 1 },
            { 2000, 2000, 1000, 1000 } },
        { "the second alone", Item(20, 0, 0) + Item(20, 0, 0x7F) + Item(20, 0, 0), 0, { 1, 1, 1, 1, 1, 1 },
            { 1000, 1000, 1000, 1000 } },
        { "the first alone", Item(20, 0, 1), 1, { 0, 0, 0, 0, 0, 0 }, { 2000, 2000, 2000, 2000 } },
        { "a half range", Item(40, 0, 1) + Item(40, 20, 1), 1, { 1, 1, 0, 0, 1, 1 }, { 1200, 1200, 400, 400 } },
        { "only the flow without channel", Item(20, 0, 0) + Item(20, 0, 0) + Item(20, 0, 1), 1,
            { 0, 0, 0, 0, 0, 0 }, { 0, 0, 0, 0 } },
        { "none", "", 1, { 0, 0, 0, 0, 0, 0 }, { 0, 0, 0, 0 } },
    };
    for (const auto& c : cases) {
        // Both have to be emptied: Build appends, and a flow left over from the previous case
        // would shift the positions that CurrentIndex returns.
        ClearList();
        Flows.clear();
        Build(c.Items, c.Range);
        ASSERT_EQ(Recorder->GetItemList()->ItemCount(), 3) << "one item per measurement";
        EXPECT_EQ(CurrentIndex(), 0) << c.Case << ": the first item to start with";
        Tick(2); // the fixture's seconds fall on its tenth passes
        for (int second = 1; second <= 6; ++second) {
            Second();
            EXPECT_EQ(CurrentIndex(), c.Current[second - 1]) << c.Case << ", second " << second;
            if (second >= 3) {
                EXPECT_EQ(Output(1)->GetValue(), c.Outputs[second - 3]) << c.Case << ", second " << second;
            }
        }
    }
}

TEST_F(RecorderTest, AnUnboundRecorderDoesNothing)
{
    for (int n = 1; n <= 2; ++n)
        Flows.push_back(&Add(new TKroFlow, "<ttl>FL</ttl>\n<rf>" + std::to_string(n) + "</rf>\n" + Channel(4, n)));
    // Both flows are bound and chosen, so the missing output 9 is the one thing that holds the
    // recorder back.
    Recorder = &Add(new TKroRecorder, "<ttl>RC</ttl>\n<rf>4</rf>\n" + OutputOn(9, 0) + "<rellist>\n"
            + Item(20, 0, 1) + Item(20, 0, 1) + "</rellist>\n");
    Start();
    for (int second = 0; second < 3; ++second)
        Second();
    EXPECT_EQ(CurrentIndex(), 0) << "it does not move";
    EXPECT_EQ(Recorder->ItemCounter, 100);
}

TEST_F(RecorderTest, TheRangeIsInWholeUnitsOfTheMeasurement)
{
    // A conductivity of 100,00 uS (two decimals) with the range 0..1000 uS:
    // SetOutput (10000, 0, 100000).
    auto& conductivity = Add(new TKroConductivity, "<ttl>CM</ttl>\n<rf>1</rf>\n" + Channel(5, 1));
    Recorder = &Add(new TKroRecorder,
        "<ttl>RC</ttl>\n<rf>2</rf>\n" + OutputOn(1, 0) + "<rellist>\n" + Item(1000, 0, 1, 10) + "</rellist>\n");
    WriteAnalogInput(Cm1Register, 500);
    WriteConductivityRange(1, 1);
    Start();
    Tick(20);
    Second();
    EXPECT_EQ(conductivity.GetValue(), 10000u);
    // 10000 * 2000 / 100000 = 200. With the range left unscaled, 10000 would lie above 1000 and
    // give 2000.
    EXPECT_EQ(Output(1)->GetValue(), 200);
}

TEST_F(RecorderTest, ItemsTakeWidgetNumbersAndKeepTheirRangesAndChoice)
{
    Build(Item(20, 0, 1) + Item(300, 5, 0));
    // Numbering starts 10 above the "wnp" of 3000 and goes up by 5 for each item: 3010, 3015,
    // 3020.
    int widget = 3010;
    for (TKroObject* item = Recorder->GetItemList()->FirstItem(); item; item = item->Link, widget += 5)
        EXPECT_EQ(static_cast<TKroRecorderItem*>(item)->GetItemFlags(), uint32_t(widget));
    auto* second = static_cast<TKroRecorderItem*>(Recorder->GetItemList()->FirstItem()->Link);
    EXPECT_EQ(second->Minimum, 5);
    EXPECT_EQ(second->Maximum, 300);
    EXPECT_EQ(second->RequestedState, 0u);
    const std::string saved = SavedText(*Recorder);
    // Two lines were loaded but three are saved: the third flow had none and keeps 100, 0 and not
    // chosen.
    EXPECT_NE(saved.find("<rellist>\n<r>20     ,0      ,01-30</r>\n<r>300    ,5      ,00-30</r>\n"
                         "<r>100    ,0      ,00-30</r>\n</rellist>\n"),
        std::string::npos)
        << saved;

    // The reference code of the line is the measurement's; a stored one
    // changes nothing.
    LoadFrom(*Recorder, "<element>\n<rellist>\n" + Item(20, 0, 1, 99) + "</rellist>\n</element>\n");
    EXPECT_EQ(Flows[0]->ReferenceControl->Number(), 30u);
    EXPECT_NE(SavedText(*Recorder).find("<r>20     ,0      ,01-30</r>\n"), std::string::npos);
}

TEST_F(RecorderTest, ReportListsTheEnabledMeasurementsWithTheirRanges)
{
    // Flow 2 is listed with a dash and no range because it is not chosen. Flow 3 is chosen but has
    // no channel and gets no line at all.
    Build(Item(20, 0, 1) + Item(300, 5, 0) + Item(10, 1, 1));
    EXPECT_EQ(Report(*Recorder),
        "\n" + Rule + "\nRecorder - REC\n" + Rule + "\n\n"
            + " Hardware           : OUT-mA1\n"
              " Current range      :  0 - 20 mA\n"
              "\n"
              "                    : On     Min.    Max.\n"
              " Flow 1             : V        0      20\n"
              " Flow 2             : -\n");
}

} // namespace
