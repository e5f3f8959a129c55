/*
 * Runs a dosing pump against the simulated relay OUT4 and checks in which ticks the relay
 * switches. A test adds the pump, and a tank where it needs one, calls Start to link them, and
 * enters the actuator in a phase; from then on each timed pass counts as one tick of 100 ms. The
 * start delay, the run time, the pulses and an empty tank together decide the relay. The remaining
 * tests cover the saved keys, the link between pump and tank, and the report.
 */
#include "OutputFixture.h"
#include "process/TKroDosingPump.h"
#include "support/LineStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class DosingPumpTest : public OutputFixture {
protected:
    // The dosing pump ("DO") on OUT4 with the dosing tank numbered 6.
    TKroDosingPump* Pump(const std::string& keys)
    {
        // The keys of the test come last, so it names just the settings it varies and the others
        // keep their defaults.
        return Add(
            new TKroDosingPump, 42, "<ttl>DO</ttl>\n<na>DO1</na>\n" + OnRelay(4) + "<tklink>6</tklink>\n" + keys);
    }
    // The "rf" number 6 is what the pump's "tklink" of 6 looks for when Start links the elements.
    TestDosingTank* Tank() { return Add(new TestDosingTank, 81, "<ttl>DT</ttl>\n<rf>6</rf>\n"); }

    // The ticks in which the relay changed, up to limit ticks from now.
    std::vector<int> Changes(int limit)
    {
        std::vector<int> ticks;
        // Taken before the first pass, so the level at the call is no change and ticks count from
        // the call. After 51 passes, a result of 10 means tick 61 of the test.
        int state = Relay(4);
        for (int tick = 1; tick <= limit; ++tick) {
            Pass();
            if (Relay(4) != state) {
                state = Relay(4);
                ticks.push_back(tick);
            }
        }
        return ticks;
    }
    std::string ValueText(TKroDosingPump& pump)
    {
        // Starts with a text the pump does not give, so a buffer left untouched fails the
        // comparison.
        char text[4] = "x";
        pump.CopyValueText(text, sizeof text);
        return text;
    }
};

TEST_F(DosingPumpTest, KeysAndDefaults)
{
    TKroDosingPump* pump = Add(new TKroDosingPump, 42, "");
    EXPECT_EQ(pump->ReferenceControl->Number(), 2111u);
    EXPECT_EQ(pump->GetActuator()->Number(), 2111u);
    EXPECT_STREQ(pump->GetDialogSection(), "[DialogDO]");
    EXPECT_EQ(pump->GetConfigured(), 7);
    const std::string saved = SavedText(*pump);
    // The pulse times are saved in tenths of a second, so 10 is 1 s, while delay and time are in
    // seconds here.
    EXPECT_NE(saved.find("</hwif>\n<rss_link>0</rss_link>\n<delay>5</delay>\n<time>120</time>\n<uni>0</uni>\n"
                         "<state>0</state>\n<on>10</on>\n<off>10</off>\n<tklink>0</tklink>\n</element>\n"),
        std::string::npos)
        << saved;
}

// "on" 1 s and "off" 2 s after the start delay of 5 s, for a run time of
// 10 s: on in tick 51 for 10 ticks, off for 20, and off for good in tick 151.
TEST_F(DosingPumpTest, PulsesAfterTheDelayWithinTheRunTime)
{
    TKroDosingPump* pump = Pump("<state>1</state>\n<on>10</on>\n<off>20</off>\n<time>10</time>\n");
    Start();
    // The start delay runs from this call: 5 s are 50 ticks, and the relay may close in the 51st
    // at the earliest.
    Phase.Enter(*pump->GetActuator(), 1);
    Passes(50);
    EXPECT_EQ(Relay(4), 0);
    EXPECT_EQ(pump->ElementFlags & OutputDosingActive, 0u) << "not during the delay";
    EXPECT_EQ(ValueText(*pump), "0");
    Pass();
    EXPECT_EQ(Relay(4), 1);
    EXPECT_NE(pump->ElementFlags & OutputDosingActive, 0u);
    EXPECT_NE(pump->ElementFlags & OutputPulseOn, 0u);
    EXPECT_EQ(ValueText(*pump), "1");
    // Counted from tick 51, each cycle is 10 ticks on and 20 off, which gives 10, 30, 40, 60, 70
    // and 90. The run time of 100 ticks ends together with the pulse begun at 90. Without that end
    // the list would go on with 120.
    EXPECT_EQ(Changes(200), (std::vector<int> { 10, 30, 40, 60, 70, 90, 100 }));
    EXPECT_EQ(pump->ElementFlags & OutputDosingActive, 0u) << "the run is over";
    // The phase has not been left, so the output still counts as running although dosing has
    // ended.
    EXPECT_NE(pump->ElementFlags & OutputRunning, 0u);
    EXPECT_EQ(ValueText(*pump), "0");
}

// Without pulses the pump doses from tick 51 for 120 s.
TEST_F(DosingPumpTest, DosesContinuouslyWithoutPulses)
{
    TKroDosingPump* pump = Pump("");
    Start();
    Phase.Enter(*pump->GetActuator(), 1);
    // The run time of 120 s is 1200 ticks, and 51 + 1200 gives the switch-off in tick 1251.
    EXPECT_EQ(Changes(1300), (std::vector<int> { 51, 1251 }));
    Phase.Leave(*pump->GetActuator());
    EXPECT_EQ(pump->ElementFlags & (OutputRunning | OutputDosingActive | OutputTankEmpty), 0u);
}

// With "state" bit 1 the pump stops while its tank is empty and goes on
// within its run time when the tank is refilled; without the bit it doses
// on.
TEST_F(DosingPumpTest, StopsWhileTheDosingTankIsEmpty)
{
    struct Case {
        int State;
        // Ticks after the delay in which the relay changed; the tank is
        // refilled in tick 50, empty in tick 150 and refilled in tick 300.
        std::vector<int> Changes;
    } cases[] = {
        { 2, { 50, 150, 300, 1201 } },
        { 0, { 1, 1201 } },
        { 3, { 61, 71, 91, 101, 121, 131, 301, 311 } },
    };
    for (const Case& c : cases) {
        TestDosingTank* tank = Tank();
        TKroDosingPump* pump = Pump("<state>" + std::to_string(c.State) + "</state>\n<on>10</on>\n<off>20</off>\n");
        Start();
        tank->Empty = 1;
        Phase.Enter(*pump->GetActuator(), 1);
        // Uses up the start delay, so tick 1 of the loop is the first in which the pump may dose.
        Passes(50);
        std::vector<int> changes;
        for (int tick = 1; tick <= 1300; ++tick) {
            // The tank changes before the pass, so the relay can follow in the same tick.
            if (tick == 50 || tick == 300)
                tank->Empty = 0;
            if (tick == 150)
                tank->Empty = 1;
            const int before = Relay(4);
            Pass();
            if (Relay(4) != before)
                changes.push_back(tick);
            if (tick == 10 && (c.State & DosingStopWhenTankEmpty)) {
                EXPECT_EQ(pump->ElementFlags & (OutputTankEmpty | OutputDosingActive), OutputTankEmpty);
                // A pass without a tick. It does not move the run time, as the unchanged end at
                // 1201 shows for state 2.
                Pass(false);
                EXPECT_NE(pump->ElementFlags & OutputTankEmpty, 0u) << "in every pass while empty";
                EXPECT_EQ(ValueText(*pump), "0");
            }
            if (tick == 60) {
                EXPECT_EQ(pump->ElementFlags & OutputTankEmpty, 0u) << c.State;
            }
        }
        // Pulses go on until the run ends, so the pulsed case compares just its first eight
        // changes. The minimum keeps resize from padding a list that is too short.
        if (c.State & DosingPulsed)
            changes.resize(std::min<size_t>(changes.size(), c.Changes.size()));
        EXPECT_EQ(changes, c.Changes) << c.State;
        // The next case adds another tank numbered 6 and another pump on OUT4, so the old pair has
        // to go.
        List.Clear();
    }
}

TEST_F(DosingPumpTest, TheTankLearnsWhetherABoundPumpLinksIt)
{
    TestDosingTank* tank = Tank();
    TKroDosingPump* pump = Pump("");
    // Has no relay and links a number that no tank here carries.
    TKroDosingPump* lonely = Add(new TKroDosingPump, 42, "<tklink>9</tklink>\n");
    Start();
    EXPECT_EQ(pump->GetDosingTank(), tank);
    EXPECT_EQ(tank->PumpLink, 1);
    // Number 0 unbinds the pump, and the tank learns of it at once, without a pass. Binding to a
    // different output than before, as below, restores the link just as well.
    pump->SetHardwareNumber(0);
    EXPECT_EQ(tank->PumpLink, 0);
    pump->SetHardwareNumber(2);
    EXPECT_EQ(tank->PumpLink, 1);
    EXPECT_EQ(lonely->GetDosingTank(), nullptr);
    EXPECT_EQ(lonely->DosingTankLink, 0) << "a missing tank clears the link";
}

TEST_F(DosingPumpTest, ReportLines)
{
    Tank();
    // With "uni" 1 the dosing time is given in minutes, and "on" 15 is printed as 1,5 s.
    TKroDosingPump* pulsed = Pump("<state>3</state>\n<on>15</on>\n<off>20</off>\n<time>2</time>\n<uni>1</uni>\n");
    Start();
    LineStream report;
    pulsed->WriteReport(&report);
    // Skips the five header lines that the element base writes: blank, separator, name, separator,
    // blank.
    const std::vector<std::string> lines(report.Lines.begin() + 5, report.Lines.end());
    EXPECT_EQ(lines,
        (std::vector<std::string> { " Hardware           : OUT4", " Delay              : 5 s",
            " Dosing time        : 2 m", " Unity              : m", " Pulsing            : On",
            " Pulse on           : 1,5 s", " Pulse off          : 2,0 s", " Dosing tank        : Dosing tank",
            " Switch off         : On" }));
    List.Clear();

    // Without pulses and without a tank link, the report drops the two pulse lines and the "Switch
    // off" line.
    TKroDosingPump* plain = Add(new TKroDosingPump, 42, "<ttl>DO</ttl>\n" + OnRelay(4));
    Start();
    LineStream plainReport;
    plain->WriteReport(&plainReport);
    const std::vector<std::string> plainLines(plainReport.Lines.begin() + 5, plainReport.Lines.end());
    EXPECT_EQ(plainLines,
        (std::vector<std::string> { " Hardware           : OUT4", " Delay              : 5 s",
            " Dosing time        : 120 s", " Unity              : s", " Pulsing            : Off",
            " Dosing tank        : ---" }));
}

} // namespace
