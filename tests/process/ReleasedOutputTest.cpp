#include "MeasurementFixture.h"
#include "hardware/HKroOutputRelay.h"
#include "logging/TKroAlarm.h"
#include "process/TKroCompRelay.h"
#include "process/TKroComponentSoftStarter.h"
#include "process/TKroCurrentOutput.h"
#include "process/TKroFlow.h"
#include "process/TKroHardwareInterface.h"
#include "process/TKroRecorder.h"
#include "support/TestOutputPeers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <utility>

namespace {

// A component that gives up an output channel leaves it at rest (a relay
// off, a current output at 0); one whose output runs drives the channel it
// is moved to.
class ReleasedOutputTest : public MeasurementFixture {
protected:
    ReleasedOutputTest()
    {
        for (int n = 1; n <= 4; ++n)
            Relays.Add(new HKroOutputRelayPower(uint8_t(n)));
        Registry.RegHwGroup2 = &Relays;
    }
    ~ReleasedOutputTest() override
    {
        ClearList();
        Registry.RegHwGroup2 = nullptr;
    }

    // One timer pass with the relay registers written, as the main loop
    // runs it.
    void Pass()
    {
        Tick();
        TKroEvent event;
        Relays.Update(event);
    }

    // A monitored valve on OUT1, switched on by a phase.
    TKroComponent* ValveOn()
    {
        auto& valve = Add(new TKroCompRelayMonitor(2100), "<eid>31</eid>\n<ttl>V</ttl>\n<rf>1</rf>\n" + Channel(1, 1));
        Start();
        Phase.Enter(*valve.GetActuator(), 1);
        return &valve;
    }
    // A soft starter on OUT1 whose speed goes to the current output 2 on
    // OUT-mA1, run by a phase at 60 %.
    TKroComponentSoftStarter* StarterAt60()
    {
        auto& starter = Add(new TKroComponentSoftStarter(2110),
            "<eid>41</eid>\n<ttl>PU</ttl>\n<rf>1</rf>\n" + Channel(1, 1) + "<cout_link>2</cout_link>\n");
        Add(new TKroCurrentOutput(70), "<eid>83</eid>\n<ttl>AO</ttl>\n<rf>2</rf>\n" + Channel(2, 1));
        Start();
        Phase.Enter(*starter.GetActuator(), 60);
        return &starter;
    }
    // A recorder on OUT-mA1 showing a flow of 20,0 l/h between 0 and 20 l/h.
    TKroComponent* RecorderOutputting()
    {
        Add(new TKroFlow, "<ttl>FL</ttl>\n<rf>1</rf>\n" + Channel(4, 1));
        char item[64];
        std::snprintf(item, sizeof item, "<r>%-7d,%-7d,%02X-%d</r>\n", 20, 0, 1, 30);
        auto& recorder = Add(new TKroRecorder,
            "<eid>80</eid>\n<ttl>RC</ttl>\n<rf>2</rf>\n<wnp>3000</wnp>\n" + Channel(2, 1) + "<rellist>\n" + item
                + "</rellist>\n");
        WriteAnalogInput(Ma1Register, 3860);
        Start();
        for (int second = 0; second < 3; ++second)
            Second();
        return &recorder;
    }

    // Two monitored valves, both loaded on OUT1 and both switched on by a
    // phase: the first (1) and the second (2), which bound last and is the
    // channel's user.
    std::pair<TKroComponent*, TKroComponent*> TwoValvesOnOneRelay()
    {
        auto& first = Add(new TKroCompRelayMonitor(2100), "<eid>31</eid>\n<ttl>V</ttl>\n<rf>1</rf>\n" + Channel(1, 1));
        auto& second
            = Add(new TKroCompRelayMonitor(2101), "<eid>32</eid>\n<ttl>V</ttl>\n<rf>2</rf>\n" + Channel(1, 1));
        Start();
        Phase.Enter(*first.GetActuator(), 1);
        Phase.Enter(*second.GetActuator(), 1);
        return { &first, &second };
    }
    // An alarm relay on OUT1 over a flow on IN-mA1 whose low-flow monitor
    // ("min", limit 20) is its only enabled item, with auto reset: the relay
    // is on while the flow is at 0 and off at 20,0 l/h.
    TKroAlarmRelay* AlarmRelayOverTheFlow(bool flowLow)
    {
        Add(new TKroFlow, "<ttl>FL</ttl>\n<rf>1</rf>\n" + Channel(4, 1)
                + "<min>\n<prg>0002</prg>\n<dly>0</dly>\n<lim>20</lim>\n</min>\n");
        auto& relay = Add(new TKroAlarmRelay,
            "<eid>5</eid>\n<ttl>AL</ttl>\n<rf>2</rf>\n" + Channel(1, 1)
                + "<rellist>\n<r>81</r>\n<r>00</r>\n</rellist>\n");
        Start();
        SetFlow(flowLow);
        return &relay;
    }
    // The flow at 0 or at 20,0 l/h, taken by the monitor within 3 s.
    void SetFlow(bool low)
    {
        WriteAnalogInput(Ma1Register, low ? 0 : 3860);
        for (int i = 0; i < 30; ++i)
            Pass();
    }
    // The component moved to the channel (0: "------") as the hardware panel
    // does it: the new number, then the owner applies the settings.
    void MoveTo(TKroComponent& component, int channel)
    {
        component.SetHardwareNumber(uint8_t(channel));
        List.ApplyAllSettings();
    }

    static int32_t OutputCounts(int number) { return ReadAnalogOutput(uint32_t(number)); }
    // Counts of 60 % and 30 % of 0-20 mA on an output.
    static constexpr int32_t Counts12mA = 2162;
    static constexpr int32_t Counts6mA = 1072;

    HKroGroup Relays { HwGroupRelays };
    TestPhase Phase;
};

// Each case: the component is given up (moved to the new channel, released
// or deleted) and the channels checked. The last cases release the output,
// change its state while it is unbound and bind it again to the new channel,
// which then follows the state as it is now.
TEST_F(ReleasedOutputTest, AGivenUpChannelComesToRestAndAMovedRunningOutputDrivesItsNewChannel)
{
    enum Kind { Valve, Starter, StarterOutput, Recorder, TwoValves, StarterDemandedAnew, AlarmWent, AlarmCame };
    constexpr int Deleted = -1;
    struct Case {
        const char* Name;
        Kind What;
        int NewChannel; // 0: "------"
    } cases[] = {
        { "valve on, rebound", Valve, 2 },
        { "valve on, released", Valve, 0 },
        { "valve on, deleted", Valve, Deleted },
        { "soft starter at 60 %, its relay rebound", Starter, 2 },
        { "soft starter at 60 %, released", Starter, 0 },
        { "soft starter at 60 %, its speed output rebound", StarterOutput, 2 },
        { "soft starter at 60 %, its speed output released", StarterOutput, 0 },
        { "recorder outputting, rebound", Recorder, 2 },
        { "recorder outputting, released", Recorder, 0 },
        { "recorder outputting, deleted", Recorder, Deleted },
        { "two valves on one relay, the one that is not its user rebound", TwoValves, 2 },
        { "two valves on one relay, the one that is not its user released", TwoValves, 0 },
        { "two valves on one relay, the one that is not its user deleted", TwoValves, Deleted },
        { "soft starter at 60 %, demanded anew at 30 % while its speed output is unbound, then bound",
            StarterDemandedAnew, 1 },
        { "alarm relay on, its alarm went while it was unbound, then bound", AlarmWent, 2 },
        { "alarm relay off, its alarm came while it was unbound and is still there, then bound", AlarmCame, 2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ClearList();
        ResetHardwareRegisters();
        TKroComponent* moved = nullptr;
        TKroComponent* other = nullptr;
        TKroComponentSoftStarter* starter = nullptr;
        if (c.What == Valve) {
            moved = ValveOn();
        } else if (c.What == Recorder) {
            moved = RecorderOutputting();
        } else if (c.What == TwoValves) {
            std::tie(moved, other) = TwoValvesOnOneRelay();
        } else if (c.What == AlarmWent || c.What == AlarmCame) {
            moved = AlarmRelayOverTheFlow(c.What == AlarmWent);
        } else {
            starter = StarterAt60();
            moved = c.What == Starter ? starter : starter->GetCurrentOutput();
        }
        Pass();
        const bool relayKind = c.What == Valve || c.What == Starter || c.What == TwoValves;
        const bool alarm = c.What == AlarmWent || c.What == AlarmCame;
        if (relayKind) {
            ASSERT_EQ(ReadRelay(1), 1) << "running before";
        }
        if (alarm) {
            ASSERT_EQ(ReadRelay(1), c.What == AlarmWent ? 1 : 0) << "the alarm relay before";
        }
        if (c.What != Valve && c.What != TwoValves && !alarm) {
            ASSERT_NE(OutputCounts(1), 0) << "outputting before";
        }

        if (c.NewChannel == Deleted) {
            List.Remove(moved);
            delete moved;
        } else if (c.What == StarterDemandedAnew || alarm) {
            MoveTo(*moved, 0);
            Pass();
            if (starter)
                Phase.Enter(*starter->GetActuator(), 30);
            else
                SetFlow(c.What == AlarmCame);
            MoveTo(*moved, c.NewChannel);
        } else {
            MoveTo(*moved, c.NewChannel);
        }
        Pass();

        if (c.What == TwoValves) {
            EXPECT_EQ(ReadRelay(1), 1) << "the other valve still drives its relay";
            HKroHardware* relay1 = Relays.FirstChannel();
            EXPECT_EQ(relay1->GetUserObject(), other) << "and stays its user";
            EXPECT_STREQ(relay1->GetUserText(), "OUT1: Valve");
        } else if (relayKind) {
            EXPECT_EQ(ReadRelay(1), 0) << "the old relay is off";
        }
        if (relayKind) {
            EXPECT_EQ(ReadRelay(2), c.NewChannel == 2 ? 1 : 0) << "the new relay runs";
        }
        if (c.What == Starter) {
            EXPECT_EQ(OutputCounts(1), c.NewChannel == 2 ? Counts12mA : 0)
                << "the speed stays with the relay, and goes with its release";
        }
        if (c.What == StarterOutput) {
            EXPECT_EQ(ReadRelay(1), 1) << "the starter's relay runs on";
            EXPECT_EQ(OutputCounts(1), 0) << "the old output is at 0";
            EXPECT_EQ(OutputCounts(2), c.NewChannel == 2 ? Counts12mA : 0) << "the new output gets the speed";
        }
        if (c.What == Recorder) {
            EXPECT_EQ(OutputCounts(1), 0) << "the old output is at 0";
            Second();
            EXPECT_EQ(OutputCounts(2), c.NewChannel == 2 ? 3648 : 0) << "the new output shows the flow";
            EXPECT_EQ(OutputCounts(1), 0);
        }
        if (c.What == StarterDemandedAnew) {
            EXPECT_EQ(ReadRelay(1), 1) << "the starter runs";
            EXPECT_EQ(OutputCounts(1), Counts6mA) << "the speed demanded now, 30 %";
        }
        if (alarm) {
            EXPECT_EQ(ReadRelay(1), 0) << "the old relay stays off";
            EXPECT_EQ(ReadRelay(2), c.What == AlarmCame ? 1 : 0) << "the alarm as it is now";
        }
    }
}

} // namespace
