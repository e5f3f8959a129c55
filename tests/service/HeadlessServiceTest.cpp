#include "simulator/HeadlessRun.h"
#include "gui/Colours.h"
#include "support/TestDataRoot.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

// Touch points of the assembly menu (rows of 40 pixels from y 50 in the
// column at x 200), its scroll bar, the serial dialog and its keypad, and
// the boxes.
const std::string PageDown = "tap 380 390\n";
const std::string SerialEntry = "tap 286 110\n";
const std::string SerialBox = "tap 539 77\n";
const std::string ConfirmBox = "tap 539 127\n";
const std::string KeypadBack = "tap 735 294\n";
const std::string KeypadOk = "tap 717 355\n";
const std::string ValueBoxOk = "tap 626 272\n";
const std::string DialogClose = "tap 600 432\n";

// The keys 1, 2 and 3 of the keypad.
const std::string Keys123 = "tap 635 144\ntap 685 144\ntap 735 144\n";

// The repository's default installation on model 7800 through the headless
// host; the scripts touch the display as an operator does.
class HeadlessServiceTest : public ::testing::Test {
protected:
    TestDataRoot Root;

    void SetUp() override { Root.UseDefaultInstallation(); }
    HeadlessResult Run(const std::string& script) { return RunHeadless(Root.Path(), script); }

    // Pixels of the colour in a 16-colour screenshot of the display.
    int Count(const std::string& relative, uint8_t colour) const
    {
        const std::string bmp = Root.ReadFile(relative);
        if (bmp.size() != 118u + 400 * 480)
            return -1;
        int count = 0;
        for (size_t i = 118; i < bmp.size(); ++i) {
            const uint8_t pair = uint8_t(bmp[i]);
            count += (pair >> 4) == colour;
            count += (pair & 0x0F) == colour;
        }
        return count;
    }
    std::string Shot(const std::string& name) const { return "screenshot " + Root.HostPath(name) + "\n"; }
    static std::string Golden(const std::string& name)
    {
        std::ifstream golden(std::string(RO_TEST_DATA) + "/service/" + name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(golden)), std::istreambuf_iterator<char>());
    }
    // Two screenshots alike, or where they part.
    static ::testing::AssertionResult SamePicture(const std::string& shot, const std::string& expected)
    {
        if (shot == expected)
            return ::testing::AssertionSuccess();
        size_t at = 0;
        while (at < shot.size() && at < expected.size() && shot[at] == expected[at])
            ++at;
        return ::testing::AssertionFailure() << "sizes " << shot.size() << " and " << expected.size()
                                             << ", first difference at byte " << at;
    }
    static std::string Keypad(const std::string& box)
    {
        std::string script = box;
        for (int i = 0; i < 6; ++i)
            script += KeypadBack;
        return script + Keys123 + KeypadOk + ValueBoxOk;
    }
};

constexpr int AllPixels = 800 * 480;

// A relay row switches with one touch; the colours are held over ticks.
TEST_F(HeadlessServiceTest, ANewDeviceRunsItsAssemblyTestOnTheAssemblyDesktop)
{
    const HeadlessResult result = Run("novram 5 00\nstart\ntick 2\nprint windows\n" + Shot("list.bmp") + PageDown
        + "tap 280 310\nprint relays\n" + PageDown + PageDown + "tap 280 150\n" + Shot("red.bmp") + "tick 9\n"
        + Shot("red9.bmp") + "tick\n" + Shot("green.bmp") + "tick 10\n" + Shot("blue.bmp") + "tick 10\n"
        + Shot("end.bmp") + "print novram 5\n");
    ASSERT_EQ(result.ExitCode, 0) << result.Output;
    EXPECT_EQ(result.Output,
        "windows 0\n"
        "relays 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
        "novram 00\n");
    EXPECT_TRUE(SamePicture(Root.ReadFile("list.bmp"), Golden("assembly_test_list.bmp")))
        << "the assembly menu as the window shows it";
    EXPECT_EQ(Count("red.bmp", ColRed), AllPixels);
    EXPECT_EQ(Count("red9.bmp", ColRed), AllPixels);
    EXPECT_EQ(Count("green.bmp", ColPaleGreen), AllPixels);
    EXPECT_EQ(Count("blue.bmp", ColBlue), AllPixels);
    const int black = Count("end.bmp", ColBlack);
    EXPECT_GT(black, AllPixels / 2);
    EXPECT_LT(black, AllPixels) << "the menu is back";
}

TEST_F(HeadlessServiceTest, TheSerialNumberIsStoredWhenSerialAndConfirmAgree)
{
    const std::string open = "novram 5 00\nstart\ntick\n" + SerialEntry;
    const HeadlessResult both
        = Run(open + Keypad(SerialBox) + Keypad(ConfirmBox) + "print novram 1e 6\n" + DialogClose + "print novram 1e 6\n");
    ASSERT_EQ(both.ExitCode, 0) << both.Output;
    EXPECT_EQ(both.Output, "novram 37 35 30 33 34 32\nnovram 30 30 30 31 32 33\n");

    const HeadlessResult serialOnly = Run(open + Keypad(SerialBox) + DialogClose + "print novram 1e 6\n");
    ASSERT_EQ(serialOnly.ExitCode, 0) << serialOnly.Output;
    EXPECT_EQ(serialOnly.Output, "novram 37 35 30 33 34 32\n") << "the host's serial stays";
}

// After "Reset" the summary shows. Its confirmed "Test ready" writes 0x55
// and leaves the screen and the test mode as they are; the next start on
// the same data root shows the normal desktop, whose RO unit runs.
TEST_F(HeadlessServiceTest, TestReadyLeadsToTheNormalDesktop)
{
    const std::string testReady = "tap 286 270\n";
    const std::string boxCancel = "tap 350 292\n";
    const std::string boxOk = "tap 426 292\n";
    const HeadlessResult assembly = Run("novram 5 69\nstart\ntick 2\nprint novram 5\nprint windows\n"
        + Shot("summary.bmp") + testReady + boxCancel + "print novram 5\n" + Shot("cancelled.bmp") + testReady + boxOk
        + "print novram 5\nprint windows\n" + Shot("ready.bmp") + "tick 50\nprint relays\n" + Shot("later.bmp"));
    ASSERT_EQ(assembly.ExitCode, 0) << assembly.Output;
    EXPECT_EQ(assembly.Output,
        "novram AA\nwindows 0\n"
        "novram AA\n"
        "novram 55\nwindows 0\n"
        "relays 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n")
        << "the assembly menu alone, the outputs still held in test mode";
    EXPECT_TRUE(SamePicture(Root.ReadFile("summary.bmp"), Golden("assembly_summary.bmp")))
        << "the summary as the window shows it";
    EXPECT_TRUE(SamePicture(Root.ReadFile("cancelled.bmp"), Root.ReadFile("summary.bmp")));
    EXPECT_TRUE(SamePicture(Root.ReadFile("ready.bmp"), Root.ReadFile("summary.bmp")))
        << "the assembly desktop stays in place";
    EXPECT_TRUE(SamePicture(Root.ReadFile("later.bmp"), Root.ReadFile("summary.bmp")));

    const HeadlessResult next = Run("start\ntick 50\nprint windows\nprint status\nprint relays\n" + Shot("normal.bmp"));
    ASSERT_EQ(next.ExitCode, 0) << next.Output;
    EXPECT_EQ(next.Output,
        "windows\nstatus RO unit: Production\n"
        "relays 1 0 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n");
    EXPECT_TRUE(SamePicture(Root.ReadFile("normal.bmp"), Golden("next_start_normal_desktop.bmp")))
        << "the normal desktop with its state line";
}

// Service, Hardware Test, "to standby ?" OK: the unit stops, a relay
// switched in the test is on; closing the test lets the unit go on.
TEST_F(HeadlessServiceTest, TheHardwareTestHoldsTheUnitAndSwitchesARelay)
{
    const std::string service = "tap 256 390\ntap 70 460\ntap 100 350\ntap 300 270\n";
    const std::string relayTab = "tap 480 110\n";
    const std::string out6 = "tap 640 270\n";
    const std::string boxOk = "tap 709 162\n";
    const HeadlessResult result = Run("start\ntick 5\n" + service + "print relays\ntap 543 272\ntick 3\nprint status\n"
        + "print windows\nprint relays\n" + relayTab + out6 + boxOk + boxOk + "print relays\n" + Shot("test.bmp")
        + "tap 596 432\nprint windows\nprint relays\ntick 50\nprint relays\nprint status\n");
    ASSERT_EQ(result.ExitCode, 0) << result.Output;
    EXPECT_EQ(result.Output,
        "relays 1 0 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
        "status RO unit: Standby\n"
        "windows 1 9000 9100\n"
        "relays 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
        "relays 0 0 0 0 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
        "windows 1 9000\n"
        "relays 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
        "relays 1 0 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
        "status RO unit: Production\n");
}

} // namespace
