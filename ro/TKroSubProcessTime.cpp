/*
 * Times a phase by counting 100 ms ticks up to its configured time, then marks it done. TimeTicks
 * converts the time into ticks, and the tick handler, the status text and the reported duration
 * all rest on it. Enter must run before a new pass so that the count starts at 0.
 */
#include "TKroSubProcessTime.h"

#include "core/TKroEvent.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr uint64_t TicksPerSecond = 10;
constexpr uint64_t TicksPerMinute = 600;

} // namespace

TKroSubProcessTime::TKroSubProcessTime(int32_t number, int32_t nameIndex, int32_t time, int32_t unit,
    TKroObject* requester, const uint32_t* onList, const uint32_t* offList)
    : TKroSubProcess(number, nameIndex, requester, onList, offList)
{
    Kind = PhaseKindTimed;
    Time = time;
    Unit = unit;
}

uint64_t TKroSubProcessTime::TimeTicks() const
{
    // The 64-bit factor keeps long times from overflowing. 3 seconds give 30 ticks, 2 minutes give
    // 1200.
    return uint64_t(uint32_t(Time)) * (Unit == 0 ? TicksPerSecond : TicksPerMinute);
}

// A phase of t seconds counts ticks 1..10t and is done at the next one.
void TKroSubProcessTime::HandleEvent(TKroEvent& event)
{
    TKroSubProcess::HandleEvent(event);
    if (!(event.What & EvTick) || !(event.TickBits & Tick100Ms))
        return;
    // A time of 0 fails this test at once, so the first tick marks the phase done.
    if (Counter < TimeTicks()) {
        Flags |= PhaseTimeRedraw;
        ++Counter;
    } else {
        Flags |= PhaseDone;
        Counter = 0;
    }
}

void TKroSubProcessTime::Enter()
{
    Counter = 0;
    Flags &= ~uint32_t(PhaseNoTimeShown);
    TKroSubProcess::Enter();
}

// Minutes count down in whole minutes; the last minute counts down in
// seconds.
void TKroSubProcessTime::GetStatusText(char* text, size_t textSize, char* timeText, size_t timeSize)
{
    const size_t used = textSize > 0 ? std::strlen(text) : 0;
    // Appends only when at least one character fits besides the terminator.
    if (used + 1 < textSize) {
        if (NameIndex == PhaseNameNumbered)
            std::snprintf(text + used, textSize - used, " %d", int(PhaseNumber));
        else if (NameIndex != PhaseNameStep)
            std::snprintf(text + used, textSize - used, " : %s", DisplayName.c_str());
    }
    if (timeSize == 0)
        return;
    if (Flags & PhaseNoTimeShown) {
        timeText[0] = '\0';
        return;
    }
    const int64_t time = uint32_t(Time);
    int64_t remaining;
    int32_t unit = 0;
    // For 3 minutes (1800 ticks), Counter 600 shows 2 minutes; at 1200 the test 1200 + 600 < 1800
    // fails and the text changes to 180 - 120 = 60 seconds.
    if (Unit == 0) {
        remaining = time - Counter / TicksPerSecond;
    } else if (Counter + TicksPerMinute < TimeTicks()) {
        remaining = time - Counter / TicksPerMinute;
        unit = 1;
    } else {
        remaining = time * 60 - Counter / TicksPerSecond;
    }
    std::snprintf(timeText, timeSize, "%4lld%s", static_cast<long long>(remaining), PhaseUnitText(unit));
}

uint32_t TKroSubProcessTime::GetDuration()
{
    const uint64_t ticks = TimeTicks();
    // Longer durations are capped, as a plain cast would wrap to a short one.
    return ticks > UINT32_MAX ? UINT32_MAX : uint32_t(ticks);
}
