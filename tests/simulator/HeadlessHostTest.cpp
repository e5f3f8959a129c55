#include "hardware/HardwareAccess.h"
#include "simulator/headless/HeadlessHost.h"
#include "support/ScopedElementKind.h"
#include "support/TestDataRoot.h"
#include "support/TestElements.h"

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

// Two units and a plain element, made by test kinds of the element factory.
TEST_F(HeadlessHostTest, PrintsElementValuesByNumberAndTheStatusText)
{
    const TKroElementKind units { 102,
        [](TKroRoElementList&) -> TKroElement* { return new TestUnitKind("Production"); }, nullptr, nullptr, false };
    const TKroElementKind plain { 104,
        [](TKroRoElementList&) -> TKroElement* { return new TestElement(0, "PL"); }, nullptr, nullptr, false };
    ScopedElementKind unitKind(units);
    ScopedElementKind plainKind(plain);
    Root.WriteFile("FlashDrive/c_qtx7x2x.dft",
        "<?xml version=\"1.0\"?>\n<data>\n<element_list>\n"
        "<element>\n<ttl>UN</ttl>\n<eid>102</eid>\n<usr>1</usr>\n<rf>4</rf>\n</element>\n"
        "<element>\n<ttl>PL</ttl>\n<eid>104</eid>\n<rf>6</rf>\n</element>\n"
        "<element>\n<ttl>UN</ttl>\n<eid>102</eid>\n<usr>2</usr>\n<rf>9</rf>\n</element>\n"
        "</element_list>\n</data>\n");
    ASSERT_EQ(Run("print value 4\nprint value 6\nprint value 5\nprint status\n"), 0) << Errors.str();
    EXPECT_EQ(Output.str(), "value 4 Production\nvalue 6 0\nvalue 5 -\nstatus UN 1: Production , UN 2: Production\n");
}

TEST_F(HeadlessHostTest, AnalogueValuesReachTheRegistersWithoutAStart)
{
    ASSERT_EQ(Run("analog 4 321\n"), 0) << Errors.str();
    EXPECT_EQ(ReadAnalogInput(4), 321);
}

} // namespace

namespace {

TEST(HeadlessClockArgument, OnlyTheWholeFormIsAccepted)
{
    TestDataRoot root;
    struct Case {
        const char* Line;
        int Exit;
    } cases[] = {
        { "clock 2028-02-29 23:59:59", 0 },
        { "clock 2026-01-05 00:00:00", 0 },
        { "clock 2027-02-29 10:00:00", 2 },
        { "clock 2026-12-31 23:59:58junk", 2 },
        { "clock 2026-12-31x 23:59:58", 2 },
        { "clock 2026-1-5 8:00:00", 2 },
        { "clock 2026-12-31 24:00:00", 2 },
        { "clock 2026-12-31", 2 },
        { "clock 2026-12-31 23:59:58 1", 2 },
    };
    for (const Case& c : cases) {
        HeadlessHost host(Model7800);
        std::istringstream script(std::string(c.Line) + "\n");
        std::ostringstream output;
        std::ostringstream errors;
        EXPECT_EQ(host.Run(script, output, errors), c.Exit) << c.Line;
        if (c.Exit) {
            EXPECT_EQ(errors.str(), "line 1: clock wants YYYY-MM-DD HH:MM:SS\n") << c.Line;
        }
    }
}

} // namespace
