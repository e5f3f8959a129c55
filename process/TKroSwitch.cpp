/*
 * Turns a digital input into bit 0 of the element flags, has a monitor watch those flags, and
 * shows name and state in one fixed-width text. HandleEvent sets the bit from the channel;
 * RunMonitors is a separate step in which the monitor sees whatever bit was left there.
 * UpdateStatus rebuilds the text only when something shown has changed. The retry switches add a
 * seconds counter that runs while the monitor is latched and requests resets until the attempts
 * are used up. The other subclasses mainly set different delays, flags and reports.
 */
#include "TKroSwitch.h"

#include "TKroHardwareInterface.h"
#include "TKroHwDigitalItems.h"
#include "TKroReference.h"
#include "TKroViewFactory.h"
#include "core/LanguageTexts.h"
#include "core/ReportLines.h"
#include "core/TKroEvent.h"
#include "core/TKroStreamableLeaves.h"
#include "hardware/HKroHardware.h"
#include "hardware/HKroStream.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Bit of the element flags that holds the switch state.
constexpr uint32_t SwitchActive = 0x1;
// "cfg" bit 2, set by every switch.
constexpr uint8_t SwitchConfigured = 0x4;
// Starting value of the monitor's on-delay; derived constructors overwrite it, for example with
// 10, 60 or 0.
constexpr uint32_t SwitchDelay = 2;

const char* ContactText(int normallyClosed) { return normallyClosed ? "Nc" : "No"; }

} // namespace

TKroSwitch::TKroSwitch(uint32_t referenceCode, uint32_t alarmMask, uint32_t switchType)
    : TKroComponent(referenceCode)
    , SwitchType(switchType)
    , Monitor(new TKroMonitorSwitch2(referenceCode, this, &ElementFlags, alarmMask))
{
    Monitor->OnDelay = SwitchDelay;
    Monitor->SetFlags(MonitorPhaseItemFlags);
    Configuration |= SwitchConfigured;
    HardwareInterface->AddItem(new TKroHwInputItem);
    Monitor->AttachSettings(this);
    // The base's text pointers are aimed at this object's own buffers, which UpdateStatus fills in
    // place.
    ValueText = SwitchValueText;
    DisplayText = SwitchDisplayText;
}

TKroSwitch::~TKroSwitch()
{
    // Naming the base version leaves out the SwitchOff of TKroSwitch::DetachHardware; the hardware
    // is let go while the monitor still exists.
    TKroComponent::DetachHardware();
    delete Monitor;
}

void TKroSwitch::HandleEvent(TKroEvent& event)
{
    HKroHardware* channel = GetBoundChannel();
    if (ElementFlags & ElementSettingsChanged)
        Monitor->MonitorState |= MonitorReportInactive;
    // Changed settings count like a changed input, because a new contact type alters the state
    // although the input stands still.
    if (channel && ((event.What & EvInputChanged) || (ElementFlags & ElementSettingsChanged))) {
        bool active = channel->GetState() != 0;
        // Two independent inversions: input 1 gives inactive for a contact that is not inverted,
        // and active again when InvertedByRelay is set as well.
        if (!IsInverted())
            active = !active;
        if (InvertedByRelay)
            active = !active;
        if (active)
            ElementFlags |= SwitchActive;
        else
            ElementFlags &= ~SwitchActive;
    }
    // Cleared only here, after both tests above have read it.
    ElementFlags &= ~uint32_t(ElementSettingsChanged);
    ControlOn(0);
    // A channel in test is treated like a missing one: the monitor stays off while the state bit
    // still follows the input.
    if (channel && !channel->InTest())
        Monitor->SwitchOn();
    else
        Monitor->SwitchOff();
}

void TKroSwitch::LoadTexts()
{
    SwitchSection = LanguageSection("[Switch]");
    TKroComponent::LoadTexts();
}

TKroView* TKroSwitch::CreateProgramDialog()
{
    // A switch of type none has no dialog here; TKroSwitchRetry passes that type and overrides
    // this method to open its own.
    if (SwitchType != SwitchTypeOnOff && SwitchType != SwitchTypeOff)
        return nullptr;
    return MakeProgramDialog(this);
}

int TKroSwitch::UpdateStatus()
{
    SwitchDisplayText[0] = '\0';
    HKroHardware* channel = GetBoundChannel();
    if (channel) {
        // The first character of the monitor's status text, read as a number, stands for the
        // monitor's state in the comparison.
        const uint32_t digit = uint32_t(Monitor->GetStatusText()[0] - '0');
        const uint32_t input = uint32_t(channel->GetState());
        // The value 255 marks that nothing has been shown yet and forces the first pass; of the
        // configuration only the inversion bit counts as a change.
        if (LastConfiguration == 255 || digit != LastStatusDigit || input != LastInput
            || ((Configuration ^ LastConfiguration) & ComponentInverted)) {
            LastStatusDigit = digit;
            LastInput = input;
            LastConfiguration = Configuration;
            ElementFlags |= ElementStateChanged;
            SetState(VsRedraw);
        }
    }
    constexpr uint32_t changes = ElementTextsChanged | ElementStateChanged;
    if (!(ElementFlags & changes))
        return 0;
    // The state text ends at the last column, over the end of a long name.
    constexpr size_t columns = TextSize - 1;
    // Pads or cuts the name to 18 columns. A 13-character name with the state "On" gets 5 spaces,
    // and the state then takes indexes 16 and 17, just before the NUL at 18.
    std::snprintf(SwitchValueText, sizeof SwitchValueText, "%-*.*s", int(columns), int(columns), GetText());
    const char* state = channel ? channel->LinkedObjectText() : "";
    // Limited to the column count, so that the unsigned subtraction below cannot wrap for a long
    // state text.
    const size_t length = std::min(std::strlen(state), columns);
    std::memcpy(SwitchValueText + columns - length, state, length);
    ElementFlags &= ~changes;
    return 1;
}

void TKroSwitch::RunMonitors(TKroEvent& event) { Monitor->HandleEvent(event); }

void TKroSwitch::UpdateDisplayName()
{
    TKroComponent::UpdateDisplayName();
    std::string name = SectionLine(Section, 0);
    name.append(" ").append(UserSuffix);
    Monitor->SetName(name.c_str());
}

TKroControl* TKroSwitch::GetOwnedControls(int& count)
{
    count = 1;
    return Monitor;
}

void TKroSwitch::AttachHardware()
{
    // The base goes first, since the bound channel tested below is the result of attaching.
    TKroComponent::AttachHardware();
    if (GetBoundChannel())
        Monitor->SwitchOn();
    else
        Monitor->SwitchOff();
}

void TKroSwitch::CopyValueText(char* buffer, size_t size)
{
    if (size > 0)
        std::snprintf(buffer, size, "%s", GetBoundChannel() ? Monitor->GetStatusText() : "0");
}

void TKroSwitch::WriteReport(HKroStream* stream)
{
    const FTextGroup* dialog = LanguageSection("[DialogSwitch]");
    if (ReportHeaderOff) {
        stream->WriteLine("");
        stream->WriteLine(SectionLine(dialog, 6));
    }
    TKroComponent::WriteReport(stream);
    // Contact type and monitor details are written only for a bound switch.
    if (!GetBoundChannel())
        return;
    WriteReportLine(stream, SectionLine(dialog, 5), ContactText(IsInverted()));
    stream->WriteLine("");
    Monitor->WriteInfo(stream);
}

void TKroSwitch::DetachHardware()
{
    TKroComponent::DetachHardware();
    Monitor->SwitchOff();
}

int TKroSwitch::GetSwitchText(char* buffer, size_t size)
{
    std::snprintf(buffer, size, "%s%s", SectionLine(SwitchSection, 0),
        SectionLine(SwitchSection, (Monitor->ProgramFlags & ProgramAutoReset) ? 2 : 1));
    return 1;
}

TKroSwitchRetry::TKroSwitchRetry(uint32_t referenceCode, uint32_t alarmMask)
    : TKroSwitch(referenceCode, alarmMask, SwitchTypeNone)
{
    Append(new TKroStreamableInt("attempts", &Attempts));
    Append(new TKroStreamableInt("int", &Interval));
    // Latching is what the retries depend on: HandleEvent counts seconds only while the monitor is
    // latched.
    Monitor->ProgramFlags = ProgramEnabled | ProgramLatching;
    Monitor->SetMark(0);
}

void TKroSwitchRetry::HandleEvent(TKroEvent& event)
{
    TKroSwitch::HandleEvent(event);
    if (!(event.TickBits & TickSecond) || !Monitor->IsLatched())
        return;
    ++SecondsCounter;
    // Strictly less, so with an interval of 5 the restart comes when the counter reaches 301, not
    // 300. The product is taken in 64 bits, so a large interval cannot overflow it.
    if (int64_t(Interval) * 60 < SecondsCounter && AttemptsUsed < Attempts) {
        ++AttemptsUsed;
        SecondsCounter = 0;
        Monitor->RequestReset();
        Monitor->ClearAlarm();
    }
    // The mark is set as soon as the last attempt is used, in the same second as its reset
    // request; with 0 attempts it is set in the first latched second.
    Monitor->SetMark(AttemptsUsed >= Attempts);
}

void TKroSwitchRetry::ResetRetryCount()
{
    AttemptsUsed = 0;
    SecondsCounter = 0;
    LastRemaining = 0;
    Monitor->SetMark(0);
}

TKroView* TKroSwitchRetry::CreateProgramDialog() { return MakeProgramDialog(this); }

int TKroSwitchRetry::GetSwitchText(char* buffer, size_t size)
{
    const int32_t left = Attempts - AttemptsUsed;
    int used = std::snprintf(buffer, size, "%s%1d*", SectionLine(SwitchSection, 0), int(left));
    if (left > 0) {
        const int32_t remaining = Interval * 60 - SecondsCounter;
        // The time is appended only if the first part was written whole; otherwise the offset
        // would lie outside the buffer.
        if (used >= 0 && size_t(used) < size) {
            if (remaining <= 60)
                std::snprintf(buffer + used, size - size_t(used), "/%3ds", int(remaining));
            else
                std::snprintf(buffer + used, size - size_t(used), "/%3dm", int((remaining + 59) / 60));
        }
        // Raising the flag lets the next UpdateStatus rebuild the text, so the countdown moves
        // although input and status stay the same.
        if (remaining != LastRemaining) {
            LastRemaining = remaining;
            ElementFlags |= ElementStateChanged;
        }
    }
    return int(ElementFlags & ElementStateChanged);
}

void TKroSwitchRetry::WriteReport(HKroStream* stream)
{
    TKroSwitch::WriteReport(stream);
    if (!GetBoundChannel())
        return;
    const FTextGroup* dialog = LanguageSection("[DialogSwitch]");
    char line[200];
    std::snprintf(line, sizeof line, " %-18s : %d", SectionLine(dialog, 1), int(Attempts));
    stream->WriteLine(line);
    // With a single attempt or none the interval line is left out.
    if (Attempts > 1) {
        std::snprintf(line, sizeof line, " %-18s : %d m", SectionLine(dialog, 2), int(Interval));
        stream->WriteLine(line);
    }
}

TKroLowPressure::TKroLowPressure()
    : TKroSwitchRetry(1004, SignalProcessAlarm)
{
    Monitor->OnDelay = 10;
}

TKroSwitchConcentrate::TKroSwitchConcentrate()
    : TKroSwitchRetry(1006, SignalProcessAlarm)
{
    Monitor->OnDelay = 60;
}

TKroAlarmReset::TKroAlarmReset()
    : TKroSwitch(1007, 0, SwitchTypeOnOff)
{
    ElementFlags |= ElementOn;
    // Keeps at most the two initial flags, so reference lists that select by another flag pass
    // this switch over.
    ReferenceControl->CapabilityFlags &= ReferenceInitialFlags;
    Monitor->CapabilityFlags = 0;
}

void TKroAlarmReset::RunMonitors(TKroEvent& event)
{
    Monitor->HandleEvent(event);
    // Both conditions together give one request per activation, not one per event while the input
    // stays active. The bits are added to the event, which keeps requests already in it.
    if (Monitor->IsActive() && Monitor->IsChanged()) {
        event.What |= EvAlarmMessage;
        event.AlarmWord |= AlarmResetRequest;
    }
}

TKroSlaveSwitch::TKroSlaveSwitch(uint32_t referenceCode, uint32_t alarmMask)
    : TKroSwitch(referenceCode, alarmMask, SwitchTypeNone)
{
    ItemTag = "sub";
    ElementFlags |= ElementOn;
    // Assigned whole, replacing what the base constructors put there. The switch starts inverted;
    // a tank takes the bit back for its low switch.
    Configuration = ElementConfigured | ComponentInverted;
    ReferenceControl->CapabilityFlags = 0;
    Monitor->CapabilityFlags = 0;
    Monitor->OnDelay = 0;
    Monitor->OffDelay = 0;
}

int TKroSlaveSwitch::IsLoggable() { return 0; }

// Does not call the base report, so neither the component's part nor the monitor's details appear.
void TKroSlaveSwitch::WriteReport(HKroStream* stream)
{
    stream->WriteLine(GetText());
    HKroHardware* channel = GetBoundChannel();
    WriteReportLine(stream, "Hardware", channel ? channel->GetName() : "---");
    if (channel)
        WriteReportLine(stream, SectionLine(LanguageSection("[DialogSwitch]"), 5), ContactText(IsInverted()));
}
