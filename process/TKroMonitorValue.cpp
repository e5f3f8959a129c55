/*
 * Compares a measured value or a seconds counter with a limit from the settings and passes the
 * result on as MonitorCondition. Both monitors bring the limit into the unit of the watched number
 * in 64 bits before they compare, then let TKroMonitor handle the event. Their reports print the
 * limit as it was set, not the converted one.
 */
#include "TKroMonitorValue.h"

#include "core/LanguageTexts.h"
#include "core/ReportLines.h"
#include "core/TKroStreamableLeaves.h"
#include "core/TextUtilities.h"
#include "hardware/HKroStream.h"

#include <cstdio>
#include <cstring>

TKroMonitorValue::TKroMonitorValue(const char* recordName, uint32_t kindCode, TKroElement* owner,
    const uint32_t* value, const uint8_t* limitDecimals, const uint8_t* valueDecimals, uint32_t alarmMask)
    : TKroMonitor(recordName, kindCode, owner, alarmMask)
    , Value(value)
    , LimitDecimals(limitDecimals)
    , ValueDecimals(valueDecimals)
    , IsMinimum(std::strcmp(recordName, "min") == 0)
{
    Settings->Append(new TKroStreamableLong("lim", reinterpret_cast<int32_t*>(&Limit)));
}

// Once the limit is beyond every 32-bit value, further factors change no
// comparison.
uint64_t TKroMonitorValue::GetScaledLimit()
{
    // With no limit decimals and two value decimals, 25 becomes 2500. The loop multiplies only
    // while the number fits 32 bits, so the result stays below 2^36 and cannot overflow.
    uint64_t scaled = Limit;
    for (int d = *LimitDecimals; d < *ValueDecimals && scaled <= UINT32_MAX; ++d)
        scaled *= 10;
    return scaled;
}

void TKroMonitorValue::HandleEvent(TKroEvent& event)
{
    const uint64_t limit = GetScaledLimit();
    // Both comparisons are strict, so a value equal to the limit raises neither a minimum nor a
    // maximum.
    const bool condition = IsMinimum ? *Value < limit : *Value > limit;
    if (condition)
        MonitorState |= MonitorCondition;
    else
        MonitorState &= ~MonitorCondition;
    TKroMonitor::HandleEvent(event);
}

int TKroMonitorValue::IsEnabled()
{
    return (ControlState & ControlEnabled) && (ProgramFlags & ProgramEnabled) ? 2 : 0;
}

const char* TKroMonitorValue::GetDescription() { return CommaDescription(); }

void TKroMonitorValue::WriteInfo(HKroStream* stream)
{
    TKroMonitor::WriteInfo(stream);
    if (!(ProgramFlags & ProgramEnabled))
        return;
    char limit[32] = "";
    AppendDecimal(limit, Limit, *LimitDecimals);
    WriteReportLine(stream, SectionLine(LanguageSection("[DialogMonitor]"), 1), limit);
}

TKroMonitorCounter::TKroMonitorCounter(uint32_t kindCode, TKroElement* owner, const uint32_t* counter,
    uint32_t unit)
    : TKroMonitor("counter", kindCode, owner, 0)
    , Counter(counter)
    , Unit(unit)
{
    MonitorState &= ~MonitorOffersAutoReset;
    Settings->Append(new TKroStreamableLong("lim", reinterpret_cast<int32_t*>(&Limit)));
}

void TKroMonitorCounter::HandleEvent(TKroEvent& event)
{
    const uint64_t secondsPerUnit = Unit == CounterUnitHours ? 3600 : 60;
    // A limit of 2 hours is 7200 s: a counter of 7200 is still within it, 7201 is beyond. The
    // limit is widened before the product, since 2,000,000 hours already exceed 32 bits in
    // seconds.
    if (uint64_t(Limit) * secondsPerUnit < *Counter)
        MonitorState |= MonitorCondition;
    else
        MonitorState &= ~MonitorCondition;
    TKroMonitor::HandleEvent(event);
}

int TKroMonitorCounter::IsEnabled() { return ProgramFlags & ProgramEnabled ? ControlState & ControlEnabled : 0; }

void TKroMonitorCounter::WriteInfo(HKroStream* stream)
{
    // Starts from WriteHeadLines rather than TKroMonitor::WriteInfo, which the value monitor
    // calls.
    WriteHeadLines(stream);
    if (!(ProgramFlags & ProgramEnabled))
        return;
    char line[200];
    std::snprintf(line, sizeof line, " %-18s : %d %s", SectionLine(LanguageSection("[DialogMonitor]"), 3),
        int(Limit), Unit == CounterUnitHours ? "h" : "m");
    stream->WriteLine(line);
}
