#pragma once

#include "ComponentFixture.h"
#include "hardware/HKroDAC.h"
#include "process/TKroElementList.h"
#include "support/RecordText.h"
#include "support/TestOutputPeers.h"

#include <string>

// The "hwif" lines of a component on relay n.
inline std::string OnRelay(int n) { return "<hwif>\n<hwn>" + std::to_string(n) + "</hwn>\n<hwt>1</hwt>\n</hwif>\n"; }

// Relays OUT1..OUT4, digital inputs, a conductivity channel CM1 and two
// 0-20 mA outputs, with an element list whose elements run passes as the
// device's main loop runs them.
class OutputFixture : public ComponentFixture {
protected:
    OutputFixture()
    {
        Conductivity.Add(new HKroHardware(HwTypeConductivity, 1, "CM", nullptr));
        CurrentOutputs.Add(new HKroOutput0_20mA(1));
        CurrentOutputs.Add(new HKroOutput0_20mA(2));
        Registry.RegHwGroup5 = &Conductivity;
        Registry.RegHwGroup8 = &CurrentOutputs;
    }
    ~OutputFixture() override
    {
        List.Clear();
        Registry.RegHwGroup5 = nullptr;
        Registry.RegHwGroup8 = nullptr;
    }

    // Lists the element, then loads its keys from an "element" group that
    // starts with "eid".
    template <class Element> Element* Add(Element* element, int eid, const std::string& keys)
    {
        List.Insert(element);
        LoadFrom(*element, "<element>\n<eid>" + std::to_string(eid) + "</eid>\n" + keys + "</element>\n");
        return element;
    }

    // The start-up's last stages: numbers and links, initialisation,
    // settings applied.
    void Start()
    {
        List.LinkElements();
        List.InitialiseElements();
        List.ApplyElementSettings();
    }

    // One pass of the main loop: monitors, the elements' event pass and the
    // relay registers written. With the tick, every tenth pass also carries
    // the second; without it the pass is one of a touch.
    void Pass(bool tick = true)
    {
        TKroEvent event;
        event.What = tick ? 0u : uint32_t(EvTouch);
        Pass(event, tick);
    }
    void Pass(TKroEvent event, bool tick)
    {
        if (tick) {
            event.What |= EvTick;
            event.TickBits |= Tick100Ms;
            if (++Ticks % 10 == 0)
                event.TickBits |= TickSecond;
        }
        List.RunMonitors(event);
        List.HandleEvent(event);
        Relays.Update(event);
    }

    void Passes(int count)
    {
        for (int i = 0; i < count; ++i)
            Pass();
    }

    // Sets the input's register (1 open) and runs a pass without tick that
    // reports the change.
    void InputPass(int number, uint8_t state) { Pass(SetInput(number, state), false); }

    static int Relay(int number) { return ReadRelay(number); }

    // Runs tick passes while the relay keeps its register; answers in which
    // tick it changed, or -1 when it did not within limit ticks.
    int TicksToChange(int relay, int limit)
    {
        const int state = Relay(relay);
        for (int tick = 1; tick <= limit; ++tick) {
            Pass();
            if (Relay(relay) != state)
                return tick;
        }
        return -1;
    }


    HKroGroup Conductivity { HwGroupConductivity };
    HKroGroup CurrentOutputs { HwGroupCurrentOut };
    TKroElementList List;
    TestPhase Phase;
    int Ticks = 0;
};
