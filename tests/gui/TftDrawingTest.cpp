/*
 * Checks the panel's drawing code by drawing and then reading pixels back from ShadowFrameBuffer
 * through Count, Pixel and Row. Row gives one hex digit per pixel, so red reads as 4, grey as 7
 * and white as F. The fixture puts a tiny made-up font in the Registry, small enough to work out
 * text positions by hand. Count looks at the whole panel, so the buffer is wiped wherever an
 * earlier drawing would spoil the number. Text boxes and the message box are checked through a
 * subclass that records strings instead of drawing them.
 */
#include "PanelFixture.h"

#include "gui/BuiltInImages.h"
#include "gui/Colours.h"
#include "gui/TKroTFT.h"
#include "gui/TftPanel.h"

#include <string>
#include <vector>

namespace {

class TftDrawingTest : public PanelTest {
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        // A font of 2-pixel-wide, 3-row glyphs for the codes '.' to 'B':
        // every glyph is a filled block but the '.', which is one dot.
        Glyphs.assign(size_t('B' - '.' + 1) * 3, 0xC0);
        // The glyph of a code starts at (code - first code) * 3, so the '.' owns bytes 0 to 2.
        // Bits run from the left: 0x80 in the last row is a dot at the bottom left, and 0xC0 fills
        // both glyph columns.
        Glyphs[0] = 0;
        Glyphs[1] = 0;
        Glyphs[2] = 0x80;
        Registry.RegFontHeight = 3;
        // The cell is one pixel wider than the glyph, so characters start 3 pixels apart.
        Registry.RegFontWidth = 3;
        Registry.RegFontFirstCode = '.';
        Registry.RegFontLastCode = 'B';
        // The Registry holds a bare pointer into the vector, so Glyphs must not grow or be
        // reassigned while text is still to be drawn.
        Registry.RegFontGlyphs = Glyphs.data();
    }
    std::vector<uint8_t> Glyphs;
    TKroTFT Tft;
};

TEST_F(TftDrawingTest, ConstructionClearsThePanel)
{
    // White first, so that the black counted below can only come from the constructor.
    std::memset(ShadowFrameBuffer, ColWhite, sizeof ShadowFrameBuffer);
    TKroTFT other;
    EXPECT_EQ(Count(ColBlack), int(DisplayWidth * DisplayHeight));
    EXPECT_EQ(other.Width, 800);
    EXPECT_EQ(other.Height, 480);
}

TEST_F(TftDrawingTest, LinesIncludeBothEndsInEitherOrder)
{
    TftDrawLine(5, 5, 5, 5, ColRed);
    EXPECT_EQ(Count(ColRed), 1);
    TftDrawLine(5, 9, 5, 5, ColBlue);
    EXPECT_EQ(Count(ColBlue), 5);
    EXPECT_EQ(Pixel(5, 9), ColBlue);
    // The columns differ, so the second y of 99 is ignored. Columns 10 to 20 make 11 pixels.
    Tft.DrawLine(20, 7, 10, 99, ColGreen); // horizontal in row 7
    EXPECT_EQ(Count(ColGreen), 11);
    EXPECT_EQ(Row(9, 7, 13), "0222222222220");
}

TEST_F(TftDrawingTest, FillsAndClippingAtThePanelEdges)
{
    struct Case {
        int32_t x1, y1, x2, y2;
        int expected;
    };
    // Both corners are inclusive. A far coordinate one past the panel is cut off, so 790 to 800
    // gives columns 790 to 799, while two past it drops the whole rectangle. Negative starts are
    // cut to 0, so -5 to 4 leaves 5 x 5. Swapped corners draw nothing, unlike the swapped ends of
    // a line.
    const Case cases[] = {
        { 0, 0, 799, 479, 800 * 480 },
        { 0, 0, 801, 10, 0 }, // beyond the far edge: nothing
        { 0, 0, 10, 481, 0 },
        { 790, 470, 800, 480, 10 * 10 }, // the edge itself is clipped
        { -5, -5, 4, 4, 25 },
        { 10, 10, 9, 20, 0 },
    };
    for (const Case& c : cases) {
        std::memset(ShadowFrameBuffer, 0, sizeof ShadowFrameBuffer);
        Tft.FillRect(c.x1, c.y1, c.x2, c.y2, ColGrey);
        EXPECT_EQ(Count(ColGrey), c.expected) << c.x1 << "," << c.y1 << "-" << c.x2 << "," << c.y2;
    }
    std::memset(ShadowFrameBuffer, 0, sizeof ShadowFrameBuffer);
    Tft.DrawLine(795, 3, 900, 3, ColRed);
    Tft.DrawLine(-3, 479, -3, 500, ColRed);
    Tft.DrawLine(2, 470, 2, 600, ColRed);
    // Lines are cut however far they run over, where a fill would be dropped: columns 795 to 799
    // give 5 pixels, rows 470 to 479 give 10, and the line at x = -3 gives none.
    EXPECT_EQ(Count(ColRed), 5 + 10);
}

TEST_F(TftDrawingTest, InitClearsTheWholePanel)
{
    Tft.FillRect(0, 0, 799, 479, ColWhite);
    Tft.Init();
    EXPECT_EQ(Count(ColBlack), int(DisplayWidth * DisplayHeight));
    // A smaller area clears only its own pixels, a larger one stops at the
    // panel's edges.
    Tft.FillRect(0, 0, 799, 479, ColWhite);
    // The arguments are a width and a height, not a last pixel: columns 0 to 9 and rows 0 to 4
    // turn black, while column 10 and row 5 stay white.
    TftClear(10, 5);
    EXPECT_EQ(Count(ColBlack), 50);
    EXPECT_EQ(Row(0, 4, 11), "0000000000F");
    EXPECT_EQ(Row(0, 5, 1), "F");
    TftClear(900, 600);
    EXPECT_EQ(Count(ColBlack), int(DisplayWidth * DisplayHeight));
}

TEST_F(TftDrawingTest, FrameSetsOnlyTheBorder)
{
    Tft.FrameRect(10, 10, 20, 20, ColBlue);
    // An 11 x 11 square less its 9 x 9 inside: 121 - 81 = 40.
    EXPECT_EQ(Count(ColBlue), 40);
    for (int32_t y = 11; y <= 19; ++y)
        EXPECT_EQ(Row(11, y, 9), "000000000");
    EXPECT_EQ(Row(10, 10, 11), "11111111111");
    EXPECT_EQ(Row(10, 15, 11), "10000000001");
}

// Rows covered in each column 0-4 as "first-last", "" when none.
std::vector<std::string> Columns()
{
    std::vector<std::string> columns;
    for (int32_t x = 0; x <= 4; ++x) {
        // -1 means no pixel seen yet. Only the first and last lit rows are kept, so a gap between
        // them would not show.
        int first = -1, last = -1;
        for (int32_t y = 0; y <= 8; ++y)
            if (ShadowFrameBuffer[y * DisplayWidth + x]) {
                if (first < 0)
                    first = y;
                last = y;
            }
        columns.push_back(first < 0 ? "" : std::to_string(first) + "-" + std::to_string(last));
    }
    return columns;
}

TEST_F(TftDrawingTest, SlopedLinesArePiecesPerColumn)
{
    // The 8 rows are shared by 4 columns, and each piece begins in the row where the one before it
    // ended. The column of the larger x stays empty, whichever end is given first.
    const std::vector<std::string> rising { "0-2", "2-4", "4-6", "6-8", "" };
    Tft.DrawSlopedLine(0, 0, 4, 8, ColRed);
    EXPECT_EQ(Columns(), rising);
    std::memset(ShadowFrameBuffer, 0, sizeof ShadowFrameBuffer);
    Tft.DrawSlopedLine(4, 8, 0, 0, ColRed);
    EXPECT_EQ(Columns(), rising);
    std::memset(ShadowFrameBuffer, 0, sizeof ShadowFrameBuffer);
    Tft.DrawSlopedLine(0, 8, 4, 0, ColRed);
    EXPECT_EQ(Columns(), (std::vector<std::string> { "6-8", "4-6", "2-4", "0-2", "" }));
    std::memset(ShadowFrameBuffer, 0, sizeof ShadowFrameBuffer);
    Tft.DrawSlopedLine(4, 3, 0, 3, ColRed); // flat: one line, both ends
    EXPECT_EQ(Row(0, 3, 6), "444440");
}

TEST_F(TftDrawingTest, TextStartsAtAnEvenColumnAndKeepsClearBits)
{
    Tft.FillRect(0, 0, 40, 10, ColGrey);
    // The start of 13 is rounded down to 12, so the glyphs cover columns 12-13 and 15-16.
    EXPECT_EQ(Tft.DrawText(13, 2, "AB", ColRed), 0);
    // Glyph width 2 of a 3-pixel cell: the third column keeps the grey.
    for (int32_t y = 2; y <= 4; ++y)
        EXPECT_EQ(Row(11, y, 8), "74474477") << y;
    EXPECT_EQ(Row(11, 5, 8), "77777777");
    // A negative x is rounded towards zero: -3 starts at -2, so the second
    // character lands in columns 1-2.
    std::memset(ShadowFrameBuffer, 0, sizeof ShadowFrameBuffer);
    Tft.DrawText(-3, 20, "AB", ColRed);
    EXPECT_EQ(Row(0, 20, 4), "0440");
}

TEST_F(TftDrawingTest, CodesOutsideTheFontAreDrawnAsTheDot)
{
    // Code 10, a code above the last and a code between 32 and the first.
    Tft.DrawText(0, 0, "\nC ", ColWhite);
    for (int cell = 0; cell < 3; ++cell) {
        EXPECT_EQ(Pixel(3 * cell, 2), ColWhite) << cell;
        EXPECT_EQ(Pixel(3 * cell + 1, 2), ColBlack) << cell;
        EXPECT_EQ(Pixel(3 * cell, 0), ColBlack) << cell;
    }
    EXPECT_EQ(Count(ColWhite), 3);
    // Without a '.' in the font such a character leaves its cell blank.
    Registry.RegFontFirstCode = 'A';
    // The pointer moves by the same 19 glyphs as the first code, so 'A' still finds its own block.
    Registry.RegFontGlyphs = Glyphs.data() + ('A' - '.') * 3;
    std::memset(ShadowFrameBuffer, 0, sizeof ShadowFrameBuffer);
    // The literal is split because the A would otherwise be read as another digit of the hex
    // escape. The unknown code still uses up its cell, so the 2 x 3 block starts at column 3.
    Tft.DrawText(0, 0, "\xFF" "A", ColWhite);
    EXPECT_EQ(Count(ColWhite), 6);
    EXPECT_EQ(Pixel(3, 0), ColWhite);
}

TEST_F(TftDrawingTest, TextWithoutFontOrTextDrawsNothing)
{
    // Null text is tried while the font is still set, so each condition is tested by itself.
    Tft.DrawText(0, 0, nullptr, ColWhite);
    Registry.RegFontGlyphs = nullptr;
    Tft.DrawText(0, 0, "AB", ColWhite);
    EXPECT_EQ(Count(ColWhite), 0);
}

TEST_F(TftDrawingTest, TextStopsAfter255CharactersAndAtThePanelEdge)
{
    const std::string text(300, 'A');
    Tft.DrawText(0, 0, text.c_str(), ColWhite);
    // 255 cells of 3 pixels end at column 764, so the length limit stops the text and not the
    // panel's edge.
    EXPECT_EQ(Count(ColWhite), 255 * 6);
    std::memset(ShadowFrameBuffer, 0, sizeof ShadowFrameBuffer);
    Tft.DrawText(798, 478, "AA", ColWhite);
    // Only columns 798-799 and rows 478-479 fit. The second character would start at column 801.
    EXPECT_EQ(Count(ColWhite), 4);
}

// Records the texts a box hands to DrawText.
class RecordingTft : public TKroTFT {
public:
    // The text boxes reach this override through the virtual call. Fills still go to the panel,
    // and the colour is not recorded.
    int DrawText(int32_t x, int32_t y, const char* text, uint8_t) override
    {
        Calls.push_back(std::to_string(x) + "," + std::to_string(y) + ":" + text);
        return 0;
    }
    std::vector<std::string> Calls;
};

TEST_F(TftDrawingTest, TextBoxesWrapEveryFourteenPixels)
{
    RecordingTft tft;
    // 80 pixels at 8 per character give 10 characters a piece, so 25 letters split into 10, 10 and
    // 5.
    tft.DrawTextBox(100, 50, 180, 90, "abcdefghijklmnopqrstuvwxy", ColBlack, 0);
    EXPECT_EQ(tft.Calls, (std::vector<std::string> { "102,52:abcdefghij", "102,66:klmnopqrst", "102,80:uvwxy" }));
    tft.Calls.clear();
    // A length that is a multiple of the width ends with an empty piece; the
    // right-aligned x comes from the whole text's length.
    tft.DrawTextBox(100, 50, 180, 90, "abcdefghijklmnopqrst", ColBlack, 1);
    // 20 characters take 160 pixels, and 180 - 160 - 4 = 16, which is left of the box itself.
    EXPECT_EQ(tft.Calls, (std::vector<std::string> { "16,52:abcdefghij", "16,66:klmnopqrst", "16,80:" }));
    tft.Calls.clear();
    // 7 pixels hold no whole character, so there is no piece to draw.
    tft.DrawTextBox(100, 50, 107, 90, "abc", ColBlack, 0); // narrower than a character
    tft.DrawTextBox(100, 50, 180, 90, nullptr, ColBlack, 0);
    EXPECT_TRUE(tft.Calls.empty());
}

TEST_F(TftDrawingTest, MessageBoxLayout)
{
    RecordingTft tft;
    tft.ShowMessageBox("System Error", "Undefined Settings", "Reload Software");
    EXPECT_EQ(tft.Calls,
        (std::vector<std::string> { "310,101:System Error", "328,135:Undefined Settings", "340,150:Reload Software" }));
    // The probes sit on the borders: the title bar ends at row 120, the lower blue area at row
    // 283, and the box starts at column 300.
    EXPECT_EQ(Pixel(300, 100), ColBlue);
    EXPECT_EQ(Pixel(500, 120), ColBlue);
    EXPECT_EQ(Pixel(400, 121), ColGrey);
    EXPECT_EQ(Pixel(301, 262), ColGrey);
    EXPECT_EQ(Pixel(400, 270), ColBlue);
    EXPECT_EQ(Pixel(500, 283), ColBlue);
    EXPECT_EQ(Pixel(400, 284), ColBlack);
    EXPECT_EQ(Pixel(299, 150), ColBlack);
}

TEST_F(TftDrawingTest, BitmapsDrawEveryNibbleIncludingBlack)
{
    Tft.FillRect(0, 0, 30, 20, ColWhite);
    Tft.DrawBitmap(2, 3, &ImgCrossOnGrey, 0);
    EXPECT_EQ(Row(2, 3, 16), "4447777744477777");
    EXPECT_EQ(Row(2, 6, 16), "7774444477777777");
    EXPECT_EQ(Row(1, 9, 18), "F4447777744477777F");
    EXPECT_EQ(Row(2, 10, 16), "FFFFFFFFFFFFFFFF");
    Tft.DrawBitmap(0, 0, &ImgContactOpen, 3);
    // The area was white or part of the cross before, so the zeros show that black nibbles are
    // painted and not skipped as transparent.
    EXPECT_EQ(Row(0, 8, 16), "0000777777770000");
    Tft.DrawBitmap(0, 0, nullptr, 1);
    // Partly off the panel: the rest is dropped.
    Tft.DrawBitmap(790, 475, &ImgDefault, 0);
    EXPECT_EQ(Row(790, 475, 10), "CCCCCCCCCC");
    EXPECT_EQ(Row(790, 479, 10), "C000044400");
}

TEST_F(TftDrawingTest, ClearEmptiesTheQueueAndDrawsNothing)
{
    Tft.FillRect(0, 0, 9, 9, ColWhite);
    Tft.Append(new TKroObject);
    Tft.Append(new TKroObject);
    Tft.Clear();
    EXPECT_EQ(Tft.First, nullptr);
    EXPECT_EQ(Tft.Last, nullptr);
    // Clear concerns the queue alone, so the 10 x 10 square stays on the panel.
    EXPECT_EQ(Count(ColWhite), 100);
}

TEST_F(TftDrawingTest, TheBaseScreenDrawsNothing)
{
    TKroScreen screen(800, 480);
    screen.Init();
    screen.FillRect(0, 0, 799, 479, ColWhite);
    screen.DrawLine(0, 0, 10, 0, ColWhite);
    screen.FrameRect(0, 0, 10, 10, ColWhite);
    screen.DrawSlopedLine(0, 0, 10, 10, ColWhite);
    screen.DrawTextBox(0, 0, 100, 100, "AB", ColWhite, 0);
    screen.DrawBitmap(0, 0, &ImgDefault, 0);
    screen.ShowMessageBox("a", "b", "c");
    EXPECT_EQ(screen.DrawText(0, 0, "AB", ColWhite), 0);
    // The panel was black before these calls, so a single pixel drawn in another colour would
    // lower the count.
    EXPECT_EQ(Count(ColBlack), int(DisplayWidth * DisplayHeight));
}

TEST(ScreenRectangles, StandardRectangles)
{
    TKroTFT tft;
    EXPECT_EQ(tft.ScreenRect(), TKroRect(0, 0, 799, 479));
    EXPECT_EQ(tft.MenuRect(), TKroRect(205, 30, 397, 452));
    EXPECT_EQ(tft.DialogRect(), TKroRect(408, 30, 792, 452));
    EXPECT_EQ(tft.WideDialogRect(), TKroRect(400, 30, 792, 452));
    EXPECT_EQ(tft.BoxRect(10, 20), TKroRect(10, 20, 186, 130));
    EXPECT_EQ(tft.MenuRectAt(7), TKroRect(7, 30, 199, 452));
    EXPECT_EQ(tft.MessageRectAt(7), TKroRect(7, 150, 207, 330));
    EXPECT_EQ(tft.CharWidth(), 8);
    EXPECT_EQ(tft.PrintNextItem(nullptr), 0);
    EXPECT_EQ(tft.DirectDrawing, 1);
}

} // namespace
