/*
 * Runs a dosing output through start delay, run time, optional pulses and a stop on an empty tank.
 * UpdateRunState prepares the flags for a new run, and HandleEvent advances the run on 100 ms
 * ticks, letting PulseStep switch the output in pulsed mode. The tank check comes after the tick
 * work and has the last word on the output. ResolveLinks must run before the hardware is attached,
 * or the linked tank is not told about the pump then.
 */
#include "TKroDosingPump.h"

#include "TKroDosingTankLink.h"
#include "TKroElementList.h"
#include "core/LanguageTexts.h"
#include "core/ReportLines.h"
#include "core/TKroEvent.h"
#include "core/TKroStreamableLeaves.h"
#include "core/TextUtilities.h"

#include <cstdio>
#include <cstring>

namespace {

// Element kind of the dosing tank a dosing pump links.
constexpr uint8_t DosingTankKind = 81;

// A pulse time in tenths of a second, written in seconds with one decimal.
void WritePulseLine(HKroStream* stream, const char* label, int32_t tenths)
{
    char value[24] = {};
    // The buffer starts out empty because the number and the unit are both appended to it; a value
    // of 10 stands for one second.
    AppendDecimal(value, uint32_t(tenths), 1);
    std::strcat(value, " s");
    WriteReportLine(stream, label, value);
}

} // namespace

TKroDosingPump::TKroDosingPump()
    : TKroOutputDelayed(Reference, "[DialogDO]")
{
    Delay = 5;
    Time = 120;
    Append(new TKroStreamableInt("state", &DosingState));
    Append(new TKroStreamableInt("on", &PulseOn));
    Append(new TKroStreamableInt("off", &PulseOff));
    Append(new TKroStreamableChar("tklink", &DosingTankLink));
}

void TKroDosingPump::UpdateRunState()
{
    if (!(ElementFlags & ElementOn)) {
        ElementFlags &= ~OutputDosingActive;
    } else if (!(ElementFlags & OutputRunning)) {
        // With the counter at zero and the pulse flag clear, the first PulseStep of a new run
        // begins with an on-phase at once.
        PulseCounter = 0;
        ElementFlags &= ~(OutputDosingActive | OutputPulseOn);
    }
    TKroOutputDelayed::UpdateRunState();
}

// A phase lasts as many ticks as its setting. With PulseOn at 10 the output goes on, nine ticks
// bring the counter to 1, and the tenth ends the phase after one second. A setting of 0 acts like
// 1, because the next tick switches over in both cases.
void TKroDosingPump::PulseStep()
{
    if (PulseCounter != 0)
        --PulseCounter;
    if (PulseCounter != 0)
        return;
    if (ElementFlags & OutputPulseOn) {
        ElementFlags &= ~OutputPulseOn;
        PulseCounter = uint32_t(PulseOff);
        OutputOff();
    } else {
        ElementFlags |= OutputPulseOn;
        PulseCounter = uint32_t(PulseOn);
        OutputOn();
    }
}

// Skips the timed output's run: the pump has its own.
void TKroDosingPump::HandleEvent(TKroEvent& event)
{
    TKroCompRelayMonitor::HandleEvent(event);
    if (!(ElementFlags & OutputRunning))
        return;
    // CountDelay stands last so that it is called only on 100 ms ticks of a running pump.
    if ((event.What & EvTick) && (event.TickBits & Tick100Ms) && CountDelay()) {
        ElementFlags |= OutputDosingActive;
        if (RunTimeOver()) {
            OutputOff();
            ElementFlags &= ~OutputDosingActive;
        } else {
            // Counts off-phases of the pulses as well, so the run time is the length of the whole
            // run and not the sum of the pulses.
            ++RunCounter;
            if (DosingState & DosingPulsed)
                PulseStep();
            else
                OutputOn();
        }
    }
    // The flag is found afresh at each event of a running pump. While the tank is empty the tick
    // part above goes on counting, so the run time is not extended; after refilling, dosing
    // resumes with a later tick if time is left.
    ElementFlags &= ~OutputTankEmpty;
    if (Tank && (DosingState & DosingStopWhenTankEmpty) && Tank->IsLowLevel()) {
        OutputOff();
        ElementFlags &= ~OutputDosingActive;
        ElementFlags |= OutputTankEmpty;
    }
}

void TKroDosingPump::ResolveLinks(TKroGroup* elementList)
{
    TKroOutputDelayed::ResolveLinks(elementList);
    DosingTank = TKroElementList::FindElement(DosingTankLink, DosingTankKind, elementList);
    // Tank and DosingTank are two views of the same element and are either both set or both null.
    // An element that does not implement the tank interface is treated as no link.
    Tank = dynamic_cast<TKroDosingTankLink*>(DosingTank);
    if (!Tank) {
        DosingTank = nullptr;
        DosingTankLink = 0;
    }
}

// Called after the base has changed the binding, so that GetBoundChannel already gives the new
// state.
void TKroDosingPump::TellTank()
{
    if (Tank)
        Tank->SetPumpLink(GetBoundChannel() ? 1 : 0);
}

void TKroDosingPump::AttachHardware()
{
    TKroOutputDelayed::AttachHardware();
    TellTank();
}

void TKroDosingPump::SetHardwareNumber(uint8_t number)
{
    TKroOutputDelayed::SetHardwareNumber(number);
    TellTank();
}

void TKroDosingPump::CopyValueText(char* buffer, size_t size)
{
    // Takes precedence over the relay's text, so a pump in the off-phase of a pulse still shows as
    // dosing.
    if (GetBoundChannel() && (ElementFlags & OutputDosingActive)) {
        if (size > 0)
            std::snprintf(buffer, size, "%s", "1");
        return;
    }
    TKroOutputDelayed::CopyValueText(buffer, size);
}

void TKroDosingPump::WriteReport(HKroStream* stream)
{
    TKroOutputDelayed::WriteReport(stream);
    if (!GetBoundChannel())
        return;
    const FTextGroup* texts = LanguageSection(DialogSection);
    const FTextGroup* general = LanguageSection("[General]");
    char value[32];
    std::snprintf(value, sizeof value, "%d s", int(Delay));
    WriteReportLine(stream, SectionLine(texts, 1), value);
    std::snprintf(value, sizeof value, "%d %s", int(Time), TimeUnitText());
    WriteReportLine(stream, SectionLine(texts, 0), value);
    WriteReportLine(stream, SectionLine(texts, 5), TimeUnitText());
    WriteReportLine(stream, SectionLine(texts, 2), SectionLine(general, (DosingState & DosingPulsed) ? 1 : 2));
    // The pulse times are reported only in pulsed mode, where they have an effect.
    if (DosingState & DosingPulsed) {
        WritePulseLine(stream, SectionLine(texts, 3), PulseOn);
        WritePulseLine(stream, SectionLine(texts, 4), PulseOff);
    }
    WriteReportLine(stream, SectionLine(texts, 7), DosingTank ? DosingTank->GetText() : "---");
    if (DosingTank) {
        WriteReportLine(stream, SectionLine(texts, 8),
            SectionLine(general, (DosingState & DosingStopWhenTankEmpty) ? 1 : 2));
    }
}
