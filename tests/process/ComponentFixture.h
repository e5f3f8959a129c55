#pragma once

#include "MonitorFixture.h"
#include "core/ObjectRegistry.h"
#include "hardware/HKroGroup.h"
#include "hardware/HKroInputDigital.h"
#include "hardware/HKroOutputRelay.h"
#include "hardware/HardwareAccess.h"
#include "support/RecordingViewFactory.h"

#include <gtest/gtest.h>

// Digital inputs IN1..IN(count) and relays OUT1..OUT4 in the registry slots
// the binding items choose from, the built-in texts and a factory that
// records the host bindings.
class ComponentFixture : public ::testing::Test {
protected:
    explicit ComponentFixture(int inputs = 8)
    {
        ResetHardwareRegisters();
        for (int n = 1; n <= inputs; ++n)
            DigitalIn.Add(new HKroInputDigital(uint8_t(n), nullptr, nullptr));
        for (int n = 1; n <= 4; ++n)
            Relays.Add(new HKroOutputRelayPower(uint8_t(n)));
        Registry.RegHwGroup1 = &DigitalIn;
        Registry.RegHwGroup2 = &Relays;
    }
    ~ComponentFixture() override
    {
        Registry.RegHwGroup1 = nullptr;
        Registry.RegHwGroup2 = nullptr;
    }

    HKroHardware* Input(int number)
    {
        for (HKroHardware* channel = DigitalIn.FirstChannel(); channel; channel = HKroGroup::Next(channel)) {
            if (channel->GetNumber() == number)
                return channel;
        }
        return nullptr;
    }

    // Sets the input's register (1 open) and answers an event that reports
    // the change, as the channel group's update in a pass does.
    TKroEvent SetInput(int number, uint8_t state)
    {
        WriteDigitalInput(number, state);
        TKroEvent event;
        DigitalIn.Update(event);
        return event;
    }

    BuiltInTexts Texts;
    RecordingViewFactory Factory;
    HKroGroup DigitalIn { HwGroupDigitalIn };
    HKroGroup Relays { HwGroupRelays };
};
