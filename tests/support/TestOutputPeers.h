#pragma once

#include "core/ObjectRegistry.h"
#include "hardware/HKroHardware.h"
#include "process/TKroActivator.h"
#include "process/TKroComponent.h"
#include "process/TKroControl.h"
#include "process/TKroDosingTankLink.h"
#include "process/TKroHardwareInterface.h"
#include "process/TKroHwCurrentOutputItem.h"
#include "process/TKroHwInterfaceItem.h"
#include "process/TKroMeasuredValue.h"
#include "process/TKroReference.h"

#include <cstdint>

// Stand-ins for the elements the relay outputs link to, made for the tests
// only: a conductivity (kind 21), a current output (kind 83) and a dosing
// tank (kind 81). Each offers exactly what the outputs ask of it.

// A conductivity on a conductivity channel of the registry's group 5 whose
// value the test sets; in µS with two decimals (scale 100).
class TestConductivity : public TKroComponent, public TKroMeasuredValue {
public:
    TestConductivity()
        : TKroComponent(10)
    {
        HardwareInterface->AddItem(new TKroHwInterfaceItem("Cap.", HwTypeConductivity, Registry.RegHwGroup5));
    }

    uint32_t GetValue() override { return Value; }
    int32_t GetScale() override { return 100; }
    const char* GetUnitText() override { return "\xB5S"; }

    uint32_t Value = 0;
};

// A current output on a 0-20 mA output of the registry's group 8.
class TestCurrentOutput : public TKroComponent {
public:
    TestCurrentOutput()
        : TKroComponent(70)
    {
        ReferenceControl->ClearFlags(0xFFFFFFFF);
        HardwareInterface->AddItem(new TKroHwCurrentOutputItem);
    }
};

// A dosing tank whose empty flag the test sets.
class TestDosingTank : public TKroComponent, public TKroDosingTankLink {
public:
    TestDosingTank()
        : TKroComponent(1101)
    {
    }

    int IsLowLevel() override { return Empty; }
    void SetPumpLink(uint8_t flag) override { PumpLink = flag; }

    int Empty = 0;
    uint8_t PumpLink = 0;
};

// Demands and releases controls as a process phase does when it is entered:
// the phase's earlier demand is released, the new one made when its value is
// not 0, then the owner's run state is brought up to date.
class TestPhase {
public:
    // data: the phase's request word (bit 0 in production).
    void Enter(TKroControl& control, uint32_t value, uint32_t data = 0)
    {
        control.RemoveDemand(&Requester);
        if (value != 0)
            control.AddDemand(&Requester, data, value);
        if (auto* owner = dynamic_cast<TKroComponent*>(control.GetOwner()))
            owner->UpdateRunState();
    }
    void Leave(TKroControl& control) { Enter(control, 0); }

    TKroActivator Requester;
};
