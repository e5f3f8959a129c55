/*
 * Turns demands on a component into switching of its relay channel and mirrors the channel's state
 * back for the display. The demand and binding overrides run the base version first, because it
 * updates the flags and the bound channel that the added step relies on. ElementFlags is the
 * shared state: polling sets change bits there and UpdateStatus takes them out. The variant with a
 * status switch also hands its names and its on state to that switch, once ResolveLinks has found
 * it.
 */
#include "TKroCompRelay.h"

#include "TKroElementList.h"
#include "TKroHardwareInterface.h"
#include "TKroHwDigitalItems.h"
#include "TKroReference.h"
#include "TKroSwitch.h"
#include "core/TKroEvent.h"
#include "core/TKroStreamableLeaves.h"
#include "hardware/HKroHardware.h"

#include <cstdio>

// Element kind of the status switch a relay output may read.
constexpr uint8_t StatusSwitchKind = 59;

TKroCompRelay::TKroCompRelay(uint32_t referenceCode)
    : TKroComponent(referenceCode)
    , Actuator(referenceCode, this)
{
    // The component hands out its texts through these two pointers; they point into the relay's
    // own buffers and so stay valid as long as the relay does.
    ValueText = RelayValueText;
    DisplayText = RelayDisplayText;
    ReferenceControl->SetFlags(RelayLoggedFlag);
    HardwareInterface->AddItem(new TKroHwRelayItem);
}

// With ElementMarked set, only the demand is recorded and the channel is left alone. Otherwise
// OutputOn runs with every call, also when the base has ignored a repeated demand.
void TKroCompRelay::ControlOn(uint32_t value)
{
    TKroComponent::ControlOn(value);
    if (!(ElementFlags & ElementMarked))
        OutputOn();
}

void TKroCompRelay::ControlOff()
{
    TKroComponent::ControlOff();
    if (!(ElementFlags & ElementMarked))
        OutputOff();
}

// LastRelayState starts at 0xFFFF, so the first poll of a relay at 0 or 1 counts as a change and
// gets it drawn. While unbound, the last state is kept and nothing is reported.
void TKroCompRelay::PollRelayState()
{
    HKroHardware* channel = GetBoundChannel();
    if (!channel)
        return;
    const uint32_t state = uint32_t(channel->GetState());
    if (state == LastRelayState)
        return;
    ElementFlags |= ElementStateChanged;
    LastRelayState = state;
    SetState(VsRedraw);
}

// Polls first, so that a change found just now is already in the answer. Only the bits returned
// are cleared: with both set the answer is 0x4040 and a second call without a new change gives 0.
// The display text is emptied here, so a derived kind has to write its own after this call.
int TKroCompRelay::UpdateStatus()
{
    PollRelayState();
    RelayDisplayText[0] = '\0';
    const uint32_t changed = ElementFlags & (ElementStateChanged | ElementTextsChanged);
    ElementFlags &= ~changed;
    return int(changed);
}

void TKroCompRelay::UpdateDisplayName()
{
    TKroComponent::UpdateDisplayName();
    Actuator.SetName(DisplayName.c_str());
}

TKroControl* TKroCompRelay::GetOwnedControls(int& count)
{
    count = 1;
    return &Actuator;
}

void TKroCompRelay::AttachHardware()
{
    TKroComponent::AttachHardware();
    if (GetBoundChannel())
        Actuator.SwitchOn();
    else
        Actuator.SwitchOff();
}

void TKroCompRelay::CopyValueText(char* buffer, size_t size)
{
    HKroHardware* channel = GetBoundChannel();
    if (!channel) {
        TKroComponent::CopyValueText(buffer, size);
        return;
    }
    const bool on = channel->GetState() != 0;
    if (size > 0)
        std::snprintf(buffer, size, "%s", on == bool(IsInverted()) ? "1" : "0");
}

void TKroCompRelay::DetachHardware()
{
    TKroComponent::DetachHardware();
    Actuator.SwitchOff();
}

TKroCompRelayMonitor::TKroCompRelayMonitor(uint32_t referenceCode)
    : TKroCompRelay(referenceCode)
{
    Append(new TKroStreamableChar("rss_link", &StatusSwitchLink));
}

void TKroCompRelayMonitor::HandleEvent(TKroEvent& event)
{
    TKroCompRelay::HandleEvent(event);
    if (!(event.TickBits & TickSecond) || !StatusSwitch)
        return;
    TKroMonitor* monitor = StatusSwitch->GetMonitor();
    // Both bits are cleared and rebuilt from the monitor once a second, so a bit can lag behind
    // the monitor by up to a second.
    ElementFlags &= ~uint32_t(RelayStatusTiming | RelayStatusActive);
    if (monitor->GetStatusText()[0] == '2')
        ElementFlags |= RelayStatusTiming;
    if (monitor->IsActive())
        ElementFlags |= RelayStatusActive;
}

// The switch reports inside the relay's report and shows the relay's texts;
// the relay arms its monitor for good.
void TKroCompRelayMonitor::ResolveLinks(TKroGroup* elementList)
{
    TKroCompRelay::ResolveLinks(elementList);
    StatusSwitch
        = dynamic_cast<TKroSwitch*>(TKroElementList::FindElement(StatusSwitchLink, StatusSwitchKind, elementList));
    // A number that finds nothing and an element of another class both end as null. The link is
    // then set to 0, so that the setting no longer names a switch that cannot be used.
    if (!StatusSwitch) {
        StatusSwitchLink = 0;
        return;
    }
    StatusSwitch->ReportHeaderOff = 1;
    std::snprintf(StatusSwitch->ShortName, ShortNameSize, "%s", ShortName);
    std::snprintf(StatusSwitch->TypeCode, TypeCodeSize, "%s", TypeCode);
    std::snprintf(StatusSwitch->UserSuffix, UserSuffixSize, "%s", UserSuffix);
    StatusSwitch->GetMonitor()->ControlState |= ControlDemanded;
}

void TKroCompRelayMonitor::AttachHardware()
{
    TKroCompRelay::AttachHardware();
    if (StatusSwitch)
        std::snprintf(StatusSwitch->ShortName, ShortNameSize, "%s", ShortName);
}

// Only 0 is passed on: giving up the relay also gives up the switch's input, while moving the
// relay from channel 3 to 5 leaves the switch where it is.
void TKroCompRelayMonitor::SetHardwareNumber(uint8_t number)
{
    TKroCompRelay::SetHardwareNumber(number);
    if (number == 0 && StatusSwitch)
        StatusSwitch->SetHardwareNumber(0);
}

// A status switch with "cfg" bit 3 reads its input inverted while the relay
// is on; flag 0x80 makes it read the input again.
void TKroCompRelayMonitor::ControlOn(uint32_t value)
{
    TKroCompRelay::ControlOn(value);
    if (!StatusSwitch || !StatusSwitch->GetBoundChannel())
        return;
    if (StatusSwitch->Configuration & SwitchInvertedByRelay) {
        StatusSwitch->InvertedByRelay = 1;
        StatusSwitch->ElementFlags |= ElementSettingsChanged;
    }
}

void TKroCompRelayMonitor::ControlOff()
{
    TKroCompRelay::ControlOff();
    if (!StatusSwitch || !StatusSwitch->GetBoundChannel())
        return;
    // Cleared without looking at "cfg" bit 3: the bit may have been taken away while the relay was
    // on, and the inversion must not stay behind.
    StatusSwitch->InvertedByRelay = 0;
    if (StatusSwitch->Configuration & SwitchInvertedByRelay)
        StatusSwitch->ElementFlags |= ElementSettingsChanged;
}

// The relay's own request is answered first; the switch is not asked in that call, so its request
// stays pending for a later one.
int TKroCompRelayMonitor::TakeRedrawRequest()
{
    if (TKroCompRelay::TakeRedrawRequest())
        return 1;
    return StatusSwitch ? StatusSwitch->TakeRedrawRequest() : 0;
}
