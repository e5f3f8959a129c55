/*
 * Checks the colours and the screenshots of the simulated display. A colour index goes through the
 * palette and then through a mask that is derived from the backlight level and kept in a global,
 * so a new level shows only after the mask is recomputed. A started host does that in its ticks
 * and touches and redraws the views when the mask changed. Screenshots go to numbered bitmap files
 * under the test's data root.
 */
#include "core/ObjectRegistry.h"
#include "gui/Colours.h"
#include "gui/TKroScreen.h"
#include "hardware/HardwareAccess.h"
#include "shell/ReleaseDevice.h"
#include "shell/TKroApplication.h"
#include "simulator/HostDisplay.h"
#include "simulator/SimulatorHost.h"
#include "support/TestDataRoot.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace {

TEST(HostPalette, TheTwentyOneColoursAndWhiteBeyond)
{
    // The mask is shared by the tests, so it is first brought to full brightness, where it changes
    // no colour.
    WriteBacklightLevel(100);
    RecomputeBacklightMask();
    const uint32_t expected[] = { 0x000000, 0x0000FF, 0x66CC66, 0xDDDDDD, 0xDD0000, 0xDD66DD, 0xEEAA00,
        0xAAAAAA, 0x007700, 0x0000DD, 0xCCEECC, 0x88FFFF, 0x555555, 0xF4F4FF, 0xFFFF00, 0xFFFFFF, 0xDDDDCC,
        0x777777, 0xFFFF00, 0xCBFE96, 0x55FF55 };
    for (uint8_t index = 0; index < 21; ++index) {
        EXPECT_EQ(TftColour(index), expected[index]) << int(index);
        EXPECT_EQ(TftPaletteColour(index), expected[index]) << int(index);
    }
    EXPECT_EQ(TftColour(21), 0xFFFFFFu);
    EXPECT_EQ(TftColour(255), 0xFFFFFFu);
}

TEST(HostPalette, BacklightMaskDimsEveryColourButBlack)
{
    struct Case {
        int32_t Level;
        uint32_t Mask;
    };
    const Case cases[] = {
        { 100, 0xFFFFFFFF },
        { 90, 0xFFFFFFFF },
        { 89, 0x05050505 },
        { 10, 0x05050505 },
        { 0, 0x05050505 },
        { -1, 0xFFFFFFFF }, // compared unsigned
    };
    // The switch lies between 89 and 90; read as unsigned, -1 is the largest value and so counts
    // as bright.
    for (const Case& c : cases) {
        WriteBacklightLevel(c.Level);
        RecomputeBacklightMask();
        EXPECT_EQ(BacklightColourMask, c.Mask) << c.Level;
    }
    WriteBacklightLevel(10);
    RecomputeBacklightMask();
    EXPECT_EQ(TftColour(ColWhite), 0x050505u);
    // 0xEEAA00 & 0x050505 leaves 0x040000: the mask keeps single bits and does not scale the
    // colour.
    EXPECT_EQ(TftColour(ColOrange), 0xEEAA00u & 0x050505u);
    EXPECT_EQ(TftColour(ColBlack), 0u);
    EXPECT_EQ(TftPaletteColour(ColWhite), 0xFFFFFFu);
    // The result tells whether the mask changed: the level is still 10 here, while 95 brings the
    // full mask back.
    EXPECT_FALSE(RecomputeBacklightMask());
    WriteBacklightLevel(95);
    EXPECT_TRUE(RecomputeBacklightMask());
}

class HostDisplayTest : public ::testing::Test {
protected:
    TestDataRoot Root;
    // The host is built on this clock, so the clock is declared first and outlives it.
    ScriptClock Clock;
    SimulatorHost Host { Clock };

    void TearDown() override { ReleaseDevice(); }
};

// Counts how often the application draws it.
class CountingView : public TKroView {
public:
    explicit CountingView(int& draws)
        : TKroView(TKroRect(0, 0, 10, 10))
        , Draws(draws)
    {
    }
    void Draw() override { ++Draws; }

private:
    int& Draws;
};

TEST_F(HostDisplayTest, TheOutputRefreshFollowsTheBacklightLevel)
{
    Host.PresetHardware(Model7800);
    Host.StartDevice();
    ASSERT_NE(Registry.RegApplication, nullptr);
    int draws = 0;
    Registry.RegApplication->Insert(new CountingView(draws));
    // Taken after the insertion, so that a draw caused by inserting the view is not counted.
    const int before = draws;
    EXPECT_EQ(BacklightColourMask, 0xFFFFFFFFu);
    WriteBacklightLevel(10);
    Host.Tick();
    EXPECT_EQ(BacklightColourMask, 0x05050505u);
    EXPECT_EQ(draws - before, 1);
    Host.Tick(); // no change, no redraw
    EXPECT_EQ(draws - before, 1);
    WriteBacklightLevel(100);
    Host.Touch(5, 5, 1);
    EXPECT_EQ(BacklightColourMask, 0xFFFFFFFFu);
    EXPECT_EQ(draws - before, 2);
}

TEST_F(HostDisplayTest, ScreenshotsAreNumberedFromZero)
{
    Host.PresetHardware(Model7800);
    Host.StartDevice();
    Registry.RegScreen->FillRect(0, 0, 799, 479, ColGrey);
    EXPECT_EQ(Host.SaveScreenshot(0, 0, 800, 480), 0);
    EXPECT_EQ(Host.SaveScreenshot(408, 30, 792, 452), 0);
    const std::string first = Root.ReadFile("Simulator/im_bitmaps/dis0.bmp");
    const std::string second = Root.ReadFile("Simulator/im_bitmaps/dis1.bmp");
    // The 118 bytes are the bitmap's headers (14 + 40) and 16 palette entries of 4 bytes; at 4
    // bits a pixel a row of 800 takes 400 bytes.
    EXPECT_EQ(first.size(), 118u + 400 * 480);
    // Both corners count: 792 - 408 + 1 = 385 pixels take 193 bytes, padded to 196, in 452 - 30 +
    // 1 = 423 rows.
    EXPECT_EQ(second.size(), 118u + 196 * 423);
    EXPECT_EQ(uint8_t(first[118]), 0x77);
}

TEST_F(HostDisplayTest, AFailedScreenshotStillUsesUpItsNumber)
{
    namespace fs = std::filesystem;
    const std::string folder = Root.HostPath("Simulator/im_bitmaps");
    fs::remove_all(folder);
    // The missing folder is not created by the call, so the file cannot be written.
    EXPECT_EQ(Host.SaveScreenshot(0, 0, 800, 480), 1);
    fs::create_directory(folder);
    EXPECT_EQ(Host.SaveScreenshot(0, 0, 800, 480), 0);
    EXPECT_FALSE(fs::exists(folder + "/dis0.bmp"));
    EXPECT_TRUE(fs::exists(folder + "/dis1.bmp"));
}

} // namespace
