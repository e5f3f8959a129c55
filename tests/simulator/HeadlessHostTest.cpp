/*
 * Drives a HeadlessHost inside the test process and checks its analogue inputs, its window list
 * and its clock command. Scripts go in as text; results come back as an exit code, two streams and
 * the global state that the host shares with the test, namely the registers and the object
 * registry. In the fixture's tests one host serves several scripts, so each script continues where
 * the last one stopped.
 */
#include "core/CommandCodes.h"
#include "core/ObjectRegistry.h"
#include "gui/TKroButton.h"
#include "gui/TKroConfirmBox.h"
#include "gui/TKroDeskTop.h"
#include "gui/TKroDialog.h"
#include "hardware/HardwareAccess.h"
#include "shell/TKroApplication.h"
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
    // Members are constructed in this order, so the data root exists before the host and outlives
    // it.
    TestDataRoot Root;
    HeadlessHost Host { Model7800 };
    std::ostringstream Output;
    std::ostringstream Errors;

    // Output and Errors are not cleared between calls, so a test that runs several scripts
    // compares the text of all of them together.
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

    // There is no second "start" here: the host is still running from the script before.
    ASSERT_EQ(Run("analog 3 77\ntick\n"), 0) << Errors.str();
    EXPECT_EQ(ReadAnalogInput(3), 77) << "after the start the register is written at once";
}

TEST_F(HeadlessHostTest, PrintWindowsListsTheWindowNumbersBottomToTop)
{
    ASSERT_EQ(Run("start\n"), 0) << Errors.str();
    ASSERT_NE(Registry.RegApplication, nullptr);
    auto* desktop = new TKroDeskTop(TKroRect { 0, 0, 799, 479 });
    Registry.RegApplication->Insert(desktop);
    Registry.RegDesktop = desktop;
    ASSERT_EQ(Run("print windows\n"), 0) << Errors.str();

    // The desktop's own views carry no number and are left out.
    desktop->Insert(new TKroButtonText("Menu", TKroRect { 20, 441, 120, 477 }, CmdOpenMainMenu, 0));
    auto* menu = new TKroWindow("Menu", 0, TKroRect { 5, 30, 197, 452 });
    menu->State |= VsWindow;
    desktop->InsertWindow(menu);
    desktop->OpenWindow(new TKroDialog("Settings", 5000, TKroRect { 408, 30, 792, 452 }));
    desktop->OpenWindow(new TKroAreYouSureBox("Value", "12", TKroRect { 478, 130, 654, 240 }, CmValueConfirmed));
    ASSERT_EQ(Run("print windows\ntap 566 225\nprint windows\n"), 0) << Errors.str();
    // The first line comes from the print on the still empty desktop. The second lists the menu
    // (0), the dialog (5000) and the question (0). The tap at (566, 225) falls inside the
    // question's rectangle, 478-654 by 130-240, and closes it, so the last 0 is gone from the
    // third.
    EXPECT_EQ(Output.str(), "windows\nwindows 0 5000 0\nwindows 0 5000\n");
}

TEST_F(HeadlessHostTest, AnalogueValuesReachTheRegistersWithoutAStart)
{
    // The script has neither "start" nor "tick", so the value must be in the register by the time
    // Run returns.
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
