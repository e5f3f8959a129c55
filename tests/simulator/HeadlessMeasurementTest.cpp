/*
 * Feeds raw converter counts to the headless device and checks what becomes of them in two places:
 * the lines a script prints and the text report written to the RAM drive. The fixture puts the
 * settings on the simulated flash drive before a script runs, because the device builds its
 * measurements from that file. One test follows counts through filtering and scaling to printed
 * values and on to the recorder's output. The other runs no tick and compares the report text with
 * the settings and with the defaults for what they omit.
 */
#include "HeadlessRun.h"
#include "support/TestDataRoot.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Measurements on the analogue inputs of model 7800 and the recorder on its
// first 0-20 mA output: a permeate conductivity on CM1 (register 10)
// compensated by the temperature on TM1 (register 11), a feed conductivity
// on CM2 (register 12) with the manual temperature, their relative
// conductivity, a flow on IN-mA1 (register 14, 0..100,0 l/h), a pressure in
// bar on IN-mA2 (register 15), and the recorder showing the flow between 0
// and 100 l/h.
const std::string Settings = R"(<?xml version="1.0" encoding="UTF-8"?>
<data>
<element_list>
<element>
<ttl>CMP</ttl>
<eid>21</eid>
<rf>1</rf>
<na>CM1</na>
<hwif>
<hwn>1</hwn>
<hwt>5</hwt>
</hwif>
<tmlink>2</tmlink>
</element>
<element>
<ttl>TM</ttl>
<eid>25</eid>
<rf>2</rf>
<na>TM1</na>
<hwif>
<hwn>1</hwn>
<hwt>6</hwt>
</hwif>
<prog>3</prog>
<max>
<prg>0006</prg>
<dly>1</dly>
<lim>35</lim>
</max>
</element>
<element>
<ttl>FL</ttl>
<eid>90</eid>
<rf>3</rf>
<na>FL1</na>
<hwif>
<hwn>1</hwn>
<hwt>4</hwt>
<iflist>
<fm>
<rmn>0</rmn>
<rmx>1000</rmx>
<cur>0</cur>
</fm>
</iflist>
</hwif>
</element>
<element>
<ttl>PR</ttl>
<eid>94</eid>
<rf>4</rf>
<na>PR1</na>
<hwif>
<hwn>2</hwn>
<hwt>4</hwt>
</hwif>
<uni>1</uni>
</element>
<element>
<ttl>RC</ttl>
<eid>80</eid>
<rf>5</rf>
<na>REC</na>
<hwif>
<hwn>1</hwn>
<hwt>2</hwt>
</hwif>
<rellist>
<r>100    ,0      ,00-10</r>
<r>100    ,0      ,00-20</r>
<r>100    ,0      ,01-30</r>
<r>100    ,0      ,00-40</r>
<r>100    ,0      ,00-10</r>
<r>100    ,0      ,00-15</r>
</rellist>
</element>
<element>
<ttl>CMF</ttl>
<eid>22</eid>
<rf>6</rf>
<na>CM2</na>
<hwif>
<hwn>2</hwn>
<hwt>5</hwt>
</hwif>
</element>
<element>
<ttl>CMR</ttl>
<eid>23</eid>
<rf>7</rf>
<na>CMR</na>
<cm1link>1</cm1link>
<cm2link>6</cm2link>
<prog>1</prog>
</element>
</element_list>
</data>
)";

// GoogleTest builds a new fixture for each test, so neither test sees files the other's run has
// left behind.
class HeadlessMeasurementTest : public ::testing::Test {
protected:
    HeadlessMeasurementTest() { Root.WriteFile("FlashDrive/c_qtx7x2x.dft", Settings); }

    HeadlessResult Run(const std::string& script) { return RunHeadless(Root.Path(), script); }

    // Lives until the test body ends, so the files a run has written can still be read after Run
    // returns.
    TestDataRoot Root;
};

TEST_F(HeadlessMeasurementTest, AnalogueInputsBecomeValuesAndTheRecorderFollowsTheFlow)
{
    // All counts are set before the first tick, so the two single ticks show the flow filter
    // filling from zero. With 5 channel samples feeding 12 item samples, the first tick gives 50.0
    // * 1/60 = 0.8 and the second 50.0 * (1 + 2)/60 = 2.5. Such a chain is full after 16 ticks, so
    // the later 38 and 30 ticks leave settled values.
    HeadlessResult result = Run("analog 10 900\n"
                                "analog 11 412\n"
                                "analog 12 900\n"
                                "analog 14 1930\n"
                                "analog 15 2382\n"
                                "print value 3\n"
                                "tick 1\n"
                                "print value 3\n"
                                "tick 1\n"
                                "print value 3\n"
                                "tick 38\n"
                                "print value 1\n"
                                "print value 2\n"
                                "print value 3\n"
                                "print value 4\n"
                                "print value 6\n"
                                "print value 7\n"
                                "print outputs\n"
                                "analog 14 3860\n"
                                "tick 30\n"
                                "print value 3\n"
                                "print outputs\n");
    EXPECT_EQ(result.ExitCode, 0) << result.Output;
    // The whole output is compared, so an extra or missing line fails too. The flow is
    // proportional to its counts: 1930 give 50.0 and 3860 give 100.0. The recorder's counts are
    // not: 1798 at half scale is less than half of 3648, so one can't be derived from the other.
    // TM1 reads 40, above its maximum of 35, and the other values and the recorder are still
    // expected to carry on.
    EXPECT_EQ(result.Output,
        "value 3 0.0\n"                 // nothing read before the first tick
        "value 3 0.8\n"                 // the channel's five samples and the item's twelve fill up
        "value 3 2.5\n"
        "value 1 675.00\n"              // 900 counts, compensated at 40 C
        "value 2 40\n"                  // the sensor
        "value 3 50.0\n"                // half of 0..100,0 l/h
        "value 4 1.23\n"                // 2382 counts: 1234 / 10 in bar
        "value 6 900.00\n"              // manual 25 C
        "value 7 75.0\n"                // 675 / 900
        "outputs 0 1798 0 0 0 0 0 0 0\n" // 10 mA on OUT-mA1
        "value 3 100.0\n"
        "outputs 0 3648 0 0 0 0 0 0 0\n"); // 20 mA
}

TEST_F(HeadlessMeasurementTest, TheSettingsReportHoldsEachMeasurementsBlock)
{
    // The report is written without any tick; the script's own output is not checked.
    HeadlessResult result = Run("print startflags\n");
    EXPECT_EQ(result.ExitCode, 0) << result.Output;
    const std::string rule(53, '=');
    const std::string report = Root.ReadFile("Simulator/SimDrives/RAMDrive/a_program.txt");
    // Shared by the measurements with neither limit monitored. TM1 spells out its own block
    // because its maximum is on, with the delay of 1 and limit of 35 from the settings.
    const std::string off = "min\n Monitor            : Off\n\nmax\n Monitor            : Off\n\n";
    // Blocks stand in the order of the settings file. PR1 has no range there, so 0 - 20 mA and
    // 0,00 to 2,00 bar are defaults; CM2 links no temperature and gets the manual 25 degrees. In
    // the recorder's table only the third row is ticked, matching the one entry that starts with
    // 01. The degree sign is split from the C because a hex escape would take C as a further
    // digit; S is no hex digit, so the micro sign needs no split.
    const std::string blocks = "\n" + rule + "\nPerm.Cond. - CM1\n" + rule + "\n\n"
        + " Hardware           : CM1\n"
          "\n"
          " Unity              : \xB5S\n"
          "\n"
        + off
        + " Cellconst.         : 0,10\n"
          " Correction         : 1,00\n"
          " Temperature        : TM1\n"
          "\n"
        + rule + "\nTemperat. - TM1\n" + rule + "\n\n"
        + " Hardware           : TM1\n"
          "\n"
          " Unity              : \xB0" "C\n"
          "\n"
          "min\n"
          " Monitor            : Off\n"
          "\n"
          "max\n"
          " Monitor            : On\n"
          " Switch off         : On\n"
          " Auto.switch on     : Off\n"
          " Delay              : 1 s\n"
          " Limit              : 35\n"
          "\n"
          "\n"
        + rule + "\nFlow - FL1\n" + rule + "\n\n"
        + " Hardware           : IN-mA1\n"
          "\n"
          " Unity              : l/h\n"
          "\n"
        + off
        + " Current range      :  0 - 20 mA\n"
          " Range Min.         : 0,0\n"
          " Range Max.         : 100,0\n"
          "\n"
        + rule + "\nPressure - PR1\n" + rule + "\n\n"
        + " Hardware           : IN-mA2\n"
          "\n"
          " Unity              : bar\n"
          "\n"
        + off
        + " Current range      :  0 - 20 mA\n"
          " Range Min.         : 0,00\n"
          " Range Max.         : 2,00\n"
          "\n"
        + rule + "\nRecorder - REC\n" + rule + "\n\n"
        + " Hardware           : OUT-mA1\n"
          " Current range      :  0 - 20 mA\n"
          "\n"
          "                    : On     Min.    Max.\n"
          " Perm.Cond.         : -\n"
          " Temperat.          : -\n"
          " Flow               : V        0     100\n"
          " Pressure           : -\n"
          " Feed Cond.         : -\n"
          " Rel. Cond.         : -\n"
          "\n"
        + rule + "\nFeed Cond. - CM2\n" + rule + "\n\n"
        + " Hardware           : CM2\n"
          "\n"
          " Unity              : \xB5S\n"
          "\n"
        + off
        + " Cellconst.         : 0,10\n"
          " Correction         : 1,00\n"
          " Man. temp.         : 25 \xB0" "C\n"
          "\n"
        + rule + "\nRel. Cond. - CMR\n" + rule + "\n\n"
        + " Conductivity       : CM1\n"
          " Conductivity       : CM2\n"
          "\n"
          " Display            : On\n"
          "\n"
        + off;
    // One search for the joined text also checks the order of the blocks and that nothing stands
    // between them; text before and after is free.
    EXPECT_NE(report.find(blocks), std::string::npos) << report;
    EXPECT_NE(report.find(" CM1                : CM1\n"), std::string::npos) << "the channel shows its user";
}

} // namespace
