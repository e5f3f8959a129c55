/*
 * Follows the search for settings over several starts of the host. The bank comes first (start
 * flags 0), then the backup on the flash drive (16), then the default image (32); with none of
 * them the device halts (64) and the host exits with 3. A start that falls back also stores the
 * image it found in the bank, so the next start on the same root behaves differently. The halt is
 * checked on the screen as well, by reading pixels from a screenshot.
 */
#include "HeadlessRun.h"
#include "gui/Colours.h"
#include "support/TestDataRoot.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

const std::string WorkingCopy = "Simulator/SimDrives/RAMDrive/a_program.xml";
const std::string ReportFile = "Simulator/SimDrives/RAMDrive/a_program.txt";
const std::string BankFile = "Simulator/SimDrives/FlashKRO/c_program.xml";

// Starts of the headless host on one data root: where the settings come
// from, what the start writes, and the halt without settings.
class HeadlessSettingsTest : public ::testing::Test {
protected:
    TestDataRoot Root;

    // Calls within one test are successive starts on the same files.
    HeadlessResult Run(const std::string& script) { return RunHeadless(Root.Path(), script); }

    // Palette index of a pixel of a 16-colour screenshot of the display.
    static int Pixel(const std::string& bmp, int x, int y)
    {
        // Rows are stored from the bottom up, 400 bytes each, after 118 bytes of headers and
        // palette. Pixel (302, 102) is at 118 + 377 * 400 + 151 = 151069. The position is not
        // checked, so x must be within 0-799 and y within 0-479.
        const size_t offset = 118 + size_t(479 - y) * 400 + size_t(x / 2);
        // The cast keeps a byte of 0x80 or more from turning negative before the shift. The left
        // pixel of a pair is the high half: 0x9C gives 9 for an even x and 12 for an odd one.
        const uint8_t pair = uint8_t(bmp[offset]);
        return x % 2 == 0 ? pair >> 4 : pair & 0x0F;
    }
};

TEST_F(HeadlessSettingsTest, FreshRootStartsFromTheDefaultsThenFromTheBank)
{
    HeadlessResult first = Run("print startflags\n");
    EXPECT_EQ(first.ExitCode, 0) << first.Output;
    EXPECT_EQ(first.Output, "startflags 32\n");
    ASSERT_TRUE(Root.Exists(WorkingCopy));
    ASSERT_TRUE(Root.Exists(ReportFile));
    ASSERT_TRUE(Root.Exists(BankFile));
    const std::string bank = Root.ReadFile(BankFile);
    EXPECT_EQ(bank, Root.ReadFile("FlashDrive/c_qtx7x2x.dft")) << "the default image is stored at once";
    // rfind from position 0 can only match at the very start, so this tests a prefix.
    EXPECT_EQ(Root.ReadFile(WorkingCopy).rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<data>\n<lan>\n", 0), 0u);
    const std::string report = Root.ReadFile(ReportFile);
    EXPECT_NE(report.find("Start of report"), std::string::npos);
    EXPECT_NE(report.find(" Controller         : QTX7800\n"), std::string::npos);
    EXPECT_NE(report.find("\nHardware\n"), std::string::npos);
    EXPECT_NE(report.find(" OUT14              : \n"), std::string::npos);

    HeadlessResult second = Run("print startflags\n");
    EXPECT_EQ(second.ExitCode, 0) << second.Output;
    EXPECT_EQ(second.Output, "startflags 0\n") << "the second start takes the bank";
    EXPECT_EQ(Root.ReadFile(BankFile), bank);
}

TEST_F(HeadlessSettingsTest, GarbageBankFallsBackAndSaysSo)
{
    const struct {
        const char* Backup; // null: none
        const char* Flags;
    } cases[] = {
        { nullptr, "startflags 32\n" },
        { "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<data>\n</data>\n", "startflags 16\n" },
    };
    for (const auto& c : cases) {
        // Needed in each round, because the round before has left a good image in the bank.
        Root.WriteFile(BankFile, "\x7f garbage, not settings\n");
        // A backup stays in the root once written, so the case without one has to come first.
        if (c.Backup)
            Root.WriteFile("FlashDrive/c_program.xml", c.Backup);
        HeadlessResult result = Run("print startflags\n");
        EXPECT_EQ(result.ExitCode, 0) << result.Output;
        EXPECT_EQ(result.Output, c.Flags);
        EXPECT_EQ(Root.ReadFile(BankFile).rfind("<?xml", 0), 0u) << "the good image replaces the garbage";
    }
}

TEST_F(HeadlessSettingsTest, NoSettingsSourceHaltsWithTheFatalMessage)
{
    // A new root has neither a bank nor a backup, so this takes away the last source.
    std::remove(Root.HostPath("FlashDrive/c_qtx7x2x.dft").c_str());
    const std::string shot = Root.HostPath("halt.bmp");
    // The script goes on after the halt: ticks, screenshot and print still work, and the host adds
    // "halted" at the end.
    HeadlessResult result = Run("tick 3\nscreenshot " + shot + "\nprint startflags\n");
    EXPECT_EQ(result.ExitCode, 3) << result.Output;
    EXPECT_EQ(result.Output, "startflags 64\nhalted\n");
    EXPECT_FALSE(Root.Exists(BankFile));
    EXPECT_FALSE(Root.Exists(ReportFile));

    std::ifstream file(shot, std::ios::binary);
    const std::string bmp((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // An ASSERT, because Pixel would read outside a shorter file.
    ASSERT_EQ(bmp.size(), 118u + 400 * 480);
    // The message box: blue title and bottom bars, grey body, white title
    // text, blue message lines.
    EXPECT_EQ(Pixel(bmp, 302, 102), ColBlue);
    EXPECT_EQ(Pixel(bmp, 498, 280), ColBlue);
    EXPECT_EQ(Pixel(bmp, 305, 200), ColGrey);
    int white = 0;
    int blueText = 0;
    // Counts pixels over an area, so the test does not depend on the exact shape of the letters:
    // more than 20 of the 19 * 90 = 1710 have to be white.
    for (int y = 101; y < 120; ++y)
        for (int x = 310; x < 400; ++x)
            white += Pixel(bmp, x, y) == ColWhite;
    for (int y = 135; y < 160; ++y)
        for (int x = 320; x < 480; ++x)
            blueText += Pixel(bmp, x, y) == ColBlue;
    EXPECT_GT(white, 20) << "\"System Error\" in the title";
    EXPECT_GT(blueText, 40) << "\"Undefined Settings\" and \"Reload Software\"";
}

} // namespace
