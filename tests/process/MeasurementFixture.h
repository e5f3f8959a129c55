#pragma once

#include "MonitorFixture.h"
#include "core/ObjectRegistry.h"
#include "core/TKroEvent.h"
#include "hardware/HKroADC.h"
#include "hardware/HKroDAC.h"
#include "hardware/HKroGroup.h"
#include "hardware/HardwareAccess.h"
#include "process/TKroElementList.h"
#include "support/RecordText.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

// The analogue channels of a small device in the registry slots the
// measuring items choose from: conductivity inputs CM1 and CM2, the
// temperature input TM1, the 0-20 mA inputs IN-mA1 and IN-mA2 and the 0-20 mA
// outputs OUT-mA1 and OUT-mA2, with the built-in texts and an element list
// that runs the start-up stages and the passes.
class MeasurementFixture : public ::testing::Test {
protected:
    static constexpr uint32_t Cm1Register = 10;
    static constexpr uint32_t Cm2Register = 12;
    static constexpr uint32_t Tm1Register = 11;
    static constexpr uint32_t Ma1Register = 14;
    static constexpr uint32_t Ma2Register = 15;

    MeasurementFixture()
    {
        SetModelCode(Model7800);
        ResetHardwareRegisters();
        // One sample per channel average, so that only the items' rings of
        // 12 samples smooth the readings.
        Conductivity.Add(new HKroConductivity(1, Cm1Register, 1));
        Conductivity.Add(new HKroConductivity(2, Cm2Register, 1));
        Temperature.Add(new HKroTemperature(1, Tm1Register));
        CurrentIn.Add(new HKroInput0_20mA(1, Ma1Register, 1));
        CurrentIn.Add(new HKroInput0_20mA(2, Ma2Register, 1));
        CurrentOut.Add(new HKroOutput0_20mA(1));
        CurrentOut.Add(new HKroOutput0_20mA(2));
        Registry.RegHwGroup5 = &Conductivity;
        Registry.RegHwGroup6 = &Temperature;
        Registry.RegHwGroup8 = &CurrentOut;
        Registry.RegHwGroup9 = &CurrentIn;
    }
    ~MeasurementFixture() override
    {
        Registry.RegHwGroup5 = Registry.RegHwGroup6 = Registry.RegHwGroup8 = Registry.RegHwGroup9 = nullptr;
    }

    // Lists the element, then gives it the keys of its "element" group, as
    // the settings file does.
    template <class T> T& Add(T* element, const std::string& keys)
    {
        List.Insert(element);
        LoadFrom(*element, "<element>\n" + keys + "</element>\n");
        Groups.emplace_back(element, keys);
        return *element;
    }

    // The start-up stages: the related-object lists are built, the elements
    // get their keys again (now with the lists' choices), then links,
    // initialisation and settings.
    void Start()
    {
        List.RelateElements();
        for (const auto& [element, keys] : Groups)
            LoadFrom(*element, "<element>\n" + keys + "</element>\n");
        List.LinkElements();
        List.InitialiseElements();
        List.ApplyElementSettings();
    }

    // Deletes every element.
    void ClearList()
    {
        List.Clear();
        Groups.clear();
    }

    // n timer passes: the channels take their registers, then the monitors
    // and the elements run; every tenth pass of the fixture carries the
    // second.
    void Tick(int n = 1)
    {
        for (int i = 0; i < n; ++i) {
            TKroEvent event;
            event.What = EvTick;
            event.TickBits = Tick100Ms;
            if (++Passes % 10 == 0)
                event.TickBits |= TickSecond;
            for (HKroGroup* group : { &Conductivity, &Temperature, &CurrentIn })
                group->Update(event);
            List.RunMonitors(event);
            List.HandleEvent(event);
        }
    }

    // Passes up to the next one that carries the second.
    void Second()
    {
        do
            Tick();
        while (Passes % 10 != 0);
    }

    BuiltInTexts Texts;
    HKroGroup Conductivity { HwGroupConductivity };
    HKroGroup Temperature { HwGroupTemperature };
    HKroGroup CurrentIn { HwGroupCurrentIn };
    HKroGroup CurrentOut { HwGroupCurrentOut };
    TKroElementList List;
    std::vector<std::pair<TKroElement*, std::string>> Groups;
    int Passes = 0;
};

// The "hwif" group of a component bound to channel type and number.
inline std::string Channel(int type, int number)
{
    return "<hwif>\n<hwn>" + std::to_string(number) + "</hwn>\n<hwt>" + std::to_string(type) + "</hwt>\n</hwif>\n";
}
