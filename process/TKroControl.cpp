/*
 * Keeps the demands that requesters place on an element and passes them on to that element as
 * ControlOn and ControlOff. Each accepted demand becomes an item in DemandList, and the owner is
 * released once the list is empty. The remaining virtuals are neutral defaults for derived
 * controls.
 */
#include "TKroControl.h"

#include "TKroActivator.h"
#include "TKroElement.h"
#include "TKroRelatedObject.h"
#include "TKroViewFactory.h"

TKroControl::TKroControl(uint32_t kindCode, TKroElement* owner)
    : KindCode(kindCode)
    , Owner(owner)
{
}

const char* TKroControl::Name() { return ControlName.c_str(); }
void TKroControl::SetName(const char* text) { ControlName = text ? text : ""; }
// Yields the bit itself, 0x2, so test it against zero and not against 1.
int TKroControl::IsEnabled() { return ControlState & ControlEnabled; }
uint32_t TKroControl::KindBits() { return CapabilityFlags; }
uint32_t TKroControl::Number() { return KindCode; }

const char* TKroControl::GetMessageText() { return Name(); }
const char* TKroControl::GetDescription() { return ""; }
void TKroControl::Disable() { ControlState &= uint8_t(~ControlEnabled); }
void TKroControl::Enable() { ControlState |= ControlEnabled; }
void TKroControl::SetFlags(uint32_t mask) { CapabilityFlags |= mask; }
void TKroControl::ClearFlags(uint32_t mask) { CapabilityFlags &= ~mask; }

void TKroControl::SwitchOn()
{
    Enable();
    ControlState |= ControlSwitchedOn;
}

// Blocks new demands but leaves the listed ones in place; RemoveDemand does not check the switch,
// so they can still be released.
void TKroControl::SwitchOff()
{
    Disable();
    ControlState &= uint8_t(~ControlSwitchedOn);
}

void TKroControl::AddDemand(TKroObject* requester, uint32_t data, uint32_t value)
{
    if (!(ControlState & ControlSwitchedOn))
        return;
    DemandList.Append(new TKroActivatorItem(requester, data));
    // Called for each accepted demand, not just the first, so a later requester's value reaches
    // the owner too. The owner may be null.
    if (Owner)
        Owner->ControlOn(value);
    ControlState |= ControlDemanded;
}

void TKroControl::RemoveDemand(TKroObject* requester)
{
    DemandList.Remove(requester);
    // Two demands by one requester need two removals before the owner goes off.
    if (DemandList.First)
        return;
    if (Owner)
        Owner->ControlOff();
    ControlState &= uint8_t(~ControlDemanded);
}

void TKroControl::AttachSettings(TKroStreamable*) {}
int TKroControl::HasFlag80() { return 0; }
int TKroControl::IsArmed() { return 0; }
void TKroControl::PostAlarm(TKroEvent&) {}
TKroElement* TKroControl::GetOwner() { return Owner; }

TKroView* TKroControl::CreateEditorWidget(TKroRelatedObject* item, uint32_t, uint32_t mask, TKroRect rect)
{
    return MakeCheckBox(item->Name(), &item->RequestedState, mask, rect);
}

void TKroControl::NotifyOwnerView(uint32_t) {}
const char* TKroControl::GetOwnerStateText(uint32_t) { return nullptr; }
void TKroControl::ClearAlarm() {}
void TKroControl::ResetDelay() {}
