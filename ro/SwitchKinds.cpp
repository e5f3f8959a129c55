/*
 * Builds the switch elements and then sets up their monitors. The create functions for plain
 * switches choose number, signal and switch type; the fix functions reach the monitor through the
 * element and add program flags and delays. The status switch alone also has capability flags
 * cleared, on its reference and on its monitor.
 */
#include "SwitchKinds.h"

#include "core/TKroEvent.h"
#include "process/TKroReference.h"
#include "process/TKroSwitch.h"

namespace SwitchKinds {

namespace {

// The mask the factory clears the status switch monitor's capability flags with.
constexpr uint32_t StatusMonitorMask = 0xFFEDFFE7;

// Neither the cast nor the dereference is checked: the element must be a TKroSwitch or derived
// from it, and it must have a monitor.
TKroMonitor& MonitorOf(TKroElement& element) { return *static_cast<TKroSwitch&>(element).GetMonitor(); }

void FixMonitor(TKroElement& element, uint32_t program, uint32_t delay)
{
    TKroMonitor& monitor = MonitorOf(element);
    // Flags are added to those already set, while the on delay is overwritten.
    monitor.ProgramFlags |= program;
    monitor.OnDelay = delay;
}

} // namespace

TKroElement* CreateStatus(TKroRoElementList&) { return new TKroSwitch(1013, SignalProcessAlarm, SwitchTypeNone); }
TKroElement* Create1000(TKroRoElementList&) { return new TKroSwitch(1000, SignalProcessAlarm, SwitchTypeOff); }
TKroElement* Create1003(TKroRoElementList&) { return new TKroSwitch(1003, SignalProcessAlarm, SwitchTypeOnOff); }
TKroElement* Create1005(TKroRoElementList&) { return new TKroSwitch(1005, SignalProcessAlarm, SwitchTypeOff); }

// Among the elements built directly as TKroSwitch, this one alone passes
// SignalExternalRegeneration; the others pass SignalProcessAlarm.
TKroElement* Create1008(TKroRoElementList&)
{
    return new TKroSwitch(1008, SignalExternalRegeneration, SwitchTypeOnOff);
}

TKroElement* Create1009(TKroRoElementList&) { return new TKroSwitch(1009, SignalProcessAlarm, SwitchTypeOnOff); }
TKroElement* Create1010(TKroRoElementList&) { return new TKroSwitch(1010, SignalProcessAlarm, SwitchTypeOnOff); }
TKroElement* Create1011(TKroRoElementList&) { return new TKroSwitch(1011, SignalProcessAlarm, SwitchTypeOnOff); }
TKroElement* CreateLowPressure(TKroRoElementList&) { return new TKroLowPressure; }
TKroElement* CreateConcentrate(TKroRoElementList&) { return new TKroSwitchConcentrate; }
TKroElement* CreateAlarmReset(TKroRoElementList&) { return new TKroAlarmReset; }

void FixStatus(TKroElement& element, TKroRoElementList&)
{
    element.ReferenceControl->ClearFlags(0xFFFFFFFF);
    // The mask has zeros at bits 3, 4, 17 and 20 (its complement is 0x00120018), so only those
    // flags can remain on the monitor.
    MonitorOf(element).ClearFlags(StatusMonitorMask);
    FixMonitor(element, ProgramLatching, 1);
    // FixMonitor sets just the on delay, so the off delay needs its own line.
    MonitorOf(element).OffDelay = 1;
}

void FixLatching4s(TKroElement& element, TKroRoElementList&) { FixMonitor(element, ProgramLatching, 4); }
void FixLatching1s(TKroElement& element, TKroRoElementList&) { FixMonitor(element, ProgramLatching, 1); }

void FixRegeneration(TKroElement& element, TKroRoElementList&)
{
    FixMonitor(element, ProgramLatchingHidden | ProgramAutoReset, 1);
}

} // namespace SwitchKinds
