#include "hardware/HardwareAccess.h"
#include "simulator/headless/HeadlessHost.h"
#include "support/TestDataRoot.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// Runs a script on a host in this process, so that the registers can be read
// directly afterwards.
class HeadlessHostTest : public ::testing::Test {
protected:
    TestDataRoot Root;
    HeadlessHost Host { Model7800 };
    std::ostringstream Output;
    std::ostringstream Errors;

    int Run(const std::string& script)
    {
        std::istringstream stream(script);
        return Host.Run(stream, Output, Errors);
    }
};

TEST_F(HeadlessHostTest, AnalogueValuesWrittenBeforeTheStartSurviveIt)
{
    ASSERT_EQ(Run("analog 3 1234\nanalog 29 -5\nstart\n"), 0) << Errors.str();
    EXPECT_EQ(ReadAnalogInput(3), 1234);
    EXPECT_EQ(ReadAnalogInput(29), -5);

    ASSERT_EQ(Run("analog 3 77\ntick\n"), 0) << Errors.str();
    EXPECT_EQ(ReadAnalogInput(3), 77) << "after the start the register is written at once";
}

TEST_F(HeadlessHostTest, AnalogueValuesReachTheRegistersWithoutAStart)
{
    ASSERT_EQ(Run("analog 4 321\n"), 0) << Errors.str();
    EXPECT_EQ(ReadAnalogInput(4), 321);
}

} // namespace
