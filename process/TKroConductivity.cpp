/*
 * Shows conductivities in their unit, compensates them for temperature, and derives a ratio from
 * two of them. A conductivity looks up its temperature link in ResolveLinks, then offers it to the
 * cell item again at each event, so compensation follows the link's enabled state. The relative
 * conductivity reads its two links every 100 ms and keeps the quotient as its value. It only marks
 * its text as due when that value has changed, and UpdateStatus builds the text later. Until
 * ResolveLinks has run, the link pointers are null and count as absent.
 */
#include "TKroConductivity.h"

#include "TKroElementList.h"
#include "TKroHardwareInterface.h"
#include "TKroHwMeasureItems.h"
#include "TKroReference.h"
#include "TKroTemperature.h"
#include "core/LanguageTexts.h"
#include "core/ReportLines.h"
#include "core/TKroEvent.h"
#include "core/TKroStreamableLeaves.h"
#include "core/TextUtilities.h"
#include "hardware/HKroStream.h"

#include <algorithm>
#include <cstdio>

namespace {

// The unit choice as the dialogs offer it; the values themselves are shown
// in the shorter unit texts below.
const TKroOptionEntry ConductivityUnits[] = {
    { 0, ConductivityMicroSiemens, "\xB5" "S/cm", "\xB5" "S/cm" },
    { 0, ConductivityPpm, "TDS", "TDS" },
    { 0, OptionTableEnd, "", "" },
};
constexpr const char* MicroSiemensText = "\xB5" "S";
constexpr const char* PpmText = "ppm";

// Above 1000,00 uS the display shows whole uS.
constexpr uint32_t WholeMicroSiemensAbove = 100000;

// The relative conductivity: per mille with one decimal, and the text shown
// above 99999,9.
constexpr uint64_t PerMille = 1000;
// What Quotient yields for two equal values, for example 500 * 1000 / 500.
constexpr uint32_t RelativeEqual = 1000;
constexpr uint32_t RelativeShownUpTo = 999999;
constexpr const char* RelativeOverflowText = "OFL";
constexpr const char* RelativeUnitText = "\xFA";
constexpr int32_t RelativeLimitMaximum = 1000;

// Capability flags the relative conductivity's reference control does not
// carry: it is no part of the inventory list (0x1), nor 0x10000.
constexpr uint32_t RelativeClearedFlags = 0x1 | 0x10000;

void WriteOnOffLine(HKroStream* stream, const char* label, bool on)
{
    WriteReportLine(stream, label, SectionLine(LanguageSection("[General]"), on ? 1 : 2));
}

} // namespace

// The cell item gets the addresses of the manual temperature and its unit, not their values, so
// both fields have to stay in place while the item uses them. UpdateUnit needs CellItem and
// therefore runs after it exists; it sets decimals, scale and unit texts for the unit the object
// starts with.
TKroConductivity::TKroConductivity()
    : TKroMeasurement(10, SignalProcessAlarm)
    , CellItem(new TKroHwCmItem(ConductivityUnits, &ManualTemperature, &ManualUnit))
{
    MinMonitor.Limit = 10;
    MinMonitor.OnDelay = 60;
    MaxMonitor.Limit = 1000;
    MaxMonitor.OnDelay = 180;
    MaxMonitor.ProgramFlags = ProgramLatching;
    ReferenceControl->SetFlags(ConductivityReferenceFlags);
    Append(new TKroStreamableChar("tmlink", &TemperatureLink));
    Append(new TKroStreamableInt("tmmn", &ManualTemperature));
    Append(new TKroStreamableInt("tmun", &ManualUnit));
    HardwareInterface->AddItem(CellItem);
    AddCurrentInput("0-20mA", ConductivityUnits, 1);
    UpdateUnit();
}

// Null stands for a missing or disabled link and leaves the cell on the manual temperature.
void TKroConductivity::UpdateCompensation()
{
    CellItem->SetLinkedTemperature(
        LinkedTemperature && LinkedTemperature->IsEnabled() ? LinkedTemperature : nullptr);
}

void TKroConductivity::HandleEvent(TKroEvent& event)
{
    // Comes before the base handling so that a link enabled or disabled since the last event
    // already counts in this pass.
    UpdateCompensation();
    TKroMeasurement::HandleEvent(event);
}

void TKroConductivity::Initialise()
{
    UpdateCompensation();
    TKroMeasurement::Initialise();
}

int TKroConductivity::UpdateStatus()
{
    // A redraw request or a changed unit forces a rebuild even if the value stayed the same.
    // Without a bound channel nothing is consumed below: the due flag and LastUnit stay as they
    // are, and the text is built once a channel is bound.
    const bool due = (StatusFlags & MeasurementTextDue) || Unit != LastUnit || (State & (VsRedraw | VsRedrawQueued));
    if (GetBoundChannel() && due) {
        LastUnit = Unit;
        StatusFlags &= ~uint32_t(MeasurementTextDue);
        // Value counts hundredths of a uS. 123456 is cut to 1234, not rounded, while exactly
        // 100000 still takes the normal path with two decimals.
        if (Unit == ConductivityMicroSiemens && Value > WholeMicroSiemensAbove) {
            DisplayTextBuffer[0] = '\0';
            AppendDecimal(DisplayTextBuffer, Value / 100, 0);
        } else {
            BuildDisplayText();
        }
    }
    return ElementStateChanged;
}

void TKroConductivity::ResolveLinks(TKroGroup* elementList)
{
    // The cast gives null both when no element is found and when the found one is no temperature
    // measurement. The link number is then cleared too, so number and pointer agree.
    LinkedTemperature = dynamic_cast<TKroTemperature*>(
        TKroElementList::FindElement(TemperatureLink, TemperatureEid, elementList));
    if (!LinkedTemperature)
        TemperatureLink = 0;
    UpdateCompensation();
}

void TKroConductivity::UpdateUnit()
{
    CellItem->SetLastUnit(Unit);
    switch (Unit) {
    case ConductivityMicroSiemens:
        ValueDecimals = 2;
        Scale = 100;
        LimitDecimals = 1;
        SetUnitText(MicroSiemensText);
        break;
    case ConductivityPpm:
        ValueDecimals = 0;
        Scale = 1;
        LimitDecimals = 0;
        SetUnitText(PpmText);
        break;
    // An unknown unit changes only the text; decimals and scale keep their former values.
    default:
        SetUnitText(UnknownUnitText);
    }
    // The literals are split because C and F are hex digits and would otherwise be read as part of
    // the escape. Each text has two characters and just fits ManualUnitText with its terminator.
    const char* manual = ManualUnit == ManualCelsius ? "\xB0" "C"
        : ManualUnit == ManualFahrenheit             ? "\xB0" "F"
                                                     : UnknownUnitText;
    std::snprintf(ManualUnitText, sizeof ManualUnitText, "%s", manual);
}

void TKroConductivity::WriteKindReport(HKroStream* stream)
{
    FTextGroup* section = LanguageSection("[DialogCmProperties]");
    // A linked measurement is reported by name in place of the manual temperature.
    if (LinkedTemperature) {
        WriteReportLine(stream, SectionLine(section, 5), LinkedTemperature->GetShortText());
        return;
    }
    char line[200];
    std::snprintf(line, sizeof line, " %-18s : %d %s", SectionLine(section, 6), int(ManualTemperature),
        ManualUnitText);
    stream->WriteLine(line);
}

TKroCmRelative::TKroCmRelative()
    : TKroMeasurement(15, SignalProcessAlarm)
{
    // Clears the MeasurementShown bit as well, so the value stays hidden until the settings turn
    // it on.
    Program = 0;
    MinMonitor.Limit = 50;
    MinMonitor.OnDelay = 60;
    MaxMonitor.Limit = 500;
    MaxMonitor.OnDelay = 180;
    LimitMaximum = RelativeLimitMaximum;
    ReferenceControl->SetFlags(ConductivityReferenceFlags);
    ReferenceControl->ClearFlags(RelativeClearedFlags);
    Append(new TKroStreamableChar("cm1link", &Cm1Link));
    Append(new TKroStreamableChar("cm2link", &Cm2Link));
    HardwareInterface->AddItem(new TKroHwInterfaceItem("---", 0, nullptr));
    UpdateUnit();
}

// Both values can reach 20000000, so the quotient is taken in 64 bits and
// held at the largest value.
uint32_t TKroCmRelative::Quotient()
{
    if (!Cm1 || !Cm2)
        return 0;
    const uint32_t divisor = Cm2->GetValue();
    // A zero divisor counts as equality and gives 1000, whatever the first conductivity reads.
    if (divisor == 0)
        return RelativeEqual;
    // PerMille is a 64-bit constant, which widens the product before the division: 20000000 * 1000
    // would not fit in 32 bits. The division truncates; 500 over 2000 gives 250.
    return uint32_t(std::min<uint64_t>(Cm1->GetValue() * PerMille / divisor, UINT32_MAX));
}

void TKroCmRelative::HandleEvent(TKroEvent& event)
{
    if (event.What & EvTick) {
        if (event.TickBits & Tick100Ms)
            Value = Quotient();
        // The value is renewed ten times a second, but its text at most once a second and only
        // after a change, which keeps the display steady.
        if ((event.TickBits & TickSecond) && Value != LastValue) {
            LastValue = Value;
            StatusFlags |= MeasurementTextDue;
            SetState(VsRedraw);
        }
    }
    // Calls the component's handler directly, passing over whatever TKroMeasurement adds, since
    // the value here comes from the links and not from a channel.
    TKroComponent::HandleEvent(event);
}

bool TKroCmRelative::LinksEnabled() { return Cm1 && Cm2 && Cm1->IsEnabled() && Cm2->IsEnabled(); }

// Callers must expect null, which means there is nothing to show.
const char* TKroCmRelative::GetValueText()
{
    return LinksEnabled() && (Program & MeasurementShown) ? ValueText : nullptr;
}

const char* TKroCmRelative::GetDisplayText()
{
    return LinksEnabled() && (Program & MeasurementShown) ? DisplayText : nullptr;
}

int TKroCmRelative::UpdateStatus()
{
    if (StatusFlags & MeasurementTextDue) {
        StatusFlags &= ~uint32_t(MeasurementTextDue);
        if (Value > RelativeShownUpTo)
            std::snprintf(DisplayTextBuffer, sizeof DisplayTextBuffer, "%s", RelativeOverflowText);
        else
            BuildDisplayText();
    }
    return ElementStateChanged;
}

void TKroCmRelative::ResolveLinks(TKroGroup* elementList)
{
    Cm1 = dynamic_cast<TKroMeasurement*>(TKroElementList::FindElement(Cm1Link, ConductivityEid1, elementList));
    if (!Cm1)
        Cm1Link = 0;
    Cm2 = dynamic_cast<TKroMeasurement*>(TKroElementList::FindElement(Cm2Link, ConductivityEid2, elementList));
    if (!Cm2)
        Cm2Link = 0;
    // The links decide whether this element is enabled, so the settings are applied only after
    // both have been looked up.
    ApplySettings();
}

// Looks at the links' enabled state at the moment of the call, so it has to run again after a
// linked conductivity is enabled or disabled for the monitors to follow.
void TKroCmRelative::ApplySettings()
{
    if (LinksEnabled()) {
        ReferenceControl->Enable();
        MinMonitor.SwitchOn();
        MaxMonitor.SwitchOn();
    } else {
        ReferenceControl->Disable();
        MinMonitor.SwitchOff();
        MaxMonitor.SwitchOff();
    }
}

int TKroCmRelative::TakeRedrawRequest()
{
    if (!Cm1 || !Cm2 || !Cm1->GetBoundChannel() || !Cm2->GetBoundChannel() || !(Program & MeasurementShown))
        return 0;
    // Marks the text as due and builds it at once, so the redraw being granted shows the current
    // value without waiting for the one-second step.
    StatusFlags |= MeasurementTextDue;
    UpdateStatus();
    return 1;
}

uint32_t TKroCmRelative::GetValue() { return Value; }

void TKroCmRelative::WriteReport(HKroStream* stream)
{
    TKroElement::WriteReport(stream);
    FTextGroup* section = LanguageSection("[DialogCmRel]");
    WriteReportLine(stream, SectionLine(section, 1), Cm1 ? Cm1->GetShortText() : "---");
    WriteReportLine(stream, SectionLine(section, 1), Cm2 ? Cm2->GetShortText() : "---");
    stream->WriteLine("");
    // Without both links there is no value to watch, so the report ends after the two link lines.
    if (!Cm1 || !Cm2)
        return;
    WriteOnOffLine(stream, SectionLine(section, 0), Program & MeasurementShown);
    stream->WriteLine("");
    MinMonitor.WriteInfo(stream);
    stream->WriteLine("");
    MaxMonitor.WriteInfo(stream);
}

void TKroCmRelative::UpdateUnit() { SetUnitText(RelativeUnitText); }
