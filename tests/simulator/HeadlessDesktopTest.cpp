#include "HeadlessRun.h"
#include "gui/Colours.h"
#include "gui/FontPanelFixture.h"
#include "support/StateLine.h"
#include "support/TestDataRoot.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::string Bytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// The default installation driven by taps: the alarm messages of the start
// closed, the desktop with its scheme, buttons and time; the Menu button opens
// the main menu, "Manual control" the standby menu, whose "Start
// installation" starts production and leaves both menus.
TEST(HeadlessDesktopTest, TheOperatorStartsTheInstallationByTaps)
{
    TestDataRoot root;
    root.UseDefaultInstallation();
    const std::string shot = root.HostPath("desktop.bmp");
    const HeadlessResult result = RunHeadless(root.Path(),
        "start\ntick 20\ntap 257 390\ntick 20\ntap 257 390\ntick 20\nprint windows\nscreenshot " + shot
            + "\ntap 70 459\nprint windows\ntap 100 70\nprint windows\ntap 300 70\nprint windows\nprint status\n");
    ASSERT_EQ(result.ExitCode, 0) << result.Output;
    EXPECT_EQ(result.Output, "windows\nwindows 1\nwindows 1 100\nwindows\nstatus RO unit: Production\n");

    // Set RO_UPDATE_GOLDEN=1 to write the picture anew (look at it first).
    const std::string golden = std::string(RO_TEST_DATA) + "/shell/headless_desktop.bmp";
    if (const char* update = std::getenv("RO_UPDATE_GOLDEN"); update && *update == '1')
        std::filesystem::copy_file(shot, golden, std::filesystem::copy_options::overwrite_existing);
    EXPECT_TRUE(Bytes(shot) == Bytes(golden)) << "the screenshot differs from " << golden;
}

// The RO unit's state line at the top of the desktop, in screenshots that
// ro-headless writes on the default installation. The line the unit must
// show is drawn here with the device's font as the unit draws it: the name
// in white on a blue strip from (0, 22) to (770, 36), the time text in white
// on a blue box from (758, 22) to the right edge.
class HeadlessStateLineTest : public FontPanelTest {
protected:
    void SetUp() override
    {
        FontPanelTest::SetUp();
        Root.UseDefaultInstallation();
    }

    std::string Shot(int n) const { return Root.HostPath("shot" + std::to_string(n) + ".bmp"); }

    // The pixels of rows 22-36 of a screenshot that differ from the state
    // line with this name and time text, as "(x, y) is a, not b" for the
    // first few and their count.
    std::string StateLineDifferences(const std::string& path, const char* name, const char* time)
    {
        std::memset(ShadowFrameBuffer, 0, sizeof ShadowFrameBuffer);
        DrawStateLine(Tft, name, time);

        std::ifstream file(path, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        const size_t rowBytes = DisplayWidth / 2;
        if (bytes.size() != 118 + rowBytes * DisplayHeight)
            return path + " is no screenshot of the display";
        std::string differences;
        int count = 0;
        for (int32_t y = StateLineTop; y <= StateLineBottom; ++y)
            for (int32_t x = 0; x < int32_t(DisplayWidth); ++x) {
                const uint8_t pair = uint8_t(bytes[118 + size_t(DisplayHeight - 1 - y) * rowBytes + size_t(x / 2)]);
                const uint8_t shown = x % 2 ? pair & 0xF : pair >> 4;
                if (shown != Pixel(x, y) && ++count <= 3)
                    differences += "(" + std::to_string(x) + ", " + std::to_string(y) + ") is " + std::to_string(shown)
                        + ", not " + std::to_string(Pixel(x, y)) + "; ";
            }
        return count ? differences + std::to_string(count) + " pixels differ" : "";
    }
};

// The state line shows with the desktop's content: after the alarm messages
// of the start were closed, after the main menu was opened and closed, on
// the next second with a new time, and after a change of phase and of state
// (the tank full: production's shut-down phase, then the rinse).
TEST_F(HeadlessStateLineTest, TheStateLineShowsWhenTheContentShows)
{
    const HeadlessResult result = RunHeadless(Root.Path(),
        "start\ntick 20\nprint windows\ntap 257 390\ntick\nprint windows\nscreenshot " + Shot(1)
            + "\ntap 70 459\ntick 2\nprint windows\ntap 100 433\ntick\nprint windows\nscreenshot " + Shot(2)
            + "\ntick 10\nscreenshot " + Shot(3) + "\ninput 2 open\ninput 3 open\ntick 12\nscreenshot " + Shot(4)
            + "\ntick 100\nprint windows\nscreenshot " + Shot(5) + "\n");
    ASSERT_EQ(result.ExitCode, 0) << result.Output;
    ASSERT_EQ(result.Output, "windows 2\nwindows\nwindows 1\nwindows\nwindows\n");

    struct Case {
        const char* When;
        const char* Name;
        const char* Time;
    };
    const Case cases[] = {
        { "the alarm messages closed", "Production 1", "   9s" },
        { "the main menu closed", "Production 1", "   8s" },
        { "a second later", "Production 1", "   7s" },
        { "the tank full", "Production 5", "   9s" },
        { "in the rinse", "Rinse 1", "  10s" },
    };
    int n = 0;
    for (const Case& c : cases)
        EXPECT_EQ(StateLineDifferences(Shot(++n), c.Name, c.Time), "") << c.When;
}

} // namespace
