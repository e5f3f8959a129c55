#include "HeadlessRun.h"
#include "support/TestDataRoot.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// An alarm relay on OUT1 reporting two pressure switches (IN3 without, IN4
// with auto reset), the alarm message list, the display element with its
// back-light on BL1 dimming after one minute, and the alarm-reset input on
// IN5. The switches are normally closed: an open input is an alarm after 1 s.
const std::string Settings = R"(<?xml version="1.0" encoding="UTF-8"?>
<data>
<element_list>
<element>
<ttl>AL</ttl>
<eid>5</eid>
<rf>1</rf>
<na>AL</na>
<hwif>
<hwn>1</hwn>
<hwt>1</hwt>
</hwif>
<rellist>
<r>01</r>
<r>81</r>
</rellist>
</element>
<element>
<ttl>LCD</ttl>
<eid>7</eid>
<rf>2</rf>
</element>
<element>
<ttl>LCM</ttl>
<eid>13</eid>
<rf>3</rf>
<sub>
<ttl>LD</ttl>
<hwif>
<hwn>1</hwn>
<hwt>12</hwt>
</hwif>
<bgf>1</bgf>
<time>1</time>
</sub>
</element>
<element>
<ttl>PS</ttl>
<eid>62</eid>
<rf>4</rf>
<cfg>7</cfg>
<na>PS1</na>
<hwif>
<hwn>3</hwn>
<hwt>3</hwt>
</hwif>
<mon>
<prg>0006</prg>
<dly>1</dly>
</mon>
</element>
<element>
<ttl>PS</ttl>
<eid>62</eid>
<usr>2</usr>
<rf>5</rf>
<cfg>7</cfg>
<na>PS2</na>
<hwif>
<hwn>4</hwn>
<hwt>3</hwt>
</hwif>
<mon>
<prg>0006</prg>
<dly>1</dly>
</mon>
</element>
<element>
<ttl>RS</ttl>
<eid>65</eid>
<rf>6</rf>
<cfg>7</cfg>
<na>RS</na>
<hwif>
<hwn>5</hwn>
<hwt>3</hwt>
</hwif>
<mon>
<prg>0002</prg>
<dly>0</dly>
</mon>
</element>
</element_list>
</data>
)";

const std::string RelayOff = "relays 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n";
const std::string RelayOn = "relays 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n";

class HeadlessAlarmTest : public ::testing::Test {
protected:
    HeadlessAlarmTest() { Root.WriteFile("FlashDrive/c_qtx7x2x.dft", Settings); }

    HeadlessResult Run(const std::string& script) { return RunHeadless(Root.Path(), script); }

    TestDataRoot Root;
};

TEST_F(HeadlessAlarmTest, AnAlarmSwitchesTheRelayUntilItIsResetOrGoes)
{
    HeadlessResult result = Run("print relays\n"
                                "input 3 open\n"
                                "tick 9\n"
                                "print relays\n"
                                "tick 1\n"
                                "print relays\n"
                                "print value 1\n"
                                "input 3 closed\n"
                                "tick 20\n"
                                "print relays\n"
                                "input 5 open\n"
                                "tick 1\n"
                                "print relays\n"
                                "input 5 closed\n"
                                "input 4 open\n"
                                "tick 10\n"
                                "print relays\n"
                                "input 4 closed\n"
                                "tick 1\n"
                                "print relays\n"
                                "print value 1\n");
    EXPECT_EQ(result.ExitCode, 0) << result.Output;
    EXPECT_EQ(result.Output,
        RelayOff         // no alarm
            + RelayOff   // the switch's second has not passed
            + RelayOn    // the alarm came
            + "value 1 1\n"
            + RelayOn    // it went; the latch holds without auto reset
            + RelayOff   // the alarm-reset input released it
            + RelayOn    // the second switch's alarm
            + RelayOff   // it went: auto reset
            + "value 1 0\n");
}

TEST_F(HeadlessAlarmTest, ThePanelDimsAfterItsMinuteAndATouchWakesIt)
{
    HeadlessResult result = Run("tick 599\n"
                                "print backlight\n"
                                "tick 1\n"
                                "print backlight\n"
                                "tap 400 240\n"
                                "print backlight\n"
                                "tick 1\n"
                                "print backlight\n"
                                "tick 598\n"
                                "print backlight\n"
                                "tick 1\n"
                                "print backlight\n");
    EXPECT_EQ(result.ExitCode, 0) << result.Output;
    EXPECT_EQ(result.Output,
        "backlight 100 65535\n"  // tick 599
        "backlight 10 65535\n"   // one minute without a touch
        "backlight 10 65535\n"   // the touch passes run no element
        "backlight 100 65535\n"  // the next tick brightens the panel
        "backlight 100 65535\n"  // the minute counted from the touch runs
        "backlight 10 65535\n"); // and ends one minute after the touch
}

TEST_F(HeadlessAlarmTest, TheReportHoldsTheRelaysItemsAndTheBacklight)
{
    HeadlessResult result = Run("print startflags\n");
    EXPECT_EQ(result.ExitCode, 0) << result.Output;
    const std::string rule(53, '=');
    const std::string report = Root.ReadFile("Simulator/SimDrives/RAMDrive/a_program.txt");
    const std::string relay = "\n" + rule + "\nAlarm relay - AL\n" + rule + "\n\n"
        + " Hardware           : OUT1\n"
          "\n"
          "                      On    Auto reset\n"
          " Press. switch      : V     -\n"
          " Press. switch 2    : V     V\n";
    EXPECT_NE(report.find(relay), std::string::npos) << report;
    const std::string display = "\n" + rule + "\nLCD Display - \n" + rule + "\n\n"
        + " Interval           : On\n"
          " Interval           : 1 m\n";
    EXPECT_NE(report.find(display), std::string::npos) << report;
    EXPECT_EQ(report.find("\nDisplay - "), std::string::npos) << "the alarm list writes no report";

    const std::string saved = Root.ReadFile("Simulator/SimDrives/RAMDrive/a_program.xml");
    EXPECT_NE(saved.find("<rellist>\n<r>01</r>\n<r>81</r>\n</rellist>\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("<sub>\n<ttl>LD</ttl>\n"), std::string::npos) << saved;
}

} // namespace
