#include "TKroSwitch.h"

#include "core/TKroEvent.h"

TKroSwitch::TKroSwitch(uint32_t referenceCode, uint32_t alarmMask, uint32_t switchType)
    : TKroComponent(referenceCode)
    , SwitchType(switchType)
    , Monitor(new TKroMonitorSwitch2(referenceCode, this, &ElementFlags, alarmMask))
{
}

TKroSwitch::~TKroSwitch() { delete Monitor; }

void TKroSwitch::HandleEvent(TKroEvent& event) { TKroComponent::HandleEvent(event); }
void TKroSwitch::LoadTexts() { TKroComponent::LoadTexts(); }
TKroView* TKroSwitch::CreateProgramDialog() { return nullptr; }
int TKroSwitch::UpdateStatus() { return TKroComponent::UpdateStatus(); }
void TKroSwitch::RunMonitors(TKroEvent&) {}
void TKroSwitch::UpdateDisplayName() { TKroComponent::UpdateDisplayName(); }

TKroControl* TKroSwitch::GetOwnedControls(int& count)
{
    count = 1;
    return Monitor;
}

void TKroSwitch::AttachHardware() { TKroComponent::AttachHardware(); }
void TKroSwitch::CopyValueText(char* buffer, size_t size) { TKroComponent::CopyValueText(buffer, size); }
void TKroSwitch::WriteReport(HKroStream* stream) { TKroComponent::WriteReport(stream); }
void TKroSwitch::DetachHardware() { TKroComponent::DetachHardware(); }

int TKroSwitch::GetSwitchText(char* buffer, size_t size)
{
    if (size > 0)
        buffer[0] = '\0';
    return 1;
}

TKroSwitchRetry::TKroSwitchRetry(uint32_t referenceCode, uint32_t alarmMask)
    : TKroSwitch(referenceCode, alarmMask, SwitchTypeNone)
{
}

void TKroSwitchRetry::HandleEvent(TKroEvent& event) { TKroSwitch::HandleEvent(event); }
void TKroSwitchRetry::ResetRetryCount() {}
TKroView* TKroSwitchRetry::CreateProgramDialog() { return nullptr; }
int TKroSwitchRetry::GetSwitchText(char* buffer, size_t size) { return TKroSwitch::GetSwitchText(buffer, size); }
void TKroSwitchRetry::WriteReport(HKroStream* stream) { TKroSwitch::WriteReport(stream); }

TKroLowPressure::TKroLowPressure()
    : TKroSwitchRetry(1004, 1)
{
}

TKroSwitchConcentrate::TKroSwitchConcentrate()
    : TKroSwitchRetry(1006, 1)
{
}

TKroAlarmReset::TKroAlarmReset()
    : TKroSwitch(1007, 0, SwitchTypeOnOff)
{
}

void TKroAlarmReset::RunMonitors(TKroEvent& event) { TKroSwitch::RunMonitors(event); }

TKroSlaveSwitch::TKroSlaveSwitch(uint32_t referenceCode, uint32_t alarmMask)
    : TKroSwitch(referenceCode, alarmMask, SwitchTypeNone)
{
}

int TKroSlaveSwitch::IsLoggable() { return 0; }
void TKroSlaveSwitch::WriteReport(HKroStream* stream) { TKroSwitch::WriteReport(stream); }
