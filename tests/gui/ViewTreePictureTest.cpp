/*
 * Builds a nested view tree in battery-clock, font and screen surroundings that are the same on
 * each run, then compares the drawn area with a stored picture. The fixture fixes the model and
 * the clock registers, the test loads the font, fills the background and draws the root once.
 * After that only tick events drive the tree, until the status bar has changed its item and the
 * picture is taken.
 */
#include "PanelFixture.h"

#include "core/TKroEvent.h"
#include "gui/Colours.h"
#include "gui/TKroFileBmp.h"
#include "gui/TKroFileFont.h"
#include "gui/TKroGroup.h"
#include "gui/TKroIntTimeView.h"
#include "gui/TKroStaticText.h"
#include "gui/TKroStatusBar.h"
#include "gui/TKroTFT.h"
#include "gui/TKroTimeView.h"
#include "hardware/DClock.h"
#include "hardware/HardwareAccess.h"
#include "hardware/NovRamMap.h"
#include "simulator/HostRegisters.h"
#include "support/TestDataRoot.h"

#include <string>

namespace {

// A small view tree drawn in the device's font and compared with a committed
// picture: nested groups of static texts, a clock, a remaining time and a
// status bar that has moved on to its second item. Set RO_UPDATE_GOLDEN=1 to
// write the picture anew after a deliberate change (and look at it before
// committing it).
const std::string PicturePath = std::string(RO_TEST_DATA) + "/gui/view_tree.bmp";
constexpr int32_t PictureWidth = 400;
constexpr int32_t PictureHeight = 240;

class ViewTreePictureTest : public PanelTest {
protected:
    TestDataRoot Root;

    void SetUp() override
    {
        PanelTest::SetUp();
        SetModelCode(Model7800);
        ResetHardwareRegisters();
        // The clock is written after the register reset, so the reset cannot undo it. A fixed time
        // keeps the clock view's digits equal in each run.
        int32_t* clock = HostClockRegisters();
        clock[0] = 2026, clock[1] = 12, clock[2] = 17;
        clock[3] = 14, clock[4] = 7, clock[5] = 30;
    }
    void TearDown() override
    {
        // TearDown also runs when an ASSERT ends the test body early, so the glyph store is
        // released on that path too.
        delete[] Registry.RegFontGlyphStore;
        PanelTest::TearDown();
    }
};

TEST_F(ViewTreePictureTest, NestedGroupsStatusBarAndClockMatchTheCommittedPicture)
{
    TKroFileFont font;
    ASSERT_EQ(font.Load(), 0u);
    TKroTFT tft;
    Registry.RegScreen = &tft;
    uint8_t* ram = GetBatteryRam();
    DClock clock(ram + StoredClockHourOffset, ram + StoredClockMinuteOffset, ram + StoredClockYearOffset,
        ram + StoredClockMonthOffset, ram + StoredClockDayOffset);
    const uint32_t phaseSeconds = 95;
    const uint32_t phaseLimit = 600;

    TKroGroup root(TKroRect { 0, 0, PictureWidth - 1, PictureHeight - 1 });
    auto* page = new TKroGroup(TKroRect { 10, 8, 389, 199 });
    page->Insert(new TKroStaticText("Outer group", TKroRect { 4, 4, 150, 20 }, 0x10 | ColWhite));
    page->Insert(new TKroTimeView(TKroRect { 290, 2, 379, 20 }, clock, ColWhite, ColBlue));
    // Coordinates are relative to the owner and add up on insertion: "Centred line" starts at x =
    // 10 + 20 + 10 = 40, and its area at y = 8 + 40 + 30 = 78.
    auto* box = new TKroGroup(TKroRect { 20, 40, 359, 179 });
    box->Insert(new TKroStaticText("Inner group", TKroRect { 0, 0, 150, 16 }, ColYellow));
    box->Insert(new TKroStaticTextCentreY("Centred line", TKroRect { 10, 30, 300, 60 }, ColGreen));
    box->Insert(new TKroStaticText("Remaining", TKroRect { 10, 80, 100, 96 }, ColBlack));
    box->Insert(new TKroIntTimeView(TKroRect { 110, 80, 200, 96 }, phaseSeconds, phaseLimit, ColRed));
    page->Insert(box);
    root.Insert(page);
    auto* bar = new TKroStatusBar(TKroRect { 0, 210, PictureWidth - 1, PictureHeight - 1 });
    bar->Insert(new TKroStaticText("Production", TKroRect { 8, 9, 200, 25 }, ColWhite));
    bar->Insert(new TKroStaticText("Tank full", TKroRect { 8, 9, 200, 25 }, ColOrange));
    root.Insert(bar);

    tft.FillRect(0, 0, PictureWidth - 1, PictureHeight - 1, ColLightGrey);
    root.Draw();
    TKroEvent event;
    event.What = EvTick;
    // Twenty ticks pass without TickSecond; the 21st carries it, and that is the one on which the
    // status bar changes its item.
    event.TickBits = Tick100Ms;
    for (int tick = 1; tick <= 21; ++tick) {
        if (tick == 21)
            event.TickBits |= TickSecond;
        root.HandleEvent(event);
    }
    // An ASSERT, so that a bar still on its first item ends the test before a picture is compared
    // or written anew.
    ASSERT_EQ(bar->Current, bar->Last);

    ExpectGoldenPicture(PicturePath, PictureWidth, PictureHeight);
}

} // namespace
