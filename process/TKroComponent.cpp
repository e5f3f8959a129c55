#include "TKroComponent.h"

#include "TKroHardwareInterface.h"
#include "TKroReference.h"
#include "core/TKroStreamableLeaves.h"

TKroComponent::TKroComponent(uint32_t referenceCode)
    : TKroElement(referenceCode, TKroRect { 0, 0, 30, 80 })
    , HardwareInterface(new TKroHardwareInterface)
{
    Append(new TKroStreamableStr("als", Alias, AliasSize));
    Append(new TKroStreamableStr("na", ShortName, ShortNameSize));
    Append(HardwareInterface);
}

TKroComponent::~TKroComponent() = default;

void TKroComponent::LoadTexts() { TKroElement::LoadTexts(); }
TKroView* TKroComponent::CreateEditorPage(TKroRect) { return nullptr; }
const char* TKroComponent::GetStatusText() { return "---"; }
void TKroComponent::Initialise() { TKroElement::Initialise(); }
void TKroComponent::ControlOn(uint32_t) {}
void TKroComponent::ControlOff() {}
const char* TKroComponent::GetValueText() { return nullptr; }
void TKroComponent::UpdateDisplayName() { TKroElement::UpdateDisplayName(); }
void TKroComponent::SetUserSuffix(const char*) {}
const char* TKroComponent::GetUserSuffix() { return UserSuffix; }

TKroControl* TKroComponent::GetOwnedControls(int& count)
{
    count = 0;
    return nullptr;
}

void TKroComponent::AttachHardware() {}
void TKroComponent::SetHardwareNumber(uint8_t) {}
const char* TKroComponent::GetDisplayText() { return nullptr; }
int TKroComponent::IsLoggable() { return 0; }
void TKroComponent::WriteReport(HKroStream* stream) { TKroElement::WriteReport(stream); }
int TKroComponent::TakeRedrawRequest() { return 0; }
const char* TKroComponent::GetStateText() { return "r"; }
void TKroComponent::DetachHardware() {}
int TKroComponent::IsInverted() { return (Configuration & ComponentInverted) != 0; }
void TKroComponent::SetInverted(int) {}
void TKroComponent::UpdateRunState() {}
void TKroComponent::OutputOn() {}
void TKroComponent::OutputOff() {}
void TKroComponent::RefreshOutput() {}
void TKroComponent::MarkFromList(TKroControl*, uint32_t) {}
HKroHardware* TKroComponent::GetBoundChannel() const { return nullptr; }
