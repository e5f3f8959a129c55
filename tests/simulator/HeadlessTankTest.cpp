#include "HeadlessRun.h"
#include "support/TestDataRoot.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Three tanks on model 7800: the product tank with its level switches on IN1
// (high, normally closed) and IN2 (low, normally open); the raw-water tank on
// a 4-20 mA transmitter on the first 0-20 mA input (register 14), empty at
// 4.0 mA and full at 16.0 mA; the dosing tank with only its low-level switch,
// on IN3, and its two monitors set apart.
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
<ttl>RWT</ttl>
<eid>84</eid>
<rf>2</rf>
<na>RWT</na>
<hwif>
<hwn>1</hwn>
<hwt>4</hwt>
<iflist>
<fm>
<delay>4</delay>
</fm>
<fm>
<rmn>40</rmn>
<rmx>160</rmx>
<cur>1</cur>
</fm>
</iflist>
</hwif>
</element>
<element>
<ttl>DT</ttl>
<eid>81</eid>
<rf>3</rf>
<usr>1</usr>
<na>DT1</na>
<hwif>
<hwn>0</hwn>
<hwt>3</hwt>
</hwif>
<mon>
<prg>000E</prg>
<dly>5</dly>
</mon>
<mon>
<prg>0006</prg>
<dly>2</dly>
</mon>
<sublist>
<sub>
<ttl>HL</ttl>
<na>HL1</na>
</sub>
<sub>
<ttl>LLD</ttl>
<na>LLD1</na>
<hwif>
<hwn>3</hwn>
<hwt>3</hwt>
</hwif>
</sub>
</sublist>
</element>
</element_list>
</data>
)";

class HeadlessTankTest : public ::testing::Test {
protected:
    HeadlessTankTest() { Root.WriteFile("FlashDrive/c_qtx7x2x.dft", Settings); }

    HeadlessResult Run(const std::string& script) { return RunHeadless(Root.Path(), script); }

    TestDataRoot Root;
};

// A tank's value is its level in percent. The level switches' monitors run
// before the switches read their inputs, so a level follows an input in the
// tick after the pass that read it; the transmitter's channel averages five
// samples, one per tick.
TEST_F(HeadlessTankTest, LevelsFollowTheSwitchesAndTheTransmitterTickByTick)
{
    HeadlessResult result = Run("analog 14 2000\n"
                                "print value 1\n"
                                "print value 2\n"
                                "print value 3\n"
                                "tick 1\n"
                                "print value 1\n"
                                "print value 2\n"
                                "print value 3\n"
                                "tick 1\n"
                                "print value 1\n"
                                "print value 2\n"
                                "print value 3\n"
                                "tick 1\n"
                                "print value 2\n"
                                "tick 1\n"
                                "print value 2\n"
                                "tick 1\n"
                                "print value 2\n"
                                "tick 1\n"
                                "print value 2\n"
                                "input 2 open\n"
                                "print value 1\n"
                                "tick 1\n"
                                "print value 1\n"
                                "input 1 open\n"
                                "tick 1\n"
                                "print value 1\n"
                                "input 1 closed\n"
                                "input 2 closed\n"
                                "tick 1\n"
                                "print value 1\n"
                                "input 3 open\n"
                                "tick 40\n"
                                "print value 3\n"
                                "tick 1\n"
                                "print value 3\n"
                                "input 3 closed\n"
                                "tick 1\n"
                                "print value 3\n"
                                "analog 14 3200\n"
                                "tick 4\n"
                                "print value 2\n"
                                "tick 1\n"
                                "print value 2\n");
    EXPECT_EQ(result.ExitCode, 0) << result.Output;
    EXPECT_EQ(result.Output,
        "value 1 50\n"  // no switch has been read: between the switches
        "value 2 0\n"   // no reading yet
        "value 3 100\n" // the low switch alone, not active: full
        "value 1 50\n"  // the first pass reads the inputs
        "value 2 0\n"   // 400 counts on average: level 2.0 mA, below empty
        "value 3 100\n"
        "value 1 0\n"   // both inputs closed: the low switch is active, empty
        "value 2 0\n"   // 800: 4.0 mA, empty
        "value 3 0\n"   // its low switch closed: empty
        "value 2 16\n"  // 1200: 6.0 mA
        "value 2 33\n"  // 1600: 8.0 mA
        "value 2 50\n"  // 2000: 10.0 mA, half way from 4.0 to 16.0
        "value 2 50\n"
        "value 1 0\n"   // the low switch opened, its monitor has not run since
        "value 1 50\n"  // above the low switch
        "value 1 100\n" // the high switch opened: full
        "value 1 0\n"   // both closed again in one tick: empty
        "value 3 0\n"   // a single switch keeps its state for the 4 s delay
        "value 3 100\n" // and lets it go in the 41st tick
        "value 3 0\n"   // empty again at once
        "value 2 90\n"  // 2960 on average: 14.8 mA
        "value 2 100\n" // 3200: 16.0 mA, full
    );
}

TEST_F(HeadlessTankTest, TheReportAndTheWorkingCopyHoldEveryTank)
{
    HeadlessResult result = Run("print startflags\n");
    EXPECT_EQ(result.ExitCode, 0) << result.Output;
    const std::string rule(53, '=');
    const std::string report = Root.ReadFile("Simulator/SimDrives/RAMDrive/a_program.txt");
    const std::string tanks = "\n" + rule + "\nStorage tank - TA\n" + rule + "\n\n"
        + "High level\n"
          " Hardware           : IN1\n"
          " Contact            : Nc\n"
          "\n"
          "Low level\n"
          " Hardware           : IN2\n"
          " Contact            : No\n"
          "\n"
        + rule + "\nRaw water tank - RWT\n" + rule + "\n\n"
        + " Hardware           : IN-mA1\n"
          "\n"
          " Current range      :  4 - 20 mA\n"
          " Range Min.         : 4,0\n"
          " Range Max.         : 16,0\n"
          "\n"
        + rule + "\nDosing tank 1 - DT1\n" + rule + "\n\n"
        + " Delay              : 4 s\n"
          "\n"
          "High level\n"
          " Hardware           : ---\n"
          "\n"
          "Low level DT\n"
          " Hardware           : IN3\n"
          " Contact            : No\n";
    EXPECT_NE(report.find(tanks), std::string::npos) << report;
    EXPECT_NE(report.find(" IN3                : LLD1\n"), std::string::npos) << "the level switch is the user";
    EXPECT_NE(report.find(" IN-mA1             : RWT\n"), std::string::npos);

    const std::string saved = Root.ReadFile("Simulator/SimDrives/RAMDrive/a_program.xml");
    EXPECT_NE(saved.find("<na>DT1</na>\n<hwif>\n<hwn>0</hwn>\n<hwt>3</hwt>\n<iflist>\n<fm>\n<delay>4</delay>\n"
                         "</fm>\n<fm>\n<rmn>0</rmn>\n<rmx>200</rmx>\n<cur>0</cur>\n</fm>\n</iflist>\n</hwif>\n"
                         "<delay>4</delay>\n<mon>\n<prg>000E</prg>\n<dly>5</dly>\n</mon>\n"
                         "<mon>\n<prg>0006</prg>\n<dly>2</dly>\n</mon>\n<sublist>\n<sub>\n<ttl>HL</ttl>\n"),
        std::string::npos)
        << "each monitor of the dosing tank keeps its own settings\n"
        << saved;
}

} // namespace
