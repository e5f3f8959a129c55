/*
 * Drives the ro-headless program from outside: the tests feed it short scripts and check its exit
 * code, its printed text and the files it leaves. Run hands a script to RunHeadless, which stores
 * it in the data root and starts a new process, so only the files of that root carry over from one
 * run to the next. Where a test compares the whole text, even one extra line on standard error
 * breaks it. A script that stops on a bad line ends with code 2, and what it printed before that
 * line stays in the output.
 */
#include "HeadlessRun.h"
#include "support/TestDataRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Runs ro-headless on the test's data root with the script given; standard
// error is kept with the output.
class HeadlessTest : public ::testing::Test {
protected:
    TestDataRoot Root;

    HeadlessResult Run(const std::string& script, const std::string& options = "", const TestDataRoot* root = nullptr)
    {
        // The fixture's own root is the default; a test that needs a different set of files for
        // each case passes its own.
        return RunHeadless((root ? root : &Root)->Path(), script, options);
    }
};

TEST_F(HeadlessTest, PresetsAreVisibleBeforeAndAfterTheStart)
{
    // The comment and the blank line print nothing. Address and count are hexadecimal, and without
    // a count one byte is printed, as for 64. The script has no start command, yet startflags
    // reports the flags of a start.
    HeadlessResult result = Run("# presets\n\nprint novram 5 3\nprint novram 1E 6\nprint novram 64\nprint startflags\n");
    EXPECT_EQ(result.ExitCode, 0) << result.Output;
    EXPECT_EQ(result.Output, "novram 55 AA 55\nnovram 37 35 30 33 34 32\nnovram 55\nstartflags 32\n");
}

TEST_F(HeadlessTest, NovRamWritesLandAfterThePresetsAndBeforeTheStart)
{
    // The write at 5 replaces the preset 55 AA with 00 69. The last line comes after start and is
    // refused, but the two prints before it still count.
    HeadlessResult result = Run("novram 5 00 69\nnovram FF 41\nstart\nprint novram 5 2\nprint novram FF\nnovram 6 1\n");
    EXPECT_EQ(result.ExitCode, 2);
    EXPECT_EQ(result.Output, "novram 00 69\nnovram 41\nline 6: novram is only allowed before start\n");
}

TEST_F(HeadlessTest, TicksAdvanceTheClockRegistersDeterministically)
{
    // Ten ticks make one second: the first 10 lead to 23:59:59, and 15 more to half a second past
    // midnight, where the device's own second stands at 2. The 25 passes are one for each tick;
    // start adds none.
    HeadlessResult result = Run("clock 2026-12-31 23:59:58\nstart\nprint clock\ntick 10\nprint clock\ntick 15\n"
                           "print clock\nprint passes\n");
    EXPECT_EQ(result.ExitCode, 0) << result.Output;
    // The device's second counts host ticks from 0; the rest follows the host
    // clock, which crosses midnight and the year after 20 ticks.
    EXPECT_EQ(result.Output,
        "clock 2026 12 31 23 59 0\nclock 2026 12 31 23 59 1\nclock 2027 1 1 0 0 2\npasses 25\n");
}

TEST_F(HeadlessTest, RegistersAndTouches)
{
    // There is no tick here, yet five passes are counted, so commands other than tick run the
    // device too. The press at x 900 lies beyond the 800 pixels of the display and is still
    // accepted.
    HeadlessResult result = Run("analog 3 1234\ntap 10 10\npress 900 10\nrelease 900 10\ninput 3 open\n"
                           "print relays\nprint outputs\nprint backlight\nprint passes\n");
    EXPECT_EQ(result.ExitCode, 0) << result.Output;
    EXPECT_EQ(result.Output,
        "relays 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
        "outputs 0 0 0 0 0 0 0 0 0\nbacklight 100 65535\npasses 5\n");
}

TEST_F(HeadlessTest, NoWindowIsOpenAfterTheStart)
{
    HeadlessResult result = Run("print windows\ntap 400 240\nprint windows\n");
    EXPECT_EQ(result.ExitCode, 0) << result.Output;
    EXPECT_EQ(result.Output, "windows\nwindows\n");
}

TEST_F(HeadlessTest, BadLinesStopWithTheirNumber)
{
    // Several cases sit one step past a limit: input 26, analog 30, and address or byte 100, which
    // is 256 in hexadecimal. For print novram the address FF is valid, but a count of 2 would
    // reach past the last of the 256 bytes.
    struct Case {
        const char* Script;
        const char* Message;
    } cases[] = {
        { "start\nfly\n", "line 2: unknown command 'fly'\n" },
        { "tick x\n", "line 1: tick wants an optional count\n" },
        { "clock 2026-02-30 10:00:00\n", "line 1: clock wants YYYY-MM-DD HH:MM:SS\n" },
        { "input 26 open\n", "line 1: input wants N (1-25) and open or closed\n" },
        { "input 2 ajar\n", "line 1: input wants N (1-25) and open or closed\n" },
        { "analog 30 5\n", "line 1: analog wants REG (0-29) and VALUE\n" },
        { "novram 100 1\n", "line 1: novram wants ADDR BYTE... in hexadecimal within 0-FF\n" },
        { "novram 5 100\n", "line 1: novram wants ADDR BYTE... in hexadecimal within 0-FF\n" },
        { "print novram FF 2\n", "line 1: print novram wants ADDR [COUNT] in hexadecimal within the 256 bytes\n" },
        { "print colours\n", "line 1: unknown print 'colours'\n" },
        { "print windows 1\n", "line 1: print windows takes no argument\n" },
        { "tap 1\n", "line 1: tap wants X Y\n" },
    };
    for (const Case& c : cases) {
        HeadlessResult result = Run(c.Script);
        EXPECT_EQ(result.ExitCode, 2) << c.Script;
        EXPECT_EQ(result.Output, c.Message) << c.Script;
    }
}

TEST_F(HeadlessTest, ScreenshotWritesTheWholeDisplay)
{
    const std::string path = Root.HostPath("shot.bmp");
    HeadlessResult result = Run("screenshot " + path + "\nscreenshot " + Root.HostPath("no/such/folder.bmp") + "\n");
    EXPECT_EQ(result.ExitCode, 2);
    EXPECT_EQ(result.Output, "line 2: screenshot cannot write " + Root.HostPath("no/such/folder.bmp") + "\n");
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // A 16-colour bitmap has 14 + 40 bytes of headers and 16 palette entries of 4 bytes, 118 in
    // all. Two pixels share a byte, so 480 rows of 800 pixels take 400 bytes each.
    ASSERT_EQ(bytes.size(), 118u + 400 * 480);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(Run("screenshot\n").Output, "line 1: screenshot wants FILE\n");
}

TEST_F(HeadlessTest, FontAndImageFilesSetTheirStartFlags)
{
    // Spoil leaves the file in place with content that is neither a font nor images, and it has to
    // count just like a missing file.
    enum Change { Keep, Remove, Spoil };
    struct Case {
        Change Font;
        Change Images;
        unsigned Flags;
    } cases[] = {
        { Keep, Keep, 0 },
        { Remove, Keep, 1 },
        { Keep, Remove, 4 },
        { Spoil, Spoil, 5 },
        { Remove, Spoil, 5 },
    };
    for (const Case& c : cases) {
        // A new root for each case, because the changes would otherwise add up.
        TestDataRoot root;
        const std::pair<const char*, Change> files[] = { { "FlashDrive/c_europe_7800.asc", c.Font },
            { "FlashDrive/c_images.bmx", c.Images } };
        for (const auto& [file, change] : files) {
            if (change == Remove)
                std::remove(root.HostPath(file).c_str());
            else if (change == Spoil)
                root.WriteFile(file, "header\n[Sensor]\ncomment\n1\n9\n1\nFFFF\n");
        }
        HeadlessResult result = Run("print startflags\n", "", &root);
        unsigned flags = 0;
        EXPECT_EQ(std::sscanf(result.Output.c_str(), "startflags %u", &flags), 1) << result.Output;
        // Bit 1 stands for the font and bit 4 for the images. The mask 5 drops the other flags,
        // such as the 32 that a new root also sets.
        EXPECT_EQ(flags & 5u, c.Flags) << c.Font << " " << c.Images;
    }
}

TEST_F(HeadlessTest, UnknownOptionIsAUsageError)
{
    HeadlessResult result = Run("", "--colour red");
    EXPECT_EQ(result.ExitCode, 2);
    EXPECT_NE(result.Output.find("usage:"), std::string::npos);
}

TEST_F(HeadlessTest, NewRootIsLaidOutAndSeeded)
{
    const std::string fresh = Root.HostPath("fresh");
    // Does not go through RunHeadless, which would create the folder and put a script in it; here
    // the program has to make the root itself.
    const std::string command = std::string(RO_HEADLESS) + " --root '" + fresh + "' --script /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    namespace fs = std::filesystem;
    for (const char* folder : { "FlashDrive", "Simulator/SimDrives/RAMDrive", "Simulator/SimDrives/FlashKRO",
             "Simulator/SimDrives/SD_Card", "Simulator/im_bitmaps" })
        EXPECT_TRUE(fs::is_directory(fresh + "/" + folder)) << folder;
    EXPECT_TRUE(fs::exists(fresh + "/FlashDrive/c_sw.ini"));
}

} // namespace
