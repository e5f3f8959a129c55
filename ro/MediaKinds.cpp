/*
 * Builds the e-mail, serial, card, network and disk elements without asking whether the model has
 * the hardware. That question comes later, in the fix functions, which differ only in the feature
 * they pass to one shared helper.
 */
#include "MediaKinds.h"

#include "core/ObjectRegistry.h"
#include "hardware/HKroComPort.h"
#include "hardware/HardwareAccess.h"
#include "logging/TKroEmail.h"
#include "logging/TKroEthernet.h"
#include "logging/TKroHardDisk.h"
#include "logging/TKroMMC.h"
#include "logging/TKroSerialPort.h"
#include "process/TKroReference.h"

namespace {

// With the feature present the reference keeps the flags it had; without it the full word becomes
// zero.
void HideWithout(uint8_t feature, TKroElement& element)
{
    if (!HasFeature(feature))
        element.ReferenceControl->CapabilityFlags = 0;
}

} // namespace

namespace MediaKinds {

TKroElement* CreateEmail(TKroRoElementList&) { return new TKroEmail; }
// The registry is read when the element is created, so the constructor gets the port registered at
// that moment.
TKroElement* CreateSerialRs485(TKroRoElementList&) { return new TKroSerialPort(Registry.RegPortRs485); }
TKroElement* CreateSerialRs232(TKroRoElementList&) { return new TKroSerialPort(Registry.RegPortRs232); }
TKroElement* CreateMemoryCard(TKroRoElementList&) { return new TKroMMC; }
TKroElement* CreateEthernet(TKroRoElementList&) { return new TKroEthernet; }
TKroElement* CreateHardDisk(TKroRoElementList&) { return new TKroHardDisk; }

void FixNetwork(TKroElement& element, TKroRoElementList&) { HideWithout(FeatureNetwork, element); }
void FixRs485(TKroElement& element, TKroRoElementList&) { HideWithout(FeatureRs485, element); }
void FixRs232(TKroElement& element, TKroRoElementList&) { HideWithout(FeatureRs232, element); }

} // namespace MediaKinds
