#include "HeadlessRun.h"
#include "support/TestDataRoot.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A plant on model 7800: the product-water tank with its high level switch
// on IN1 (normally closed) and its low level switch on IN2 (normally open),
// the status switch on IN3 (latching, released 1 s after its input), the
// inlet valve on OUT1, the pump on OUT2, the flush valve on OUT3 and the RO
// unit (element 6, resuming in standby) linked to the tank. Production: 1 s
// inlet valve, a skipped step, 2 s inlet valve and pump, production with
// inlet valve and pump, 1 s flushing; the rinse is on: 1 s flushing, a
// skipped step, 2 s inlet and flush valve.
const std::string Settings = R"(<?xml version="1.0" encoding="UTF-8"?>
<data>
<element_list>
<element>
<ttl>TA</ttl>
<eid>68</eid>
<rf>1</rf>
<na>TA</na>
<hwif>
<hwn>0</hwn>
<hwt>3</hwt>
</hwif>
<sublist>
<sub>
<ttl>HL</ttl>
<na>HL</na>
<hwif>
<hwn>1</hwn>
<hwt>3</hwt>
</hwif>
</sub>
<sub>
<ttl>LL</ttl>
<na>LL</na>
<hwif>
<hwn>2</hwn>
<hwt>3</hwt>
</hwif>
</sub>
</sublist>
</element>
<element>
<ttl>ST</ttl>
<eid>59</eid>
<rf>2</rf>
<na>ST</na>
<hwif>
<hwn>3</hwn>
<hwt>3</hwt>
</hwif>
<mon>
<prg>000E</prg>
<dly>1</dly>
<dlyo>1</dlyo>
</mon>
</element>
<element>
<ttl>IV</ttl>
<eid>32</eid>
<rf>3</rf>
<na>IV</na>
<hwif>
<hwn>1</hwn>
<hwt>1</hwt>
</hwif>
</element>
<element>
<ttl>PU</ttl>
<eid>31</eid>
<rf>4</rf>
<na>PU</na>
<hwif>
<hwn>2</hwn>
<hwt>1</hwt>
</hwif>
</element>
<element>
<ttl>FV</ttl>
<eid>30</eid>
<rf>5</rf>
<na>FV</na>
<hwif>
<hwn>3</hwn>
<hwt>1</hwt>
</hwif>
</element>
<element>
<ttl>RO</ttl>
<eid>16</eid>
<rf>6</rf>
<rellist>
<r>01</r>
<r>01</r>
<r>01</r>
<r>01</r>
</rellist>
<processlist>
<process>
<sublist>
<sub>
<rellist>
<r>01</r>
<r>00</r>
<r>00</r>
</rellist>
<time>1</time>
</sub>
<sub>
<rellist>
<r>01</r>
<r>00</r>
<r>01</r>
</rellist>
<time>0</time>
</sub>
<sub>
<rellist>
<r>01</r>
<r>01</r>
<r>00</r>
</rellist>
<time>2</time>
</sub>
<sub>
<rellist>
<r>01</r>
<r>01</r>
<r>00</r>
</rellist>
<time>65535</time>
</sub>
<sub>
<rellist>
<r>00</r>
<r>00</r>
<r>01</r>
</rellist>
<time>1</time>
</sub>
</sublist>
</process>
<process>
<sublist>
<sub>
<rellist>
<r>00</r>
<r>00</r>
<r>01</r>
</rellist>
<time>1</time>
</sub>
<sub>
<rellist>
<r>00</r>
<r>00</r>
<r>01</r>
</rellist>
<time>0</time>
</sub>
<sub>
<rellist>
<r>01</r>
<r>00</r>
<r>01</r>
</rellist>
<time>2</time>
</sub>
</sublist>
<prop>0003</prop>
</process>
</processlist>
<sup>0</sup>
<tklink>1</tklink>
</element>
</element_list>
</data>
)";

// One pass's relays 1-3 and the posted status code, e.g. "110 4".
std::vector<std::string> PassStates(const std::string& output)
{
    std::istringstream lines(output);
    std::vector<std::string> states;
    std::string relays;
    std::string notify;
    while (std::getline(lines, relays) && std::getline(lines, notify)) {
        std::istringstream r(relays);
        std::string word;
        std::string state;
        r >> word;
        for (int i = 0; i < 3 && r >> word; ++i)
            state += word;
        states.push_back(state + ' ' + notify.substr(notify.rfind(' ') + 1));
    }
    return states;
}

// The passes as runs: "state xN" for N passes in a row.
std::string Runs(const std::vector<std::string>& states)
{
    std::string runs;
    for (size_t i = 0; i < states.size();) {
        size_t j = i;
        while (j < states.size() && states[j] == states[i])
            ++j;
        runs += states[i] + " x" + std::to_string(j - i) + '\n';
        i = j;
    }
    return runs;
}

std::string TickAndPrint(int passes)
{
    std::string script;
    for (int i = 0; i < passes; ++i)
        script += "tick\nprint relays\nprint notify\n";
    return script;
}

class HeadlessRoUnitTest : public ::testing::Test {
protected:
    HeadlessRoUnitTest() { Root.WriteFile("FlashDrive/c_qtx7x2x.dft", Settings); }

    // The device resumes in its start-up mode: both markers 'U'.
    HeadlessResult Run(const std::string& script)
    {
        return RunHeadless(Root.Path(), "novram 7 55\nnovram 64 55\n" + script);
    }

    TestDataRoot Root;
};

// Standby; the empty tank starts production, whose timed phases last 10 t + 1
// passes (a phase of 0 s is skipped); the full tank shuts it down through its
// last phase; the rinse follows, then standby. The production seconds are in
// NovRAM 101-104 and the maintenance seconds in 105-108.
TEST_F(HeadlessRoUnitTest, PlantCycleFromStandbyThroughProductionAndRinse)
{
    HeadlessResult result = Run("print notify\ninput 1 closed\nprint notify\ninput 2 closed\n" + TickAndPrint(80)
        + "input 2 open\ninput 1 open\n" + TickAndPrint(60) + "print novram 65 8\n");
    ASSERT_EQ(result.ExitCode, 0) << result.Output;
    // Nothing is posted before the first pass; standby after it.
    const size_t first = result.Output.find('\n', result.Output.find('\n') + 1) + 1;
    EXPECT_EQ(result.Output.substr(0, first), "notify 0 0\nnotify 64 2\n");
    const size_t last = result.Output.rfind("novram");
    EXPECT_EQ(Runs(PassStates(result.Output.substr(first, last - first))),
        "000 2 x1\n"   // the pass that reads the level
        "100 4 x11\n"  // phase 1, 1 s
        "110 4 x69\n"  // phase 3 (2 s) and production
        "001 4 x11\n"  // shut-down, 1 s
        "001 6 x11\n"  // rinse phase 1, 1 s
        "101 6 x21\n"  // rinse phase 3, 2 s
        "000 2 x16\n"); // standby
    // The 48 passes of the production phase carried 5 second ticks.
    EXPECT_EQ(result.Output.substr(last), "novram 05 00 00 00 05 00 00 00\n");
}

// The status switch raises the process alarm 1 s after its input opens: every
// output goes off; 1 s after it closes again production starts over.
TEST_F(HeadlessRoUnitTest, StatusSwitchAlarmDuringProduction)
{
    HeadlessResult result = Run("input 1 closed\ninput 2 closed\ntick 40\nprint relays\nprint notify\n"
                                "input 3 open\n"
        + TickAndPrint(30) + "input 3 closed\n" + TickAndPrint(30));
    ASSERT_EQ(result.ExitCode, 0) << result.Output;
    EXPECT_EQ(Runs(PassStates(result.Output)),
        "110 4 x10\n"
        "000 1 x31\n"
        "100 4 x11\n"
        "110 4 x9\n");
}

// An element group of a kind without a class ("eid" 6) before the unit's
// creates nothing and shifts no settings: the unit keeps its own.
TEST_F(HeadlessRoUnitTest, UnknownKindBeforeTheUnitChangesNothing)
{
    std::string settings = Settings;
    settings.insert(
        settings.find("<element>\n<ttl>RO</ttl>"), "<element>\n<ttl>XX</ttl>\n<eid>6</eid>\n</element>\n");
    Root.WriteFile("FlashDrive/c_qtx7x2x.dft", settings);
    HeadlessResult result = Run("input 1 closed\ninput 2 closed\n" + TickAndPrint(14));
    ASSERT_EQ(result.ExitCode, 0) << result.Output;
    EXPECT_EQ(Runs(PassStates(result.Output)), "000 2 x1\n100 4 x11\n110 4 x2\n");
}

// The plant with the pump as the last element, so that it is the unit's last
// component: a unit "rellist" one byte short names no choice for it. Each
// phase's bytes follow the new order (inlet valve, flush valve, pump).
std::string PumpLastWithoutItsUnitByte()
{
    std::string settings = Settings;
    const std::string pump = "<element>\n<ttl>PU</ttl>";
    const size_t pumpAt = settings.find(pump);
    const size_t pumpEnd = settings.find("</element>\n", pumpAt) + std::string("</element>\n").size();
    const std::string pumpGroup = settings.substr(pumpAt, pumpEnd - pumpAt);
    settings.erase(pumpAt, pumpEnd - pumpAt);
    settings.insert(settings.find("<element>\n<ttl>RO</ttl>"), pumpGroup);
    std::regex phaseBytes("<rellist>\n(<r>..</r>\n)(<r>..</r>\n)(<r>..</r>\n)</rellist>");
    settings = std::regex_replace(settings, phaseBytes, "<rellist>\n$1$3$2</rellist>");
    const std::string unitBytes = "<rellist>\n<r>01</r>\n<r>01</r>\n<r>01</r>\n<r>01</r>\n</rellist>";
    settings.replace(settings.find(unitBytes), unitBytes.size(),
        "<rellist>\n<r>01</r>\n<r>01</r>\n<r>01</r>\n</rellist>");
    return settings;
}

// A component the unit's stored list does not reach stays chosen: the pump
// runs in production as before, and the settings the start-up saves choose
// it with every choice bit.
TEST_F(HeadlessRoUnitTest, AUnitListOneByteShortStillRunsThePump)
{
    Root.WriteFile("FlashDrive/c_qtx7x2x.dft", PumpLastWithoutItsUnitByte());
    HeadlessResult result = Run("input 1 closed\ninput 2 closed\n" + TickAndPrint(14));
    ASSERT_EQ(result.ExitCode, 0) << result.Output;
    EXPECT_EQ(Runs(PassStates(result.Output)), "000 2 x1\n100 4 x11\n110 4 x2\n");
    const std::string saved = Root.ReadFile("Simulator/SimDrives/RAMDrive/a_program.xml");
    const size_t unitList = saved.find("<rellist>", saved.find("<ttl>RO</ttl>"));
    ASSERT_NE(unitList, std::string::npos) << saved;
    EXPECT_EQ(saved.substr(unitList, saved.find("</rellist>", unitList) - unitList),
        "<rellist>\n<r>01</r>\n<r>01</r>\n<r>01</r>\n<r>7F</r>\n");
}

} // namespace
