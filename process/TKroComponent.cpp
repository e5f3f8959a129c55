/*
 * Ties an element to one hardware channel and keeps both sides in step: the interface record holds
 * the channel, and the channel holds its user object and names. AttachHardware and DetachHardware
 * make and break that link, and SetHardwareNumber moves a component by running one after the
 * other. ElementOn records the demand, ElementOutputOn the command given to the output; the second
 * survives a detach so that the next attach can restore it. While unbound, the value and display
 * texts are null and the status and state texts are placeholders.
 */
#include "TKroComponent.h"

#include "TKroActivator.h"
#include "TKroHardwareInterface.h"
#include "TKroReference.h"
#include "TKroViewFactory.h"
#include "core/LanguageTexts.h"
#include "core/ObjectRegistry.h"
#include "core/ReportLines.h"
#include "core/TKroStreamableLeaves.h"
#include "gui/TKroScreen.h"
#include "hardware/HKroGroup.h"

#include <cstdio>

namespace {

// A channel given up is left at rest, so that no output stays driven by a
// component that no longer owns it: a relay off, a current output at 0.
void PutAtRest(HKroHardware& channel)
{
    if (channel.GetType() == HwTypeRelay)
        channel.Off();
    else if (channel.GetType() == HwTypeCurrentOut)
        channel.SetValue(0);
}

} // namespace

TKroComponent::TKroComponent(uint32_t referenceCode)
    : TKroElement(referenceCode, TKroRect { 0, 0, 30, 80 })
    , HardwareInterface(new TKroHardwareInterface)
{
    ReferenceControl->SetFlags(ComponentReferenceFlags);
    // Set before stored settings are read, so the bit is the default for a component whose record
    // says nothing else.
    Configuration |= ComponentInverted;
    SetState(VsRedraw);
    Append(new TKroStreamableStr("als", Alias, AliasSize));
    Append(new TKroStreamableStr("na", ShortName, ShortNameSize));
    Append(HardwareInterface);
}

// The channel must not keep texts or a user that are about to go.
TKroComponent::~TKroComponent() { TKroComponent::DetachHardware(); }

void TKroComponent::LoadTexts()
{
    TKroElement::LoadTexts();
    // Reloaded texts make a bound component announce itself to the host once more; 1 stands for
    // bound, and DetachHardware sends 0.
    if (GetBoundChannel())
        NotifyHostBinding(this, 1);
}

TKroView* TKroComponent::CreateEditorPage(TKroRect bounds) { return MakeEditorPage(this, bounds); }

const char* TKroComponent::GetStatusText()
{
    HKroHardware* channel = GetBoundChannel();
    return channel ? channel->GetName() : "---";
}

void TKroComponent::Initialise()
{
    HardwareInterface->SelectStoredType();
    TKroElement::Initialise();
}

// Records the demand and asks for a redraw; a repeated call changes nothing. Switching the channel
// is left to derived kinds, which call OutputOn and OutputOff themselves.
void TKroComponent::ControlOn(uint32_t)
{
    if (ElementFlags & ElementOn)
        return;
    ElementFlags |= ElementOn;
    SetState(VsRedraw);
}

void TKroComponent::ControlOff()
{
    if (!(ElementFlags & ElementOn))
        return;
    ElementFlags &= ~uint32_t(ElementOn);
    SetState(VsRedraw);
}

// Null while unbound, so a caller has to test the result before using it as a string.
const char* TKroComponent::GetValueText() { return GetBoundChannel() ? ValueText : nullptr; }

void TKroComponent::UpdateDisplayName()
{
    TKroElement::UpdateDisplayName();
    // The channel was given these names when it was bound, so a change has to be passed on to it
    // here.
    if (HKroHardware* channel = GetBoundChannel())
        channel->SetUser(ShortName, DisplayName.c_str());
    UpdateStatus();
}

// Null counts as an empty suffix, and a text longer than the buffer is cut off.
void TKroComponent::SetUserSuffix(const char* text)
{
    std::snprintf(UserSuffix, sizeof UserSuffix, "%s", text ? text : "");
    ElementFlags |= ElementTextsChanged;
    UpdateDisplayName();
}

const char* TKroComponent::GetUserSuffix() { return UserSuffix; }

TKroControl* TKroComponent::GetOwnedControls(int& count)
{
    count = 0;
    return nullptr;
}

// A channel must match in number and type, and the first match in the group wins: with number 5
// and type 11, a channel 5 of another type is passed over. If none matches, the number is reset to
// 0 and the component counts as unassigned. Without a group the number is kept and only the
// binding is cleared.
void TKroComponent::AttachHardware()
{
    TKroHardwareInterface& hwif = *HardwareInterface;
    HKroGroup* group = hwif.GetChannelGroup();
    if (group && hwif.ChannelNumber != 0) {
        HKroHardware* found = nullptr;
        for (HKroHardware* channel = group->FirstChannel(); channel; channel = HKroGroup::Next(channel)) {
            if (channel->GetNumber() == hwif.ChannelNumber && channel->GetType() == hwif.ChannelType) {
                found = channel;
                break;
            }
        }
        if (found) {
            // The binding comes first because UpdateStatus reaches the channel through it. The
            // user object set next is what DetachHardware later compares to tell whether the
            // channel is still its own.
            hwif.SetBoundChannel(found);
            found->SetUserObject(this);
            found->SetUser(ShortName, DisplayName.c_str());
            UpdateStatus();
        } else {
            hwif.ChannelNumber = 0;
            hwif.SetBoundChannel(nullptr);
            ReferenceControl->Disable();
        }
    } else {
        hwif.SetBoundChannel(nullptr);
    }
    const bool bound = hwif.IsBound();
    if (bound)
        NotifyHostBinding(this, 1);
    // An output commanded on keeps running on the channel it is moved to.
    if (bound && (ElementFlags & ElementOutputOn))
        hwif.GetBoundChannel()->On();
    // Type 0 names no channel type, so the reference control is then left as it is; otherwise it
    // is enabled exactly while bound.
    if (hwif.ChannelType != 0) {
        if (bound)
            ReferenceControl->Enable();
        else
            ReferenceControl->Disable();
    }
}

// Moving a running relay from 3 to 5 switches 3 off, stores 5, binds it and switches it on, since
// ElementOutputOn is still set. With 0 the component just ends up unbound. Both calls are virtual,
// so derived kinds take their own steps too.
void TKroComponent::SetHardwareNumber(uint8_t number)
{
    DetachHardware();
    HardwareInterface->ChannelNumber = number;
    AttachHardware();
    ElementFlags |= ElementSettingsChanged;
}

const char* TKroComponent::GetDisplayText() { return GetBoundChannel() ? DisplayText : nullptr; }
int TKroComponent::IsLoggable() { return GetBoundChannel() != nullptr; }

void TKroComponent::WriteReport(HKroStream* stream)
{
    if (!ReportHeaderOff)
        TKroElement::WriteReport(stream);
    HKroHardware* channel = GetBoundChannel();
    WriteReportLine(stream, "Hardware", channel ? channel->GetName() : "---");
}

// Without a screen the display counts as drawing directly.
int TKroComponent::TakeRedrawRequest()
{
    if (!GetBoundChannel())
        return 0;
    // A pending redraw counts only while the component is exposed, but a state change gets through
    // in either case. ElementStateChanged is not cleared here; relay components clear it in
    // UpdateStatus.
    const bool requested = HasState(VsExposed) && (State & (VsRedraw | VsRedrawQueued));
    if (!requested && !(ElementFlags & ElementStateChanged))
        return 0;
    const bool direct = !Registry.RegScreen || Registry.RegScreen->DirectDrawing;
    ClearState(direct ? VsRedraw : VsRedrawQueued);
    return 1;
}

const char* TKroComponent::GetStateText()
{
    HKroHardware* channel = GetBoundChannel();
    if (!channel)
        return "r";
    if (!Section)
        return "l";
    const bool on = channel->GetState() != 0;
    return SectionLine(Section, on == bool(IsInverted()) ? 1 : 2);
}

// A channel that another component took over since (two components loaded
// on one channel: its user is the last one bound) stays as that component
// drives it: it is neither put at rest nor released, nor hidden on the host.
void TKroComponent::DetachHardware()
{
    HKroHardware* channel = GetBoundChannel();
    const bool own = channel && channel->GetUserObject() == this;
    if (own)
        NotifyHostBinding(this, 0);
    if (HardwareInterface->ChannelType == 0)
        return;
    if (own) {
        // Acts on the channel directly: OutputOff would also clear ElementOutputOn, and
        // AttachHardware could no longer restart the output on a new channel. The channel is put
        // at rest while this component is still its user.
        PutAtRest(*channel);
        channel->ReleaseUser();
    }
    HardwareInterface->SetBoundChannel(nullptr);
    ReferenceControl->Disable();
}

int TKroComponent::IsInverted() { return (Configuration & ComponentInverted) != 0; }

void TKroComponent::SetInverted(int flag)
{
    const uint8_t old = Configuration;
    if (flag)
        Configuration |= ComponentInverted;
    else
        Configuration &= uint8_t(~ComponentInverted);
    // Setting the value it already has raises no settings change.
    if (Configuration != old)
        ElementFlags |= ElementSettingsChanged;
}

void TKroComponent::UpdateRunState() {}

// The flag is set even without a channel, so an output commanded on while unbound starts as soon
// as AttachHardware finds its channel.
void TKroComponent::OutputOn()
{
    if (HKroHardware* channel = GetBoundChannel())
        channel->On();
    ElementFlags |= ElementOutputOn;
}

void TKroComponent::OutputOff()
{
    if (HKroHardware* channel = GetBoundChannel())
        channel->Off();
    ElementFlags &= ~uint32_t(ElementOutputOn);
}

void TKroComponent::RefreshOutput() {}

// Starts from unmarked, so a null control or an empty list leaves the flag clear. One common bit
// is enough: data 0x6 marks with mask 0x2 but not with mask 0x1. The cast is unchecked, so the
// demand list may hold nothing but TKroActivatorItem objects.
void TKroComponent::MarkFromList(TKroControl* control, uint32_t mask)
{
    ElementFlags &= ~uint32_t(ElementMarked);
    if (!control)
        return;
    for (TKroObject* item = control->DemandList.First; item; item = item->Link) {
        if (static_cast<TKroActivatorItem*>(item)->GetData() & mask) {
            ElementFlags |= ElementMarked;
            return;
        }
    }
}

HKroHardware* TKroComponent::GetBoundChannel() const { return HardwareInterface->GetBoundChannel(); }
