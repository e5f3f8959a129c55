/*
 * Puts shades into the shadow frame buffer, has TKroFileBmp write a rectangle of it as a 16-colour
 * bitmap and reads the file back from the test folder. SetRect chooses the area and has to come
 * before Write, which returns 0 on success and 1 on failure. Device paths with backslashes end up
 * below the Simulator folder.
 */
#include "PanelFixture.h"

#include "gui/TKroFileBmp.h"
#include "support/TestDataRoot.h"

#include <string>

namespace {

// Reads a number stored low byte first. Without the cast to uint8_t a byte such as 0x90 could be
// negative and spoil the higher bits. The caller sees to it that four bytes follow.
uint32_t Le32(const std::string& bytes, size_t at)
{
    return uint32_t(uint8_t(bytes[at])) | uint32_t(uint8_t(bytes[at + 1])) << 8
        | uint32_t(uint8_t(bytes[at + 2])) << 16 | uint32_t(uint8_t(bytes[at + 3])) << 24;
}

class FileBmpTest : public PanelTest {
protected:
    TestDataRoot Root;
};

TEST_F(FileBmpTest, PresetSize)
{
    TKroFileBmp bitmap("im_bitmaps\\x.bmp");
    EXPECT_EQ(bitmap.Width, 128);
    EXPECT_EQ(bitmap.Height, 64);
}

TEST_F(FileBmpTest, SmallRectangleByteForByte)
{
    // A 3 x 2 rectangle at (10, 20): rows 1 2 3 over 4 5 16 (a further
    // shade, written as its nearest colour, light grey 3).
    const uint8_t pixels[2][3] = { { 1, 2, 3 }, { 4, 5, 16 } };
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            ShadowFrameBuffer[(20 + y) * DisplayWidth + 10 + x] = pixels[y][x];

    TKroFileBmp bitmap("im_bitmaps\\small.bmp");
    // Both corners belong to the rectangle: 10 to 12 is 3 pixels, 20 to 21 is 2 rows.
    bitmap.SetRect(10, 20, 12, 21);
    ASSERT_EQ(bitmap.Write(), 0);
    EXPECT_EQ(bitmap.Width, 3);
    EXPECT_EQ(bitmap.Height, 2);

    std::string expected;
    auto le16 = [&](uint32_t v) { expected += char(v & 0xFF), expected += char(v >> 8 & 0xFF); };
    auto le32 = [&](uint32_t v) { le16(v & 0xFFFF), le16(v >> 16); };
    expected += "BM";
    // The pixels start after 14 bytes of file header, 40 of info header and 16 colours of 4 bytes,
    // 118 in all; two rows of 4 bytes follow.
    le32(118 + 8);
    le16(0), le16(0);
    le32(118);
    le32(40), le32(3), le32(2);
    le16(1), le16(4);
    le32(0), le32(8);
    le32(0), le32(0), le32(0), le32(0);
    const uint32_t colours[16] = { 0x000000, 0x0000FF, 0x66CC66, 0xDDDDDD, 0xDD0000, 0xDD66DD, 0xEEAA00, 0xAAAAAA,
        0x007700, 0x0000DD, 0xCCEECC, 0x88FFFF, 0x555555, 0xF4F4FF, 0xFFFF00, 0xFFFFFF };
    for (uint32_t colour : colours)
        le32(colour); // blue, green, red, 0
    // Bottom row first, padded with index 15 to 8 pixels (4 bytes).
    expected += std::string("\x45\x3F\xFF\xFF", 4);
    expected += std::string("\x12\x3F\xFF\xFF", 4);
    EXPECT_EQ(Root.ReadFile("Simulator/im_bitmaps/small.bmp"), expected);
}

TEST_F(FileBmpTest, WholeDisplayAndClippedRectangles)
{
    ShadowFrameBuffer[0] = 9; // top left
    ShadowFrameBuffer[DisplayWidth * DisplayHeight - 1] = 14; // bottom right
    struct Case {
        int32_t x1, y1, x2, y2;
        uint32_t width, height;
    };
    // Coordinates are clipped to 0-799 and 0-479, so 790 to 900 leaves 10 columns and -5 to 8
    // leaves 9.
    const Case cases[] = {
        { 0, 0, 800, 480, 800, 480 },
        { 0, 0, 799, 479, 800, 480 },
        { 790, 470, 900, 900, 10, 10 },
        { -5, -5, 8, 0, 9, 1 },
    };
    for (const Case& c : cases) {
        TKroFileBmp bitmap("im_bitmaps\\whole.bmp");
        bitmap.SetRect(c.x1, c.y1, c.x2, c.y2);
        ASSERT_EQ(bitmap.Write(), 0);
        const std::string bytes = Root.ReadFile("Simulator/im_bitmaps/whole.bmp");
        // Two pixels share a byte and a row is filled up to a multiple of 4 bytes: 10 pixels need
        // 5 bytes and take 8.
        const uint32_t rowBytes = (c.width + 7) / 8 * 4;
        EXPECT_EQ(Le32(bytes, 18), c.width);
        EXPECT_EQ(Le32(bytes, 22), c.height);
        EXPECT_EQ(Le32(bytes, 34), rowBytes * c.height);
        EXPECT_EQ(Le32(bytes, 2), bytes.size());
        ASSERT_EQ(bytes.size(), 118 + rowBytes * c.height);
    }
    TKroFileBmp bitmap("im_bitmaps\\whole.bmp");
    bitmap.SetRect(0, 0, 800, 480);
    ASSERT_EQ(bitmap.Write(), 0);
    const std::string bytes = Root.ReadFile("Simulator/im_bitmaps/whole.bmp");
    // The left pixel of a pair is in the high four bits, so the last pixel of the display is a low
    // digit and the first one, in the row stored last, a high digit.
    EXPECT_EQ(uint8_t(bytes[118 + 399]), 0x0E); // bottom row comes first
    EXPECT_EQ(uint8_t(bytes[118 + 479 * 400]), 0x90);
}

TEST_F(FileBmpTest, AFolderThatDoesNotExistFails)
{
    TKroFileBmp bitmap("nowhere\\at\\all.bmp");
    bitmap.SetRect(0, 0, 10, 10);
    EXPECT_EQ(bitmap.Write(), 1);
    TKroFileBmp outside("..\\..\\..\\escape.bmp");
    EXPECT_EQ(outside.Write(), 1);
}

TEST_F(FileBmpTest, AFileThatCannotBeWrittenWholeFails)
{
    // This Linux device opens normally but refuses the data for lack of space. WriteAndClose
    // closes the handle, so the test does not.
    FILE* full = std::fopen("/dev/full", "wb");
    if (!full)
        GTEST_SKIP() << "no /dev/full";
    TKroFileBmp bitmap("");
    bitmap.SetRect(0, 0, 800, 480);
    EXPECT_EQ(bitmap.WriteAndClose(full), 1);
}

} // namespace
