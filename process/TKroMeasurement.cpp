/*
 * Keeps one measured value current and passes it on as number, text and status character. Ticks
 * drive it: every 100 ms the hardware reading goes into Value, and once a second UpdateChangeFlags
 * compares value and status with the last ones seen and marks what changed. The text is rebuilt
 * later, in UpdateStatus, when a redraw or a caller asks for it. The two limit monitors read Value
 * and the decimals through pointers into this object, and most outputs depend on a bound channel.
 */
#include "TKroMeasurement.h"

#include "TKroHardwareInterface.h"
#include "TKroHwMeasureItems.h"
#include "TKroReference.h"
#include "TKroViewFactory.h"
#include "core/LanguageTexts.h"
#include "core/ReportLines.h"
#include "core/TKroEvent.h"
#include "core/TKroStreamableLeaves.h"
#include "core/TextUtilities.h"
#include "hardware/HKroStream.h"

#include <cstdio>
#include <string>

namespace {

// "cfg" bit 2, which measurements set as switches do.
constexpr uint8_t ConfigurationBit2 = 0x4;

} // namespace

TKroMeasurement::TKroMeasurement(uint32_t referenceCode, uint32_t alarmMask)
    : TKroComponent(referenceCode)
    , MinMonitor("min", referenceCode + 1, this, &Value, &LimitDecimals, &ValueDecimals, alarmMask)
    , MaxMonitor("max", referenceCode + 2, this, &Value, &LimitDecimals, &ValueDecimals, alarmMask)
{
    // The inherited text pointers refer to buffers inside this object, so they stay valid exactly
    // as long as it does.
    ValueText = ValueTextBuffer;
    DisplayText = DisplayTextBuffer;
    for (TKroMonitorValue* monitor : { &MinMonitor, &MaxMonitor }) {
        monitor->ProgramFlags = 0;
        monitor->SetFlags(MonitorPhaseItemFlags);
    }
    // This link makes the two monitors a chain; GetOwnedControls returns only its head and relies
    // on it.
    MinMonitor.Link = &MaxMonitor;
    Configuration |= ConfigurationBit2;
    ReferenceControl->SetFlags(MeasurementReferenceFlag);

    Append(new TKroStreamableInt("prog", &Program));
    Append(new TKroStreamableInt("uni", &Unit));
    MinMonitor.AttachSettings(this);
    MaxMonitor.AttachSettings(this);
    // This class's own version runs here even for a derived kind, whose part is not built yet.
    // Initialise repeats the call on the complete object.
    UpdateUnit();
}

TKroHwCurrentIItem* TKroMeasurement::AddCurrentInput(const char* name, const TKroOptionEntry* unitTable,
    int32_t multiplier)
{
    auto* item = new TKroHwCurrentIItem(name, unitTable, multiplier, &ValueDecimals, &LimitDecimals);
    HardwareInterface->AddItem(item);
    return item;
}

void TKroMeasurement::HandleEvent(TKroEvent& event)
{
    // Value is refreshed before the comparison and before the base handler, so both work with this
    // tick's reading. The division drops the remainder: a reading of 1234 with Divisor 10 gives
    // 123.
    if (event.What & EvTick) {
        if (event.TickBits & Tick100Ms)
            Value = HardwareInterface->ReadValue(Unit) / Divisor;
        if (event.TickBits & TickSecond)
            UpdateChangeFlags();
    }
    TKroComponent::HandleEvent(event);
}

TKroView* TKroMeasurement::CreateProgramDialog() { return MakeProgramDialog(this); }

void TKroMeasurement::Initialise()
{
    TKroComponent::Initialise();
    HardwareInterface->ReadValue(Unit);
    UpdateUnit();
}

const char* TKroMeasurement::GetValueText()
{
    return GetBoundChannel() && (Program & MeasurementShown) ? ValueText : nullptr;
}

void TKroMeasurement::BuildDisplayText()
{
    DisplayTextBuffer[0] = '\0';
    AppendDecimal(DisplayTextBuffer, Value, ValueDecimals);
}

int TKroMeasurement::UpdateStatus()
{
    // While no channel is bound the due bit stays set, so the text is built on the first call
    // after binding. The return value is the same whether or not anything was rebuilt.
    if (GetBoundChannel() && ((StatusFlags & MeasurementTextDue) || Unit != LastUnit)) {
        LastUnit = Unit;
        StatusFlags &= ~uint32_t(MeasurementTextDue);
        BuildDisplayText();
    }
    return ElementStateChanged;
}

int TKroMeasurement::TakeModeChange()
{
    // The exclusive-or leaves only changed bits, and the mask keeps bit 0: going from 1 to 3
    // answers 0, from 1 to 0 answers 1. LastProgram starts at 0, so a shown measurement reports a
    // change on the first call.
    const int changed = ((Program ^ LastProgram) & MeasurementShown) != 0;
    LastProgram = Program;
    ElementFlags &= ~uint32_t(ElementTextsChanged);
    return changed;
}

void TKroMeasurement::RunMonitors(TKroEvent& event)
{
    MinMonitor.HandleEvent(event);
    MaxMonitor.HandleEvent(event);
}

void TKroMeasurement::UpdateDisplayName()
{
    TKroComponent::UpdateDisplayName();
    std::string name = SectionLine(Section, 1);
    name.append(" ").append(UserSuffix);
    MinMonitor.SetName(name.c_str());
    name = SectionLine(Section, 2);
    name.append(" ").append(UserSuffix);
    MaxMonitor.SetName(name.c_str());
}

TKroControl* TKroMeasurement::GetOwnedControls(int& count)
{
    count = 2;
    return &MinMonitor;
}

void TKroMeasurement::AttachHardware()
{
    TKroComponent::AttachHardware();
    for (TKroMonitorValue* monitor : { &MinMonitor, &MaxMonitor }) {
        // The limits are watched only with a channel bound, as Value has no input behind it
        // otherwise.
        if (GetBoundChannel())
            monitor->SwitchOn();
        else
            monitor->SwitchOff();
    }
}

const char* TKroMeasurement::GetDisplayText() { return GetBoundChannel() ? DisplayText : nullptr; }

void TKroMeasurement::CopyValueText(char* buffer, size_t size)
{
    char text[TextSize] = "";
    // GetValue gives 0 while unbound, so the text is then that of zero. A value of 253 with one
    // decimal reads 25.3. A short buffer gets a cut text, and size 0 leaves it untouched.
    AppendDecimalPoint(text, GetValue(), ValueDecimals);
    if (size > 0)
        std::snprintf(buffer, size, "%s", text);
}

void TKroMeasurement::WriteReport(HKroStream* stream)
{
    TKroComponent::WriteReport(stream);
    if (!GetBoundChannel())
        return;
    stream->WriteLine("");
    WriteReportLine(stream, SectionLine(LanguageSection("[DialogCmProperties]"), 1), UnitText);
    stream->WriteLine("");
    MinMonitor.WriteInfo(stream);
    stream->WriteLine("");
    MaxMonitor.WriteInfo(stream);
    stream->WriteLine("");
    if (TKroHwInterfaceItem* item = HardwareInterface->GetSelectedItem())
        item->Report(stream);
    WriteKindReport(stream);
}

void TKroMeasurement::WriteKindReport(HKroStream*) {}

int TKroMeasurement::TakeRedrawRequest()
{
    if (!TKroComponent::TakeRedrawRequest())
        return 0;
    // The text is brought up to date only when a redraw is really due, right before it is drawn.
    UpdateStatus();
    return 1;
}

void TKroMeasurement::DetachHardware()
{
    TKroComponent::DetachHardware();
    MinMonitor.Disable();
    MaxMonitor.Disable();
}

void TKroMeasurement::UpdateChangeFlags()
{
    // LastValue starts at 0xFFFFFFFF, so an ordinary first reading counts as a change and gets the
    // text built.
    if (Value != LastValue) {
        LastValue = Value;
        StatusFlags |= MeasurementTextDue;
        SetState(VsRedraw);
    }
    const char status = GetStatusChar();
    // A new status character needs a redraw but no new text, so the due bit is left alone.
    if (status != LastStatusChar) {
        LastStatusChar = status;
        SetState(VsRedraw);
    }
}

uint32_t TKroMeasurement::GetValue() { return GetBoundChannel() ? Value : 0; }
int32_t TKroMeasurement::GetScale() { return Scale; }
uint8_t TKroMeasurement::GetDecimals() { return ValueDecimals; }
void TKroMeasurement::UpdateUnit() { SetUnitText(""); }
const char* TKroMeasurement::GetUnitText() { return UnitText; }

char TKroMeasurement::GetStatusChar()
{
    const char low = MinMonitor.GetStatusText()[0];
    const char high = MaxMonitor.GetStatusText()[0];
    // The minimum monitor takes precedence: with low '2' and high '3' the answer is '2', while low
    // '1' and high '3' give '3'.
    if (low == '2' || low == '3')
        return low;
    if (high == '2' || high == '3')
        return high;
    return low == '1' || high == '1' ? '1' : '0';
}

void TKroMeasurement::SetUnitText(const char* text) { std::snprintf(UnitText, sizeof UnitText, "%s", text); }
