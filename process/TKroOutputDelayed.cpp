/*
 * Runs a relay output through a start delay and a limited run time. UpdateRunState turns the
 * ElementOn flag into a start or a release, and HandleEvent then advances the two counters on 100
 * ms ticks. OutputRunning links the two and stays set after the run time is over, so the output
 * does not start again until a release has cleared it.
 */
#include "TKroOutputDelayed.h"

#include "TKroViewFactory.h"
#include "core/LanguageTexts.h"
#include "core/ReportLines.h"
#include "core/TKroEvent.h"
#include "core/TKroStreamableLeaves.h"

#include <cstdio>

namespace {

// "cfg" bit 2 of the kinds that have a program dialog.
constexpr uint8_t ConfigurationBit2 = 0x4;

// 100 ms ticks of one second and of one minute.
constexpr uint64_t TicksPerSecond = 10;
constexpr uint64_t TicksPerMinute = 600;

} // namespace

const TKroOptionEntry TimeUnitTable[3] = {
    { 0, TimeUnitSeconds, "s", "s" },
    { 0, TimeUnitMinutes, "m", "m" },
    { 0, OptionTableEnd, "", "" },
};

TKroOutputDelayed::TKroOutputDelayed(uint32_t referenceCode, const char* dialogSection)
    : TKroCompRelayMonitor(referenceCode)
{
    std::snprintf(DialogSection, sizeof DialogSection, "%s", dialogSection);
    ElementFlags |= ElementMarked;
    Configuration |= ConfigurationBit2;
    Append(new TKroStreamableInt("delay", &Delay));
    Append(new TKroStreamableInt("time", &Time));
    Append(new TKroStreamableInt("uni", &TimeUnit));
}

bool TKroOutputDelayed::CountDelay()
{
    // Ticks spent waiting answer false: a delay of 10 s uses up 100 ticks and the 101st is the
    // first to answer true. A delay of 0 answers true at once.
    if (DelayCounter < uint64_t(uint32_t(Delay)) * TicksPerSecond) {
        ++DelayCounter;
        return false;
    }
    return true;
}

bool TKroOutputDelayed::RunTimeOver() const
{
    if (Time == 0)
        return false;
    const uint64_t factor = TimeUnit == TimeUnitSeconds ? TicksPerSecond : TicksPerMinute;
    return RunCounter >= uint64_t(uint32_t(Time)) * factor;
}

const char* TKroOutputDelayed::TimeUnitText() const
{
    // Any unit other than seconds counts as minutes, just as in RunTimeOver, so the index cannot
    // reach the end entry of the table.
    return TimeUnitTable[TimeUnit == TimeUnitSeconds ? 0 : 1].Text;
}

void TKroOutputDelayed::UpdateRunState()
{
    if (ElementFlags & ElementOn) {
        // A repeated call during a running demand must not reset the counters, or the delay and
        // run time would begin anew.
        if (ElementFlags & OutputRunning)
            return;
        ElementFlags |= OutputRunning;
        DelayCounter = 0;
        RunCounter = 0;
        return;
    }
    ElementFlags &= ~(OutputRunning | OutputTankEmpty);
    OutputOff();
}

void TKroOutputDelayed::HandleEvent(TKroEvent& event)
{
    TKroCompRelayMonitor::HandleEvent(event);
    if (!(ElementFlags & OutputRunning) || !(event.What & EvTick) || !(event.TickBits & Tick100Ms))
        return;
    if (!CountDelay())
        return;
    // Tested before the count goes up: 20 minutes give 12000 ticks with the relay on, and the next
    // tick switches it off.
    if (RunTimeOver()) {
        OutputOff();
        return;
    }
    ++RunCounter;
    OutputOn();
}

TKroView* TKroOutputDelayed::CreateProgramDialog() { return MakeProgramDialog(this); }

int TKroOutputDelayed::UpdateStatus()
{
    PollRelayState();
    RelayDisplayText[0] = '\0';
    return ElementStateChanged;
}

TKroAdditionalProgram::TKroAdditionalProgram()
    : TKroOutputDelayed(Reference, "[DialogAP]")
{
    // The base constructor has already bound the settings entries to these fields, so the values
    // here are the defaults that loaded settings replace.
    Delay = 10;
    Time = 20;
    TimeUnit = TimeUnitMinutes;
    ProgramDialogBase = 2940;
}

void TKroAdditionalProgram::WriteReport(HKroStream* stream)
{
    TKroOutputDelayed::WriteReport(stream);
    if (!GetBoundChannel())
        return;
    const FTextGroup* texts = LanguageSection(DialogSection);
    char value[32];
    std::snprintf(value, sizeof value, "%d s", int(Delay));
    WriteReportLine(stream, SectionLine(texts, 2), value);
    std::snprintf(value, sizeof value, "%d %s", int(Time), TimeUnitText());
    WriteReportLine(stream, SectionLine(texts, 1), value);
    WriteReportLine(stream, SectionLine(texts, 3), TimeUnitText());
}
