#include "HeadlessRun.h"
#include "support/TestDataRoot.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Three switches on the digital inputs of model 7800 (IN1-IN8): a pressure
// switch with a normally closed contact on IN3, a normally open one on IN4
// and a low-pressure switch on an input the model does not have.
const std::string Settings = R"(<?xml version="1.0" encoding="UTF-8"?>
<data>
<element_list>
<element>
<ttl>PS</ttl>
<eid>62</eid>
<rf>1</rf>
<cfg>7</cfg>
<na>PS1</na>
<hwif>
<hwn>3</hwn>
<hwt>3</hwt>
</hwif>
</element>
<element>
<ttl>EP</ttl>
<eid>60</eid>
<rf>2</rf>
<cfg>5</cfg>
<na>EP</na>
<hwif>
<hwn>4</hwn>
<hwt>3</hwt>
</hwif>
<mon>
<prg>0002</prg>
<dly>1</dly>
</mon>
</element>
<element>
<ttl>LP</ttl>
<eid>61</eid>
<rf>3</rf>
<na>LP</na>
<hwif>
<hwn>30</hwn>
<hwt>3</hwt>
</hwif>
</element>
</element_list>
</data>
)";

class HeadlessSwitchTest : public ::testing::Test {
protected:
    HeadlessSwitchTest() { Root.WriteFile("FlashDrive/c_qtx7x2x.dft", Settings); }

    HeadlessResult Run(const std::string& script) { return RunHeadless(Root.Path(), script); }

    TestDataRoot Root;
};

TEST_F(HeadlessSwitchTest, DigitalInputsDriveTheSwitchesAfterTheirDelay)
{
    HeadlessResult result = Run("print value 1\n"
                                "input 3 open\n"
                                "print value 1\n"
                                "tick 9\n"
                                "print value 1\n"
                                "tick 1\n"
                                "print value 1\n"
                                "input 3 closed\n"
                                "tick 1\n"
                                "print value 1\n"
                                "tick 10\n"
                                "print value 2\n"
                                "input 4 open\n"
                                "tick 1\n"
                                "print value 2\n"
                                "print value 3\n");
    EXPECT_EQ(result.ExitCode, 0) << result.Output;
    EXPECT_EQ(result.Output,
        "value 1 1\n"   // normally closed, input closed: idle
        "value 1 1\n"   // the pass that sees the input runs the monitors first
        "value 1 2\n"   // timing its 1 s
        "value 1 3\n"   // active in the tenth tick
        "value 1 1\n"   // idle again one tick after the input closed
        "value 2 3\n"   // normally open and closed: active after its 1 s
        "value 2 1\n"   // opened
        "value 3 0\n"); // no channel
}

TEST_F(HeadlessSwitchTest, TheSettingsReportHoldsEachSwitchsBlock)
{
    HeadlessResult result = Run("print startflags\n");
    EXPECT_EQ(result.ExitCode, 0) << result.Output;
    const std::string rule(53, '=');
    const std::string report = Root.ReadFile("Simulator/SimDrives/RAMDrive/a_program.txt");
    const std::string pressure = "\n" + rule + "\nPress. switch - PS1\n" + rule + "\n\n"
        + " Hardware           : IN3\n"
          " Contact            : Nc\n"
          "\n"
          "mon\n"
          " Monitor            : On\n"
          " Switch off         : On\n"
          " Auto.switch on     : Off\n"
          " Delay              : 1 s\n"
          "\n"
        + rule + "\nExt. stop - EP\n" + rule + "\n\n"
        + " Hardware           : IN4\n"
          " Contact            : No\n"
          "\n"
          "mon\n"
          " Monitor            : On\n"
          " Switch off         : Off\n"
          " Delay              : 1 s\n"
          "\n"
        + rule + "\nLow pressure - LP\n" + rule + "\n\n"
        + " Hardware           : ---\n";
    EXPECT_NE(report.find(pressure), std::string::npos) << report;
    EXPECT_NE(report.find(" IN3                : PS1\n"), std::string::npos) << "the channel shows its user";

    const std::string saved = Root.ReadFile("Simulator/SimDrives/RAMDrive/a_program.xml");
    EXPECT_NE(saved.find("<na>LP</na>\n<hwif>\n<hwn>0</hwn>\n<hwt>3</hwt>\n"), std::string::npos)
        << "the missing input is saved as 0";
    EXPECT_NE(saved.find("<mon>\n<prg>0006</prg>\n<dly>10</dly>\n<dlyo>0</dlyo>\n</mon>\n<attempts>3</attempts>\n"
                         "<int>5</int>\n"),
        std::string::npos)
        << saved;
}

} // namespace
