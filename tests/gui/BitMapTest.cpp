/*
 * Checks the panel's bitmaps: how an image answers its pixels in four orientations, which shapes
 * are allowed, what the built-in images look like and how a bitmap lands on the panel. Pixels are
 * four bits each, four to a 16-bit word, so a picture can be written as rows of hexadecimal
 * digits. Most tests turn an image into such rows with one helper and compare them with a picture
 * given in the code.
 */
#include "PanelFixture.h"

#include "gui/BuiltInImages.h"
#include "gui/TKroTFT.h"

#include <string>
#include <vector>

namespace {

// The words of an orientation as rows of hexadecimal digits.
std::vector<std::string> Picture(TKroBitMap& image, int orientation)
{
    std::vector<std::string> rows;
    const uint16_t* words = image.Pixels(orientation);
    for (int32_t r = 0; r < image.Height(orientation); ++r) {
        std::string row;
        // The leftmost pixel is in the highest four bits. For 0x0123 the shifts 12, 8, 4 and 0
        // give the digits 0, 1, 2 and 3 in turn.
        for (int32_t w = 0; w < image.WidthWords(orientation); ++w)
            for (int k = 0; k < 4; ++k)
                row += "0123456789ABCDEF"[words[r * image.WidthWords(orientation) + w] >> (12 - 4 * k) & 0xF];
        rows.push_back(row);
    }
    return rows;
}

// 8 pixels wide, 4 rows: every pixel distinct enough to follow it.
constexpr uint16_t Sample[] = {
    0x0123, 0x4567,
    0x89AB, 0xCDEF,
    0x1111, 0x2222,
    0x3333, 0x4445,
};

const std::vector<std::string> Given { "01234567", "89ABCDEF", "11112222", "33334445" };
// Each row is read from right to left; the order of the rows stays.
const std::vector<std::string> Mirrored { "76543210", "FEDCBA98", "22221111", "54443333" };
// A quarter turn counter-clockwise: the right column becomes the top row.
const std::vector<std::string> Turned { "7F25", "6E24", "5D24", "4C24", "3B13", "2A13", "1913", "0813" };
// The rows of the turned picture from bottom to top. Its first row 0813 is the left column of the
// sample read downwards.
const std::vector<std::string> TurnedFlipped { "0813", "1913", "2A13", "3B13", "4C24", "5D24", "6E24", "7F25" };

// The kind is the number of different pictures an image has. Kind 1 answers the given one for
// every orientation, kind 2 adds the quarter turn for orientations 2 and 3, and kind 4 has a
// picture of its own for each.
TEST(BitMapTest, EveryKindAndOrientation)
{
    struct Case {
        int Kind;
        std::vector<std::string> Expected[4];
    };
    const Case cases[] = {
        { 1, { Given, Given, Given, Given } },
        { 2, { Given, Given, Turned, Turned } },
        { 4, { Given, Mirrored, Turned, TurnedFlipped } },
    };
    for (const Case& c : cases) {
        TKroBitMap image(17, 2, 4, c.Kind, Sample);
        for (int orientation = 0; orientation < 4; ++orientation)
            EXPECT_EQ(Picture(image, orientation), c.Expected[orientation])
                << "kind " << c.Kind << " orientation " << orientation;
    }
}

// The sample is 2 words by 4 rows, that is 8 by 4 pixels. Turned, it is 4 by 8 pixels, so 1 word
// by 8 rows. A kind 1 image is never turned and keeps its size in all orientations.
TEST(BitMapTest, TurnedCopiesSwapTheSizes)
{
    TKroBitMap image(20, 2, 4, 4, Sample);
    EXPECT_EQ(image.Height(2), 8);
    EXPECT_EQ(image.WidthWords(2), 1);
    EXPECT_EQ(image.Height(3), 8);
    EXPECT_EQ(image.WidthWords(3), 1);
    EXPECT_EQ(image.Height(1), 4);
    EXPECT_EQ(image.WidthWords(1), 2);
    TKroBitMap plain(21, 2, 4, 1, Sample);
    EXPECT_EQ(plain.Height(2), 4);
    EXPECT_EQ(plain.WidthWords(3), 2);
    EXPECT_EQ(plain.Id, 21);
}

// The arguments are the kind, the width in words and the height in rows. A turned image uses its
// height as width, so for kinds 2 and 4 the height must fill whole words: 8 and 4 pass, 6 and 7 do
// not. Kind 1 takes a height of 7. Kind 3 does not exist, and both sizes must be above zero.
TEST(BitMapTest, ValidShapes)
{
    EXPECT_TRUE(TKroBitMap::IsValidShape(1, 1, 7));
    EXPECT_TRUE(TKroBitMap::IsValidShape(2, 3, 8));
    EXPECT_TRUE(TKroBitMap::IsValidShape(4, 3, 4));
    EXPECT_FALSE(TKroBitMap::IsValidShape(2, 3, 6));
    EXPECT_FALSE(TKroBitMap::IsValidShape(4, 3, 7));
    EXPECT_FALSE(TKroBitMap::IsValidShape(3, 3, 8));
    EXPECT_FALSE(TKroBitMap::IsValidShape(1, 0, 8));
    EXPECT_FALSE(TKroBitMap::IsValidShape(1, 2, 0));
    EXPECT_FALSE(TKroBitMap::IsValidShape(1, -1, 4));
}

TEST(BitMapTest, BuiltInImages)
{
    struct Case {
        TKroBitMap& Image;
        uint16_t Id;
        std::vector<std::string> Rows;
    };
    const std::vector<std::string> tick { "7777777777887777", "7777777778887777", "7777777788877777",
        "8887777888777777", "7888778887777777", "7788888877777777", "7778888777777777" };
    // The other ticks differ from the one on grey only in their background, so only the digit 7 is
    // exchanged and the tick's own 8 stays.
    auto replaced = [&](char digit) {
        std::vector<std::string> rows = tick;
        for (std::string& row : rows)
            for (char& c : row)
                if (c == '7')
                    c = digit;
        return rows;
    };
    const Case cases[] = {
        { ImgCrossOnGrey, 1,
            { "4447777744477777", "7444777444777777", "7744474447777777", "7774444477777777", "7744474447777777",
                "7444777444777777", "4447777744477777" } },
        { ImgTickOnGrey, 2, tick },
        { ImgTickOnWhite, 3, replaced('F') },
        { ImgTickOnYellow, 4, replaced('E') },
        { ImgContactOpen, 5,
            { "7777777777000777", "7777777700077777", "7777770007777777", "7777000777777777", "7700777777770077",
                "7700777777770077", "7700777777770077", "0000777777770000", "0000777777770000" } },
        { ImgContactClosed, 6,
            { "7777777777777777", "7777777777777777", "7777777777777777", "7700000000000077", "7700000000000077",
                "7700777777770077", "7700777777770077", "0000777777770000", "0000777777770000" } },
        { ImgDefault, 16,
            { "CCCCCCCCCCCCCCCCCCC7", "C0000000000000000007", "C0000000000000000007", "C0004440000044400007",
                "C0000444000444000007", "C0000044404440000007", "C0000004444440000007", "C0000044404440000007",
                "C0000444000444000007", "C0004440000044470007", "C0000000000000000007", "C0000000000000000007",
                "C7777777777777777777" } },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Image.Id, c.Id);
        // These images must look the same however they are asked for, so one picture serves all
        // four orientations.
        for (int orientation = 0; orientation < 4; ++orientation)
            EXPECT_EQ(Picture(c.Image, orientation), c.Rows) << "image " << c.Id;
    }
}

class BitmapDrawingTest : public PanelTest {
};

// Draws through the display and reads the pixels back from the panel, so the position and the
// turned sizes are tested along with the words.
TEST_F(BitmapDrawingTest, EachOrientationLandsOnThePanel)
{
    TKroTFT tft;
    TKroBitMap image(17, 2, 4, 4, Sample);
    const std::vector<std::string>* expected[] = { &Given, &Mirrored, &Turned, &TurnedFlipped };
    for (int orientation = 0; orientation < 4; ++orientation) {
        // All four drawings go to the same place. The turned ones are only 4 pixels wide, so part
        // of an earlier one may remain beside them; the check reads just the width and height of
        // the expected picture.
        tft.DrawBitmap(100, 100, &image, orientation);
        for (size_t r = 0; r < expected[orientation]->size(); ++r)
            EXPECT_EQ(Row(100, 100 + int32_t(r), int((*expected[orientation])[r].size())),
                (*expected[orientation])[r])
                << "orientation " << orientation << " row " << r;
    }
}

} // namespace

namespace {

// A check box image as described: top row and left column dark grey, the
// rest of the bottom row and right column light grey, the inside filled,
// and the tick, when there is one, over the inside.
std::vector<std::string> CheckBoxRows(char inside, char tick)
{
    // The tick's columns for each of the 16 rows. In row 9 its two strokes are apart, at 2, 3 and
    // 9, 10, so a checked box reads CF00FFFFF00FFFF3 there; they meet at 6, 7 in row 13.
    const std::vector<std::vector<int>> tickColumns { {}, {}, { 14 }, { 13, 14 }, { 12, 13 }, { 11, 12 },
        { 10, 11 }, { 10, 11 }, { 9, 10 }, { 2, 3, 9, 10 }, { 3, 4, 8, 9 }, { 4, 5, 8, 9 }, { 5, 6, 7, 8 },
        { 6, 7 }, {}, {} };
    std::vector<std::string> rows;
    for (int r = 0; r < 16; ++r) {
        std::string row(16, inside);
        row[15] = '3';
        if (r == 15)
            row.assign(16, '3');
        // A tick of character code 0 means none, which is not the same as the digit '0' that draws
        // a black tick.
        if (tick)
            for (int column : tickColumns[size_t(r)])
                row[size_t(column)] = tick;
        // The order decides the corners: the left column and the top row are written last, so the
        // bottom left and the top right corner are both C and not 3.
        row[0] = 'C';
        if (r == 0)
            row.assign(16, 'C');
        rows.push_back(row);
    }
    return rows;
}

TEST(BitMapTest, CheckBoxAndScrollArrowImages)
{
    struct Case {
        TKroBitMap& Image;
        uint16_t Id;
        std::vector<std::string> Rows;
    };
    const Case cases[] = {
        { ImgBoxUnchecked, 7, CheckBoxRows('F', 0) },
        { ImgBoxUncheckedDisabled, 8, CheckBoxRows('7', 0) },
        { ImgBoxChecked, 9, CheckBoxRows('F', '0') },
        { ImgBoxCheckedDisabled, 10, CheckBoxRows('7', 'C') },
        { ImgArrowDown, 14, { "00000000", "70000007", "77000077", "77700777" } },
        { ImgArrowUp, 15, { "77700777", "77000077", "70000007", "00000000" } },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.Image.Id, c.Id);
        // Only the orientation as read is compared for these images.
        EXPECT_EQ(Picture(c.Image, OrientAsRead), c.Rows) << "image " << c.Id;
    }
}

} // namespace
