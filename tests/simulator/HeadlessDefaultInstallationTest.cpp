#include "HeadlessRun.h"
#include "support/TestDataRoot.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// The repository's default installation of model 7800 on a fresh data root:
// inlet valve OUT1, pump OUT2, permeate valve OUT3 (on: permeate to the
// drain), flush valve OUT4, alarm relay OUT5; low pressure IN1 (open: low
// pressure), the tank's low level switch IN2 (closed: empty) and high level
// switch IN3 (open: full), the regeneration input IN4 (open: regeneration).
// Every input starts closed.
class HeadlessDefaultInstallationTest : public ::testing::Test {
protected:
    HeadlessDefaultInstallationTest() { Root.UseDefaultInstallation(); }

    HeadlessResult Run(const std::string& script) { return RunHeadless(Root.Path(), script); }

    // Passes that each print the relays and the posted status.
    static std::string Ticks(int passes)
    {
        std::string script;
        for (int i = 0; i < passes; ++i)
            script += "tick\nprint relays\nprint notify\n";
        return script;
    }
    static std::string Input(int input, const char* state)
    {
        return "input " + std::to_string(input) + ' ' + state + "\nprint relays\nprint notify\n";
    }
    // The tank full, then between its switches: standby.
    static std::string FullThenBetween() { return Input(2, "open") + Input(3, "open") + Input(3, "closed"); }

    // The passes as runs of relays 1-5 and status code: "10010 4 x101" for
    // 101 passes in a row; anything else in the output ends the runs and
    // follows them as it is.
    static std::string Runs(const std::string& output)
    {
        std::istringstream lines(output);
        std::string runs;
        std::string last;
        int count = 0;
        std::string relays;
        std::string rest;
        while (std::getline(lines, relays)) {
            std::string notify;
            if (relays.rfind("relays ", 0) != 0 || !std::getline(lines, notify)) {
                rest = relays + '\n';
                break;
            }
            std::string state;
            for (int i = 0; i < 5; ++i)
                state += relays[7 + 2 * i];
            state += ' ' + notify.substr(notify.rfind(' ') + 1);
            if (state != last && count) {
                runs += last + " x" + std::to_string(count) + '\n';
                count = 0;
            }
            last = state;
            ++count;
        }
        if (count)
            runs += last + " x" + std::to_string(count) + '\n';
        for (std::string line; std::getline(lines, line);)
            rest += line + '\n';
        return runs + rest;
    }

    TestDataRoot Root;
};

// Standby with the permeate valve to the drain; the empty tank starts
// production, whose start-up phases of 10 s last 101 passes each: a flush,
// a flush with the pump, the permeate to the drain. Production sends it to
// the tank while the conductivity is low; the full tank shuts down through
// a 10 s pressure flush, and the rinse (10 s, 10 s, 300 s) ends in standby.
// NovRAM 101-104 and 105-108 hold the seconds of production.
TEST_F(HeadlessDefaultInstallationTest, TheTankRunsACycleOfProductionAndRinse)
{
    HeadlessResult result = Run(FullThenBetween() + Ticks(2) + Input(2, "closed") + Ticks(350) + Input(2, "open")
        + Ticks(5) + Input(3, "open") + Ticks(3310) + "print novram 65 8\n");
    ASSERT_EQ(result.ExitCode, 0) << result.Output;
    EXPECT_EQ(Runs(result.Output),
        "00100 2 x7\n"    // standby; the unit sees a new level one pass later
        "10010 4 x101\n"  // inlet and flush valve
        "11010 4 x101\n"  // and the pump
        "11100 4 x101\n"  // inlet valve, pump, permeate to the drain
        "11000 4 x54\n"   // production: the permeate to the tank
        "11010 4 x101\n"  // the full tank: shut-down
        "10110 6 x101\n"  // rinse: flush valve, permeate to the drain
        "11110 6 x101\n"  // with the pump
        "10110 6 x3001\n" // without it, 300 s
        "00100 2 x5\n"
        "novram 05 00 00 00 05 00 00 00\n");
}
// Low pressure in production raises the process alarm after its 10 s: every
// output goes off. The alarm resets itself 1 s after the pressure is back,
// and production starts again from its first phase.
TEST_F(HeadlessDefaultInstallationTest, LowPressureStopsProductionUntilThePressureIsBack)
{
    HeadlessResult result = Run(FullThenBetween() + Input(2, "closed") + Ticks(330) + Input(1, "open") + Ticks(130)
        + Input(1, "closed") + Ticks(130));
    ASSERT_EQ(result.ExitCode, 0) << result.Output;
    EXPECT_EQ(Runs(result.Output),
        "00100 2 x5\n"
        "10010 4 x101\n"
        "11010 4 x101\n"
        "11100 4 x101\n"
        "11000 4 x126\n" // 10 s after the input opened
        "00000 1 x42\n"  // the alarm; the relay waits for the restarts
        "10010 4 x101\n" // production from its first phase
        "11010 4 x19\n");
}

// The regeneration input interrupts production after its 1 s: the permeate
// valve alone is on. When the input closes again production starts over.
TEST_F(HeadlessDefaultInstallationTest, TheRegenerationInputInterruptsProduction)
{
    HeadlessResult result = Run(FullThenBetween() + Input(2, "closed") + Ticks(330) + Input(4, "open") + Ticks(50)
        + Input(4, "closed") + Ticks(30));
    ASSERT_EQ(result.ExitCode, 0) << result.Output;
    EXPECT_EQ(Runs(result.Output),
        "00100 2 x5\n"
        "10010 4 x101\n"
        "11010 4 x101\n"
        "11100 4 x101\n"
        "11000 4 x36\n" // 1 s after the input opened
        "00100 3 x42\n" // regeneration until the input closes
        "10010 4 x30\n");
}

// After its interval in standby the plant rinses itself: the standby
// interval rinse (10 s, 10 s, 300 s) and back to standby. The test's copy
// of the installation shortens the interval from 8 hours to 1 minute.
TEST_F(HeadlessDefaultInstallationTest, StandbyRinsesAfterItsInterval)
{
    std::string settings = Root.ReadFile("FlashDrive/c_qtx7x2x.dft");
    const std::string eightHours = "<intt>8</intt>\n<intu>1</intu>\n";
    const size_t standbyRinse = settings.find(eightHours);
    ASSERT_NE(standbyRinse, std::string::npos);
    settings.replace(standbyRinse, eightHours.size(), "<intt>1</intt>\n<intu>0</intu>\n");
    Root.WriteFile("FlashDrive/c_qtx7x2x.dft", settings);

    HeadlessResult result = Run(FullThenBetween() + "tick 550\n" + Ticks(3300));
    ASSERT_EQ(result.ExitCode, 0) << result.Output;
    // The three input passes and the printed passes after the 550 others:
    // a minute of standby in all.
    EXPECT_EQ(Runs(result.Output),
        "00100 2 x52\n"
        "10110 6 x101\n"
        "11110 6 x101\n"
        "10110 6 x3001\n"
        "00100 2 x48\n");
}

// The RS485 output with its process log switched on writes a line at every
// phase start from the start-up on: standby, the five phases of production,
// the three of the rinse and standby again, each with the unit's status and
// the outputs on (the permeate valve still to the drain as production
// starts). The power-failure block comes before the first line.
TEST_F(HeadlessDefaultInstallationTest, TheSerialProcessLogRecordsEveryPhaseStart)
{
    std::string settings = Root.ReadFile("FlashDrive/c_qtx7x2x.dft");
    const std::string serial = "<ttl>485</ttl>\n<eid>71</eid>\n";
    const size_t rs485 = settings.find(serial);
    ASSERT_NE(rs485, std::string::npos);
    const size_t end = settings.find("</element>", rs485);
    settings.insert(end, "<sublist>\n<sub>\n</sub>\n<sub>\n</sub>\n<sub>\n<prop>1</prop>\n</sub>\n</sublist>\n");
    Root.WriteFile("FlashDrive/c_qtx7x2x.dft", settings);

    HeadlessResult result = Run("clock 2026-12-16 10:00:00\nstart\n" + FullThenBetween() + "tick 2\n"
        + Input(2, "closed") + "tick 350\n" + Input(2, "open") + "tick 5\n" + Input(3, "open") + "tick 3310\n");
    ASSERT_EQ(result.ExitCode, 0) << result.Output;
    const std::string rule(53, '=');
    std::string expected = rule + "\nPower failure : 02-11-2009 12:00 - 16-12-2026 10:00\n" + rule + '\n';
    // Status and the outputs on at the phase start.
    for (const char* phase : { "Standby               :  PV   ",
             "Production            :  IV    FV   ", "Production            :  IV    PU    FV   ",
             "Production            :  IV    PU    PV   ", "Production            :  IV    PU    PV   ",
             "Production            :  IV    PU    FV   ", "Rinse                 :  IV    PV    FV   ",
             "Rinse                 :  IV    PU    PV    FV   " })
        expected += std::string("16-12-2026  10:00   RO unit: ") + phase + '\n';
    expected += "16-12-2026  10:01   RO unit: Rinse                 :  IV    PV    FV   \n"
                "16-12-2026  10:06   RO unit: Standby               :  PV   \n";
    EXPECT_EQ(Root.ReadFile("Simulator/rs485.txt"), expected);
}

} // namespace
