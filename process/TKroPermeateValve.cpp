/*
 * Switches a valve either by its demands or, in the controlled mode, by a conductivity limit.
 * ControlOn picks the mode through ElementMarked; while that mark stands, HandleEvent works the
 * relay on ticks, and Regulate weighs the value against the limit with one counter for each side.
 * ResolveLinks supplies the conductivity, and Inverted swaps on and off in the two switching
 * helpers only.
 */
#include "TKroPermeateValve.h"

#include "TKroElementList.h"
#include "TKroMeasuredValue.h"
#include "TKroViewFactory.h"
#include "core/LanguageTexts.h"
#include "core/ReportLines.h"
#include "core/TKroEvent.h"
#include "core/TKroStreamableLeaves.h"

#include <cstdio>

// Element kind of the conductivity a permeate valve regulates by.
constexpr uint8_t RegulatingConductivityKind = 21;

// "cfg" bit 2 of the kinds that have a program dialog.
constexpr uint8_t ConfigurationBit2 = 0x4;

// The demand data bit that puts the valve into its controlled mode.
constexpr uint32_t ControlledDemand = 0x1;

TKroPermeateValve::TKroPermeateValve(uint32_t referenceCode)
    : TKroCompRelayMonitor(referenceCode)
    , Inverted(referenceCode == PermeateValveInverted)
{
    Configuration |= ConfigurationBit2;
    Append(new TKroStreamableInt("limit", &Limit));
    Append(new TKroStreamableInt("on", &OnDelay));
    Append(new TKroStreamableInt("off", &OffDelay));
    Append(new TKroStreamableChar("cmlink", &ConductivityLink));
}

void TKroPermeateValve::ResolveLinks(TKroGroup* elementList)
{
    TKroCompRelayMonitor::ResolveLinks(elementList);
    TKroElement* found = TKroElementList::FindElement(ConductivityLink, RegulatingConductivityKind, elementList);
    Conductivity = dynamic_cast<TKroComponent*>(found);
    ConductivityValue = dynamic_cast<TKroMeasuredValue*>(found);
    // Both pointers view the same element and are set or cleared together. Regulate and
    // WriteReport rely on this: they test Conductivity and then use ConductivityValue.
    if (!Conductivity || !ConductivityValue) {
        Conductivity = nullptr;
        ConductivityValue = nullptr;
        ConductivityLink = 0;
    }
}

TKroView* TKroPermeateValve::CreateProgramDialog() { return MakeProgramDialog(this); }

void TKroPermeateValve::ControlOn(uint32_t value)
{
    TKroComponent::ControlOn(value);
    MarkFromList(&Actuator, ControlledDemand);
    if (!(ElementFlags & ElementMarked)) {
        TKroCompRelay::ControlOn(value);
        ElementFlags &= ~PermeateRegulating;
        return;
    }
    if (!(ElementFlags & PermeateRegulating)) {
        // The start value exceeds the tick count of any delay up to 6553 s, so the first
        // regulation switches without waiting. This is done on entry only, as a repeated demand
        // would otherwise cut a running delay short.
        OnCounter = CounterStart;
        OffCounter = CounterStart;
    }
    ElementFlags |= PermeateRegulating;
}

void TKroPermeateValve::ControlOff()
{
    // Without the mark HandleEvent leaves the relay alone, so no later tick can switch it on again
    // after the release.
    ElementFlags &= ~ElementMarked;
    TKroCompRelay::ControlOff();
}

void TKroPermeateValve::HandleEvent(TKroEvent& event)
{
    TKroCompRelayMonitor::HandleEvent(event);
    if (!(event.What & EvTick) || !(ElementFlags & ElementMarked))
        return;
    // With no usable conductivity the output is simply held on, whatever Inverted says.
    if (Conductivity && Conductivity->GetBoundChannel())
        Regulate(event);
    else
        OutputOn();
}

void TKroPermeateValve::SwitchToRinse()
{
    if (Inverted)
        OutputOff();
    else
        OutputOn();
}

void TKroPermeateValve::SwitchBack()
{
    if (Inverted)
        OutputOn();
    else
        OutputOff();
}

void TKroPermeateValve::Regulate(const TKroEvent& event)
{
    const bool tick = event.TickBits & Tick100Ms;
    // The limit is brought to the value's scale: at a scale of 10 a limit of 80 becomes 800, so
    // 801 counts as above and 800 does not.
    const uint64_t limit = uint64_t(uint32_t(ConductivityValue->GetScale())) * uint32_t(Limit);
    if (ConductivityValue->GetValue() > limit) {
        const uint64_t onTicks = uint64_t(uint32_t(OnDelay)) * 10;
        // Counting stops at the target, so the counter cannot wrap. An on-delay of 2 s means 20
        // ticks, and the 20th already switches.
        if (tick && OnCounter < onTicks)
            ++OnCounter;
        if (OnCounter >= onTicks)
            SwitchToRinse();
        // Restarts the opposite delay: a value that crosses the limit only briefly must begin its
        // full time again.
        OffCounter = 0;
    } else {
        const uint64_t offTicks = uint64_t(uint32_t(OffDelay)) * 10;
        if (tick && OffCounter < offTicks)
            ++OffCounter;
        if (OffCounter >= offTicks)
            SwitchBack();
        OnCounter = 0;
    }
}

int TKroPermeateValve::UpdateStatus()
{
    PollRelayState();
    RelayDisplayText[0] = '\0';
    return ElementStateChanged;
}

void TKroPermeateValve::WriteReport(HKroStream* stream)
{
    TKroCompRelayMonitor::WriteReport(stream);
    if (!GetBoundChannel())
        return;
    const FTextGroup* texts = LanguageSection("[DialogPV]");
    WriteReportLine(stream, SectionLine(texts, 3), Conductivity ? Conductivity->GetText() : "---");
    if (!Conductivity || !Conductivity->GetBoundChannel())
        return;
    char value[48];
    std::snprintf(value, sizeof value, "%d %s", int(Limit), ConductivityValue->GetUnitText());
    WriteReportLine(stream, SectionLine(texts, 0), value);
    std::snprintf(value, sizeof value, "%d s", int(OffDelay));
    WriteReportLine(stream, SectionLine(texts, 1), value);
    std::snprintf(value, sizeof value, "%d s", int(OnDelay));
    WriteReportLine(stream, SectionLine(texts, 2), value);
}
