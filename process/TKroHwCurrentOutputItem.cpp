/*
 * Scales a component's value linearly into an output current and hands it to the bound channel, if
 * there is one. The stored range decides whether the scale starts at 0 or at 4 mA, and the report
 * prints that same range.
 */
#include "TKroHwCurrentOutputItem.h"

#include "core/LanguageTexts.h"
#include "core/ObjectRegistry.h"
#include "core/ReportLines.h"
#include "core/TKroStreamableLeaves.h"
#include "hardware/HKroHardware.h"

namespace {

constexpr int64_t Output4mA = 400;
constexpr int64_t Output20mA = 2000;

// The output in 1/100 mA for a value between minimum and maximum.
int32_t OutputOf(int32_t range, int32_t value, int32_t minimum, int32_t maximum)
{
    int64_t zero = range == CurrentRange4_20 ? Output4mA : 0;
    // These two tests limit the output to the range and keep equal limits away from the division.
    if (value <= minimum)
        return int32_t(zero);
    // Between the limits, 50 of 0 to 200 on the 4-20 mA range gives 400 + 1600 * 50 / 200 = 800,
    // which is 8 mA.
    if (value >= maximum)
        return int32_t(Output20mA);
    // Here minimum < value < maximum; the product can pass 32 bits.
    return int32_t(zero + (Output20mA - zero) * (int64_t(value) - minimum) / (int64_t(maximum) - minimum));
}

} // namespace

TKroHwCurrentOutputItem::TKroHwCurrentOutputItem()
    : TKroHwInterfaceItem("0-20mA", HwTypeCurrentOut, Registry.RegHwGroup8)
{
    Append(new TKroStreamableInt("cur", &Range));
}

void TKroHwCurrentOutputItem::WriteValue(int32_t value, int32_t minimum, int32_t maximum)
{
    if (BoundChannel)
        BoundChannel->SetValue(OutputOf(Range, value, minimum, maximum));
}

void TKroHwCurrentOutputItem::Report(HKroStream* stream)
{
    WriteReportLine(stream, SectionLine(LanguageSection("[DialogCurrentIProperties]"), 0), CurrentRangeText(Range));
}
