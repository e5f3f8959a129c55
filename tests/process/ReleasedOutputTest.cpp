#include "MeasurementFixture.h"
#include "hardware/HKroOutputRelay.h"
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

    static int32_t OutputCounts(int number) { return ReadAnalogOutput(uint32_t(number)); }

    HKroGroup Relays { HwGroupRelays };
    TestPhase Phase;
};

TEST_F(ReleasedOutputTest, AGivenUpChannelComesToRestAndAMovedRunningOutputDrivesItsNewChannel)
{
    enum Kind { Valve, Starter, StarterOutput, Recorder };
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
    };
    constexpr int32_t Counts12mA = 2162;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ClearList();
        ResetHardwareRegisters();
        TKroComponent* moved = nullptr;
        if (c.What == Valve) {
            moved = ValveOn();
        } else if (c.What == Recorder) {
            moved = RecorderOutputting();
        } else {
            TKroComponentSoftStarter* starter = StarterAt60();
            moved = c.What == Starter ? starter : starter->GetCurrentOutput();
        }
        Pass();
        const bool relayKind = c.What == Valve || c.What == Starter;
        if (relayKind) {
            ASSERT_EQ(ReadRelay(1), 1) << "running before";
        }
        if (c.What != Valve) {
            ASSERT_NE(OutputCounts(1), 0) << "outputting before";
        }

        if (c.NewChannel == Deleted) {
            List.Remove(moved);
            delete moved;
        } else {
            // What the hardware panel does: the new number, then the owner
            // applies the settings.
            moved->SetHardwareNumber(uint8_t(c.NewChannel));
            List.ApplyAllSettings();
        }
        Pass();

        if (relayKind) {
            EXPECT_EQ(ReadRelay(1), 0) << "the old relay is off";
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
    }
}

} // namespace
