/*
 * Draws views into the panel's frame buffer and checks the pixels that come out. SetUp puts a
 * block font and the screen object into the shared Registry, so both are in place before a test
 * draws. The tests then call Draw, or feed tick events to a status bar, and read the result back
 * through the fixture's pixel helpers.
 */
#include "PanelFixture.h"

#include "core/TKroEvent.h"
#include "gui/Colours.h"
#include "gui/TKroGroup.h"
#include "gui/TKroIntTimeView.h"
#include "gui/TKroStaticText.h"
#include "gui/TKroStatusBar.h"
#include "gui/TKroTFT.h"

#include <string>
#include <vector>

namespace {

// Views drawn through the 800 x 480 panel, checked on the frame buffer. The
// font is a stand-in whose glyphs for 'A' to 'Z' are solid blocks of 6 x 12
// pixels in 8-pixel cells, so every character shows as one block.
class ViewPanelTest : public PanelTest {
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        // One byte is one glyph row, and 0xFC sets its six high bits, leaving two blank columns.
        // The range '0' to 'Z' has 43 codes, so this makes 43 * 12 = 516 bytes.
        Glyphs.assign(size_t('Z' - '0' + 1) * 12, 0xFC);
        Registry.RegFontHeight = 12;
        Registry.RegFontWidth = 8;
        Registry.RegFontFirstCode = '0';
        Registry.RegFontLastCode = 'Z';
        // The Registry gets a bare pointer into the vector, so Glyphs must not be resized after
        // this.
        Registry.RegFontGlyphs = Glyphs.data();
        Registry.RegScreen = &Tft;
    }
    // Whether the block of a character cell at (x, y) is painted in colour.
    static bool BlockAt(int32_t x, int32_t y, uint8_t colour)
    {
        for (int32_t r = 0; r < 12; ++r)
            for (int32_t k = 0; k < 6; ++k)
                if (Pixel(x + k, y + r) != colour)
                    return false;
        return Pixel(x + 6, y) != colour && Pixel(x + 7, y) != colour;
    }
    std::vector<uint8_t> Glyphs;
    TKroTFT Tft;
};

TEST_F(ViewPanelTest, StaticTextLandsAtItsAbsolutePlace)
{
    TKroGroup page(TKroRect { 400, 30, 792, 452 });
    page.Insert(new TKroStaticText("AB", TKroRect { 10, 20, 200, 40 }, 0x1F));
    page.Draw();
    EXPECT_TRUE(BlockAt(410, 50, ColWhite));
    EXPECT_TRUE(BlockAt(418, 50, ColWhite));
    // Row 65 is 30 + 20 + 15. The line runs from x = 410 to 426, one pixel more than two 8-pixel
    // cells.
    EXPECT_EQ(Row(408, 65, 20), "00FFFFFFFFFFFFFFFFF0") << "the underline, 15 below the top";
    EXPECT_EQ(Count(ColWhite), 2 * 6 * 12 + 17);
}

TEST_F(ViewPanelTest, CentredStaticTextSitsAroundTheMiddle)
{
    TKroStaticTextCentreY text("C", TKroRect { 100, 200, 300, 240 }, ColYellow);
    text.Draw();
    // The block covers rows 216 to 227, around the middle row 220; the left edge stays at 100.
    EXPECT_TRUE(BlockAt(100, 216, ColYellow));
    EXPECT_EQ(Count(ColYellow), 6 * 12);
}

TEST_F(ViewPanelTest, StatusBarPaintsItsStripAndTheShownItem)
{
    TKroStatusBar bar(TKroRect { 0, 440, 799, 479 });
    bar.Insert(new TKroStaticText("HI", TKroRect { 4, 12, 100, 30 }, ColWhite));
    bar.Insert(new TKroStaticText("YO", TKroRect { 4, 12, 100, 30 }, ColGreen));
    TKroEvent event;
    event.What = EvTick;
    event.TickBits = Tick100Ms | TickSecond;
    bar.HandleEvent(event);
    EXPECT_EQ(Pixel(0, 440), ColBlue);
    EXPECT_EQ(Pixel(799, 444), ColBlue);
    EXPECT_EQ(Pixel(0, 445), ColBlack);
    EXPECT_EQ(Pixel(799, 476), ColBlack);
    EXPECT_EQ(Pixel(0, 477), ColBlue);
    EXPECT_EQ(Pixel(799, 479), ColBlue);
    EXPECT_TRUE(BlockAt(4, 452, ColWhite));
    EXPECT_TRUE(BlockAt(12, 452, ColWhite));
    EXPECT_EQ(Count(ColGreen), 0);

    // The opening tick showed the first item. These 19 ticks and the one with TickSecond make 20
    // more, and the change shows on the last.
    event.TickBits = Tick100Ms;
    for (int tick = 0; tick < 19; ++tick)
        bar.HandleEvent(event);
    EXPECT_EQ(Count(ColGreen), 0) << "no drawing between seconds";
    event.TickBits = Tick100Ms | TickSecond;
    bar.HandleEvent(event);
    EXPECT_TRUE(BlockAt(4, 452, ColGreen)) << "the next item replaces the first one";
    EXPECT_EQ(Count(ColWhite), 0);
}

TEST_F(ViewPanelTest, RemainingTimeDrawsOverTheBackground)
{
    std::memset(ShadowFrameBuffer, ColGrey, sizeof ShadowFrameBuffer);
    const uint32_t counter = 0;
    const uint32_t limit = 100;
    TKroIntTimeView view(TKroRect { 50, 60, 150, 80 }, counter, limit, ColRed);
    view.Draw();
    EXPECT_TRUE(BlockAt(50, 60, ColRed)) << "the 0 of 0:02h";
    EXPECT_EQ(Pixel(49, 60), ColGrey);
    EXPECT_EQ(Pixel(56, 60), ColGrey) << "the background is kept between the glyphs";
}

} // namespace
