/*
 * Samples the battery channel on ticks, converts the reading to hundredths of a volt and leaves
 * the judgement to a monitor. The monitor is created once, in the constructor, and on a measuring
 * model is given the addresses of Voltage and the decimals. HandleEvent only refreshes Voltage;
 * the monitor itself runs when RunMonitors is called.
 */
#include "TKroBattery.h"

#include "TKroHardwareInterface.h"
#include "TKroHwInterfaceItem.h"
#include "TKroMonitorDevice.h"
#include "TKroMonitorValue.h"
#include "TKroReference.h"
#include "core/ObjectRegistry.h"
#include "core/TKroEvent.h"
#include "hardware/HKroADC.h"

namespace {

constexpr uint32_t BatteryCode = 50;
constexpr uint32_t LowVoltageCode = 51;
// 2,10 V after 10 s.
constexpr uint32_t LowVoltageLimit = 210;
constexpr uint32_t LowVoltageDelay = 10;
// "cfg" bit 2, which the battery leaves clear.
constexpr uint8_t ConfigurationBit2 = 0x4;

// Called from the constructor's initialiser list: Measures is declared before Monitor and so is
// already set, while Voltage and the two decimals get their values only afterwards. Just their
// addresses may be used here, and the member order must stay.
TKroMonitor* MakeMonitor(TKroBattery* battery)
{
    if (!battery->Measures)
        return new TKroMonitorClock(battery);
    auto* monitor = new TKroMonitorValue("min", LowVoltageCode, battery, &battery->Voltage, &battery->LimitDecimals,
        &battery->ValueDecimals, 0);
    monitor->OnDelay = LowVoltageDelay;
    monitor->Limit = LowVoltageLimit;
    return monitor;
}

} // namespace

TKroBattery::TKroBattery(bool measures)
    : TKroComponent(BatteryCode)
    , Measures(measures)
    , Monitor(MakeMonitor(this))
{
    Configuration &= uint8_t(~ConfigurationBit2);
    // Takes back the capability flags that the component's constructor has just set.
    ReferenceControl->ClearFlags(0xFFFFFFFF);
    HardwareInterface->AddItem(new TKroHwInterfaceItem("Pow", ChannelType, Registry.RegHwGroup10));
    Monitor->AttachSettings(this);
}

// The monitor's settings group belongs to the element's record, which
// deletes it.
TKroBattery::~TKroBattery() { delete Monitor; }

void TKroBattery::HandleEvent(TKroEvent& event)
{
    TKroComponent::HandleEvent(event);
    if (event.What & EvTick)
        ReadVoltage();
}

void TKroBattery::Initialise()
{
    TKroComponent::Initialise();
    Monitor->SetName(DisplayName.c_str());
}

void TKroBattery::LoadTexts()
{
    TKroElement::LoadTexts();
    Monitor->LoadTexts();
}

void TKroBattery::RunMonitors(TKroEvent& event) { Monitor->HandleEvent(event); }

TKroControl* TKroBattery::GetOwnedControls(int& count)
{
    count = 1;
    return Monitor;
}

// A battery without a channel reads 0 V, which is no low battery.
void TKroBattery::AttachHardware()
{
    TKroComponent::AttachHardware();
    if (!HardwareInterface->IsBound())
        Monitor->SwitchOff();
}

void TKroBattery::WriteReport(HKroStream*) {}

void TKroBattery::ReadVoltage()
{
    auto* channel = dynamic_cast<HKroADC*>(HardwareInterface->GetBoundChannel());
    const uint32_t raw = channel ? uint32_t(channel->Average()) : 0;
    // The product is formed in 64 bits, so a large reading cannot overflow, and the shift drops
    // the fraction. An average of 662 gives 215150 and then 210, exactly the limit; 661 gives 209.
    Voltage = uint32_t((uint64_t(raw) * 325) >> 10);
}

// The cast holds because MakeMonitor creates a TKroMonitorValue exactly when Measures is set, and
// Measures is const.
uint32_t TKroBattery::GetLimit() { return Measures ? static_cast<TKroMonitorValue*>(Monitor)->Limit : 0; }
