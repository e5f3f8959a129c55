/*
 * Adds a speed to a relay component: a demand switches the relay and its value also goes to a
 * linked current output as a percentage. Speed is the shared state: ControlOn and ControlOff set
 * it, SendSpeed writes it out and the text methods show it. ResolveLinks has to find the output
 * first; while none is bound, values and texts are those of the plain relay. FollowCurrentOutput
 * brings the editor kind and the output back in line after settings or bindings have changed.
 */
#include "TKroComponentSoftStarter.h"

#include "TKroElementList.h"
#include "TKroHardwareInterface.h"
#include "core/TKroStreamableLeaves.h"

#include <cstdio>

// Element kind of the current output a soft starter drives.
constexpr uint8_t CurrentOutputKind = 83;

TKroComponentSoftStarter::TKroComponentSoftStarter(uint32_t referenceCode)
    : TKroCompRelayMonitor(referenceCode)
{
    Append(new TKroStreamableChar("cout_link", &CurrentOutputLink));
}

bool TKroComponentSoftStarter::CurrentOutputBound() const
{
    return CurrentOutput && CurrentOutput->GetBoundChannel();
}

// Uses CurrentOutput without a test, so callers check CurrentOutputBound first. The value goes out
// with the range 0 to 100.
void TKroComponentSoftStarter::SendSpeed() { CurrentOutput->GetHardwareInterface()->WriteValue(Speed, 0, 100); }

void TKroComponentSoftStarter::FollowCurrentOutput()
{
    if (!CurrentOutput)
        return;
    // Falls back to the check box first, so that an output that has lost its channel no longer
    // offers a percentage. The speed is sent again only while the starter is on.
    Actuator.EditorKind = ActuatorCheckBox;
    if (!CurrentOutputBound())
        return;
    Actuator.EditorKind = ActuatorPercentage;
    if (ElementFlags & ElementOn)
        SendSpeed();
}

// The current output reports inside the starter's report and shows the
// starter's texts.
void TKroComponentSoftStarter::ResolveLinks(TKroGroup* elementList)
{
    TKroCompRelayMonitor::ResolveLinks(elementList);
    CurrentOutput = dynamic_cast<TKroComponent*>(
        TKroElementList::FindElement(CurrentOutputLink, CurrentOutputKind, elementList));
    if (!CurrentOutput) {
        CurrentOutputLink = 0;
        Actuator.EditorKind = ActuatorCheckBox;
        return;
    }
    CurrentOutput->ReportHeaderOff = 1;
    std::snprintf(CurrentOutput->ShortName, ShortNameSize, "%s", ShortName);
    std::snprintf(CurrentOutput->TypeCode, TypeCodeSize, "%s", TypeCode);
    std::snprintf(CurrentOutput->UserSuffix, UserSuffixSize, "%s", UserSuffix);
}

void TKroComponentSoftStarter::AttachHardware()
{
    TKroCompRelayMonitor::AttachHardware();
    if (CurrentOutput)
        std::snprintf(CurrentOutput->ShortName, ShortNameSize, "%s", ShortName);
}

void TKroComponentSoftStarter::SetHardwareNumber(uint8_t number)
{
    TKroCompRelayMonitor::SetHardwareNumber(number);
    // Only 0 goes further: the current output then gives up its channel together with the relay,
    // and the editor returns to the check box. Any other number leaves the output's binding alone.
    if (number != 0)
        return;
    if (CurrentOutput)
        CurrentOutput->SetHardwareNumber(0);
    Actuator.EditorKind = ActuatorCheckBox;
}

void TKroComponentSoftStarter::ApplySettings()
{
    TKroCompRelayMonitor::ApplySettings();
    FollowCurrentOutput();
}

void TKroComponentSoftStarter::RefreshOutput() { FollowCurrentOutput(); }

// The speed is kept also while the current output is unbound: the output
// bound later gets the speed demanded now.
void TKroComponentSoftStarter::ControlOn(uint32_t value)
{
    TKroCompRelayMonitor::ControlOn(value);
    // ControlOn(60) thus switches the relay first, then keeps 60 and sends it if the output is
    // bound.
    Speed = int32_t(value);
    if (CurrentOutputBound())
        SendSpeed();
}

void TKroComponentSoftStarter::ControlOff()
{
    TKroCompRelayMonitor::ControlOff();
    // Zeroed before sending, so that a bound output is driven to the bottom of its range.
    Speed = 0;
    if (CurrentOutputBound())
        SendSpeed();
}

void TKroComponentSoftStarter::CopyValueText(char* buffer, size_t size)
{
    if (!CurrentOutputBound()) {
        TKroCompRelayMonitor::CopyValueText(buffer, size);
        return;
    }
    if (size > 0)
        std::snprintf(buffer, size, "%d", int(Speed));
}

int TKroComponentSoftStarter::UpdateStatus()
{
    // Has to come first, because the base empties RelayDisplayText, which is filled with the speed
    // below.
    const int changed = TKroCompRelayMonitor::UpdateStatus();
    if (!CurrentOutputBound())
        return changed;
    // A new speed is signalled by VsRedraw and not in the returned bits: a step from 40 to 60 with
    // the relay state and texts unchanged returns 0 and still asks for a redraw.
    if (Speed != LastShownSpeed) {
        LastShownSpeed = Speed;
        SetState(VsRedraw);
    }
    std::snprintf(RelayDisplayText, TextSize, "%d", int(Speed));
    return changed;
}
