#include "HeadlessRun.h"
#include "support/TestDataRoot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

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

} // namespace
