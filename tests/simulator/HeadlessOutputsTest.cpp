#include "core/ObjectRegistry.h"
#include "hardware/HardwareAccess.h"
#include "process/TKroCompRelay.h"
#include "process/TKroElementList.h"
#include "HeadlessRun.h"
#include "simulator/headless/HeadlessHost.h"
#include "support/ScopedElementKind.h"
#include "support/TestDataRoot.h"
#include "support/TestOutputPeers.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// The conductivity, dosing tank and current output are stand-ins of the
// tests; the outputs are the device's own kinds. Relays: OUT1 valve (1),
// OUT2 permeate valve (2) regulating by the conductivity (10), OUT3 soft
// starter (3) driving the current output (11) on OUT-mA1, OUT4 additional
// program (4), OUT5 dosing pump (5) with the dosing tank (12).
const char* const Settings = "<?xml version=\"1.0\"?>\n<data>\n<element_list>\n"
                             "<element>\n<ttl>V</ttl>\n<eid>31</eid>\n<rf>1</rf>\n<na>V1</na>\n"
                             "<hwif>\n<hwn>1</hwn>\n<hwt>1</hwt>\n</hwif>\n</element>\n"
                             "<element>\n<ttl>PV</ttl>\n<eid>33</eid>\n<rf>2</rf>\n<na>PV1</na>\n"
                             "<hwif>\n<hwn>2</hwn>\n<hwt>1</hwt>\n</hwif>\n<cmlink>10</cmlink>\n</element>\n"
                             "<element>\n<ttl>CM</ttl>\n<eid>21</eid>\n<rf>10</rf>\n"
                             "<hwif>\n<hwn>1</hwn>\n<hwt>5</hwt>\n</hwif>\n</element>\n"
                             "<element>\n<ttl>PU</ttl>\n<eid>41</eid>\n<rf>3</rf>\n<na>PU1</na>\n"
                             "<hwif>\n<hwn>3</hwn>\n<hwt>1</hwt>\n</hwif>\n<cout_link>11</cout_link>\n</element>\n"
                             "<element>\n<ttl>AO</ttl>\n<eid>83</eid>\n<rf>11</rf>\n"
                             "<hwif>\n<hwn>1</hwn>\n<hwt>2</hwt>\n</hwif>\n</element>\n"
                             "<element>\n<ttl>AP</ttl>\n<eid>50</eid>\n<rf>4</rf>\n<na>AP1</na>\n"
                             "<hwif>\n<hwn>4</hwn>\n<hwt>1</hwt>\n</hwif>\n"
                             "<delay>1</delay>\n<time>2</time>\n<uni>0</uni>\n</element>\n"
                             "<element>\n<ttl>DO</ttl>\n<eid>42</eid>\n<rf>5</rf>\n<na>DO1</na>\n"
                             "<hwif>\n<hwn>5</hwn>\n<hwt>1</hwt>\n</hwif>\n<delay>1</delay>\n<time>3</time>\n"
                             "<state>3</state>\n<on>5</on>\n<off>5</off>\n<tklink>12</tklink>\n</element>\n"
                             "<element>\n<ttl>DT</ttl>\n<eid>81</eid>\n<rf>12</rf>\n</element>\n"
                             "</element_list>\n</data>\n";

const TKroElementKind ConductivityRow { 21,
    [](TKroRoElementList&) -> TKroElement* { return new TestConductivity; }, nullptr, nullptr, false };
const TKroElementKind TankRow { 81, [](TKroRoElementList&) -> TKroElement* { return new TestDosingTank; },
    nullptr, nullptr, false };
const TKroElementKind CurrentOutputRow { 83,
    [](TKroRoElementList&) -> TKroElement* { return new TestCurrentOutput; }, nullptr, nullptr, false };

// Runs the device from a settings file with relay outputs of every kind and
// demands them as process phases would, between the script's ticks.
class HeadlessOutputsTest : public ::testing::Test {
protected:
    ScopedElementKind Conductivities { ConductivityRow };
    ScopedElementKind Tanks { TankRow };
    ScopedElementKind CurrentOutputs { CurrentOutputRow };
    TestDataRoot Root;
    HeadlessHost Host { Model7800 };
    TestPhase Phase;

    void SetUp() override
    {
        Root.WriteFile("FlashDrive/c_qtx7x2x.dft", Settings);
        ASSERT_EQ(Run("start\n"), "");
    }

    // The script's printed lines; a failed line fails the test.
    std::string Run(const std::string& script)
    {
        std::istringstream stream(script);
        std::ostringstream output;
        std::ostringstream errors;
        EXPECT_EQ(Host.Run(stream, output, errors), 0) << errors.str();
        return output.str();
    }

    template <class Kind> Kind* Element(uint8_t number, uint8_t eid)
    {
        return dynamic_cast<Kind*>(TKroElementList::FindElement(number, eid, Registry.RegElementList));
    }
    TKroActuator& Actuator(uint8_t number, uint8_t eid)
    {
        return *Element<TKroCompRelay>(number, eid)->GetActuator();
    }

    // Ticks one at a time; answers each tick's relay states OUT1..OUT5 as
    // digits, one word per tick.
    std::vector<std::string> Ticks(int count)
    {
        std::string script;
        for (int i = 0; i < count; ++i)
            script += "tick\nprint relays\n";
        std::istringstream lines(Run(script));
        std::vector<std::string> states;
        std::string word;
        while (lines >> word) {
            if (word != "relays")
                continue;
            std::string state;
            for (int relay = 1; relay <= 30; ++relay) {
                lines >> word;
                if (relay <= 5)
                    state += word;
            }
            states.push_back(state);
        }
        return states;
    }

    // One relay's state over the ticks, one digit per tick.
    static std::string Column(const std::vector<std::string>& ticks, int relay)
    {
        std::string column;
        for (const std::string& state : ticks)
            column += state[size_t(relay - 1)];
        return column;
    }
};

TEST_F(HeadlessOutputsTest, RelaysFollowDemandsAtTheEndOfThePass)
{
    ASSERT_NE(Element<TKroCompRelay>(1, 31), nullptr);
    EXPECT_EQ(Run("print relays\nprint value 1\n"),
        "relays 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\nvalue 1 0\n");
    Phase.Enter(Actuator(1, 31), 1);
    EXPECT_EQ(Ticks(1), (std::vector<std::string> { "10000" }));
    EXPECT_EQ(Run("print value 1\n"), "value 1 1\n");

    // The soft starter's speed reaches OUT-mA1 in converter counts.
    Phase.Enter(Actuator(3, 41), 60);
    EXPECT_EQ(Ticks(1), (std::vector<std::string> { "10100" }));
    EXPECT_EQ(Run("print outputs\nprint value 3\n"), "outputs 0 2162 0 0 0 0 0 0 0\nvalue 3 60\n");
    Phase.Enter(Actuator(3, 41), 100);
    EXPECT_EQ(Run("tick\nprint outputs\n"), "outputs 0 3648 0 0 0 0 0 0 0\n");

    Phase.Leave(Actuator(1, 31));
    Phase.Leave(Actuator(3, 41));
    EXPECT_EQ(Ticks(1), (std::vector<std::string> { "00000" }));
    EXPECT_EQ(Run("print outputs\n"), "outputs 0 0 0 0 0 0 0 0 0\n");
}

// "limit" 80, "on" 2 s, "off" 10 s: opened at once at 90 µS, closed in the
// 100th tick at 70 µS, opened again in the 20th tick above 80 µS.
TEST_F(HeadlessOutputsTest, ThePermeateValveRegulatesByItsConductivity)
{
    auto* cell = Element<TestConductivity>(10, 21);
    ASSERT_NE(cell, nullptr);
    cell->Value = 9000;
    Phase.Enter(Actuator(2, 33), 1, 0x1);
    EXPECT_EQ(Column(Ticks(1), 2), "1");
    cell->Value = 7000;
    EXPECT_EQ(Column(Ticks(100), 2), std::string(99, '1') + "0");
    cell->Value = 8100;
    EXPECT_EQ(Column(Ticks(21), 2), std::string(19, '0') + "11");
    Phase.Leave(Actuator(2, 33));
    EXPECT_EQ(Column(Ticks(1), 2), "0");
}

// The additional program (1 s delay, 2 s) and the dosing pump (1 s delay,
// 3 s, pulses of 0.5 s on and off, stopped while its tank is empty) started
// together; the tank is refilled after the 12th tick.
TEST_F(HeadlessOutputsTest, TimedOutputsAndDosingPulsesTickByTick)
{
    auto* tank = Element<TestDosingTank>(12, 81);
    ASSERT_NE(tank, nullptr);
    EXPECT_EQ(tank->PumpLink, 1) << "the bound pump told its tank";
    tank->Empty = 1;
    Phase.Enter(Actuator(4, 50), 1);
    Phase.Enter(Actuator(5, 42), 1);
    std::vector<std::string> ticks = Ticks(12);
    EXPECT_EQ(Run("print value 5\n"), "value 5 0\n") << "not dosing while the tank is empty";
    tank->Empty = 0;
    const std::vector<std::string> more = Ticks(33);
    ticks.insert(ticks.end(), more.begin(), more.end());

    EXPECT_EQ(Column(ticks, 4), std::string(10, '0') + std::string(20, '1') + std::string(15, '0'));
    EXPECT_EQ(Column(ticks, 5),
        std::string(20, '0') + std::string(5, '1') + std::string(5, '0') + std::string(5, '1')
            + std::string(10, '0'));
    EXPECT_EQ(Column(ticks, 1) + Column(ticks, 2) + Column(ticks, 3), std::string(3 * 45, '0'));

    Phase.Leave(Actuator(4, 50));
    Phase.Leave(Actuator(5, 42));
    EXPECT_EQ(Ticks(1), (std::vector<std::string> { "00000" }));
}

} // namespace

namespace {

// The program itself: the factory of ro-headless makes the output kinds of a
// settings file, binds them to their relays and writes their report lines.
TEST(HeadlessOutputsProgram, LoadsBindsAndReportsTheOutputKinds)
{
    TestDataRoot root;
    root.WriteFile("FlashDrive/c_qtx7x2x.dft",
        "<?xml version=\"1.0\"?>\n<data>\n<element_list>\n"
        "<element>\n<ttl>PV</ttl>\n<eid>34</eid>\n<rf>2</rf>\n<na>PV1</na>\n"
        "<hwif>\n<hwn>2</hwn>\n<hwt>1</hwt>\n</hwif>\n<cmlink>10</cmlink>\n</element>\n"
        "<element>\n<ttl>AP</ttl>\n<eid>50</eid>\n<rf>4</rf>\n<na>AP1</na>\n"
        "<hwif>\n<hwn>4</hwn>\n<hwt>1</hwt>\n</hwif>\n</element>\n"
        "<element>\n<ttl>DO</ttl>\n<eid>42</eid>\n<rf>5</rf>\n<na>DO1</na>\n"
        "<hwif>\n<hwn>5</hwn>\n<hwt>1</hwt>\n</hwif>\n<state>1</state>\n</element>\n"
        "</element_list>\n</data>\n");
    const HeadlessResult result = RunHeadless(root.Path(), "tick 5\nprint relays\nprint value 2\nprint value 5\n");
    EXPECT_EQ(result.ExitCode, 0) << result.Output;
    EXPECT_EQ(result.Output,
        "relays 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\nvalue 2 0\nvalue 5 0\n");

    const std::string report = root.ReadFile("Simulator/SimDrives/RAMDrive/a_program.txt");
    for (const char* part : {
             "Perm. valve - PV1\n", " Hardware           : OUT2\n Conductivity       : ---\n",
             "Add. program - AP1\n", " Hardware           : OUT4\n Delay              : 10 s\n"
                                     " Time               : 20 m\n Unity              : m\n",
             "Dosing pump - DO1\n", " Hardware           : OUT5\n Delay              : 5 s\n"
                                    " Dosing time        : 120 s\n Unity              : s\n"
                                    " Pulsing            : On\n Pulse on           : 1,0 s\n"
                                    " Pulse off          : 1,0 s\n Dosing tank        : ---\n" }) {
        EXPECT_NE(report.find(part), std::string::npos) << part << report;
    }
    const std::string saved = root.ReadFile("Simulator/SimDrives/RAMDrive/a_program.xml");
    EXPECT_NE(saved.find("<cmlink>0</cmlink>"), std::string::npos) << "the missing conductivity's link is cleared";
}

} // namespace

namespace {

// With the production conductivity a permeate valve keeps its link: the
// saved working copy still names the conductivity and the report shows it.
TEST(HeadlessOutputsProgram, APermeateValveKeepsItsLinkToARealConductivity)
{
    TestDataRoot root;
    root.WriteFile("FlashDrive/c_qtx7x2x.dft",
        "<?xml version=\"1.0\"?>\n<data>\n<element_list>\n"
        "<element>\n<ttl>PV</ttl>\n<eid>33</eid>\n<rf>2</rf>\n<na>PV1</na>\n"
        "<hwif>\n<hwn>2</hwn>\n<hwt>1</hwt>\n</hwif>\n<cmlink>10</cmlink>\n</element>\n"
        "<element>\n<ttl>CM</ttl>\n<eid>21</eid>\n<rf>10</rf>\n<na>CM1</na>\n"
        "<hwif>\n<hwn>1</hwn>\n<hwt>5</hwt>\n</hwif>\n</element>\n"
        "</element_list>\n</data>\n");
    const HeadlessResult result = RunHeadless(root.Path(), "tick 1\n");
    EXPECT_EQ(result.ExitCode, 0) << result.Output;
    const std::string saved = root.ReadFile("Simulator/SimDrives/RAMDrive/a_program.xml");
    EXPECT_NE(saved.find("<cmlink>10</cmlink>"), std::string::npos) << saved;
    const std::string report = root.ReadFile("Simulator/SimDrives/RAMDrive/a_program.txt");
    EXPECT_EQ(report.find(" Conductivity       : ---\n"), std::string::npos) << report;
}

} // namespace
