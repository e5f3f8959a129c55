/*
 * Loads font files through TKroFileFont and checks the metrics and glyph table it leaves in the
 * shared Registry. A file has a comment line, then height, width, first and last code, then one
 * line of hex bytes for each code. Load returns 0 on success, 1 for a missing or oversized file
 * and BadContent for a malformed one; after a failure the built-in font is in place, so there is a
 * usable table either way. The last tests check the built-in glyphs themselves and how they are
 * drawn.
 */
#include "PanelFixture.h"

#include "gui/BuiltInFont.h"
#include "gui/Colours.h"
#include "gui/TKroFileFont.h"
#include "gui/TKroTFT.h"
#include "support/TestDataRoot.h"

#include <string>
#include <vector>

namespace {

class FileFontTest : public PanelTest {
protected:
    TestDataRoot Root;

    // The glyph table outlives the reader that made it, so it is freed here; delete[] does nothing
    // if no font was loaded.
    void TearDown() override
    {
        delete[] Registry.RegFontGlyphStore;
        PanelTest::TearDown();
    }
    // Overwrites the font file and loads it with a fresh reader, so that only the Registry carries
    // anything over between two loads.
    uint32_t LoadFont(const std::string& content)
    {
        Root.WriteFile("FlashDrive/c_europe_7800.asc", content);
        TKroFileFont reader;
        return reader.Load();
    }
    // Glyphs lie one after the other, a byte for each row: with first code 65 and height 3, 'B'
    // starts at byte 3. The code is not checked and must be within the loaded range.
    static std::vector<uint8_t> Glyph(uint8_t code)
    {
        const uint8_t* rows = Registry.RegFontGlyphs + (code - Registry.RegFontFirstCode) * Registry.RegFontHeight;
        return { rows, rows + Registry.RegFontHeight };
    }
    static void ExpectBuiltInFont()
    {
        EXPECT_EQ(Registry.RegFontHeight, 8u);
        EXPECT_EQ(Registry.RegFontWidth, 5u);
        EXPECT_EQ(Registry.RegFontFirstCode, 32);
        EXPECT_EQ(Registry.RegFontLastCode, 255);
        ASSERT_NE(Registry.RegFontGlyphs, nullptr);
        // The built-in font is held in the owned store as well, so it is freed in the same way as
        // a loaded one.
        EXPECT_EQ(Registry.RegFontGlyphs, Registry.RegFontGlyphStore);
        // Capital A, moved up to bits 7-3.
        EXPECT_EQ(Glyph('A'), (std::vector<uint8_t> { 0x70, 0x88, 0x88, 0x88, 0xF8, 0x88, 0x88, 0x00 }));
        // The table runs to 255, but the built-in array ends earlier, and the code beyond it is
        // blank.
        EXPECT_EQ(Glyph(255), std::vector<uint8_t>(8, 0));
    }
};

// Comment line, height 3, width 6, codes 'A' and 'B'.
const std::string SmallFont = "small test font\n3\n6\n65\n66\nF0 0F 81\nFF 00 18\n";

TEST_F(FileFontTest, ReadsTheMetricsAndGlyphsAfterTheCommentLine)
{
    // The same font twice, the second time with carriage returns, which must not disturb the
    // numbers or the last byte of a row.
    for (const std::string& content : { SmallFont, std::string("small test font\r\n3\r\n6\r\n65\r\n66\r\n"
                                                               "F0 0F 81\r\nFF 00 18\r\n") }) {
        ASSERT_EQ(LoadFont(content), 0u);
        EXPECT_EQ(Registry.RegFontHeight, 3u);
        EXPECT_EQ(Registry.RegFontWidth, 6u);
        EXPECT_EQ(Registry.RegFontFirstCode, 'A');
        EXPECT_EQ(Registry.RegFontLastCode, 'B');
        EXPECT_EQ(Glyph('A'), (std::vector<uint8_t> { 0xF0, 0x0F, 0x81 }));
        EXPECT_EQ(Glyph('B'), (std::vector<uint8_t> { 0xFF, 0x00, 0x18 }));
    }
}

TEST_F(FileFontTest, LineZeroIsAlwaysTheComment)
{
    // A comment that reads as a number is not the height.
    ASSERT_EQ(LoadFont("9\n2\n8\n65\n65\n81 42\n"), 0u);
    EXPECT_EQ(Registry.RegFontHeight, 2u);
    EXPECT_EQ(Glyph('A'), (std::vector<uint8_t> { 0x81, 0x42 }));
    // Without the comment line the numbers are read one line off: height 8,
    // width 65 is no font.
    EXPECT_EQ(LoadFont("2\n8\n65\n65\n81 42\n"), TKroFileFont::BadContent);
    // The good font loaded just before is gone too: a failed load does not keep the previous
    // table.
    ExpectBuiltInFont();
}

// A wrong digit spoils only its own row, here "G0" and "1x", while a missing row makes the whole
// file fail.
TEST_F(FileFontTest, ABadDigitGivesTheRow255AndExtraLinesAreIgnored)
{
    ASSERT_EQ(LoadFont("font\n3\n8\n65\n65\nG0 1x 7F\nnot a glyph line at all\n"), 0u);
    EXPECT_EQ(Glyph('A'), (std::vector<uint8_t> { 0xFF, 0xFF, 0x7F }));
}

TEST_F(FileFontTest, AMissingFileGivesTheBuiltInFont)
{
    // The test folder comes with a font file, which has to be removed first.
    std::remove(Root.HostPath("FlashDrive/c_europe_7800.asc").c_str());
    TKroFileFont reader;
    EXPECT_EQ(reader.Load(), 1u);
    ExpectBuiltInFont();
}

TEST_F(FileFontTest, MalformedFilesGiveTheBuiltInFont)
{
    // The cases cover missing header lines, heights that are zero, negative, too large or no
    // number, widths of 0 and 9, a last code below the first or above 255, and too few glyph lines
    // or bytes.
    const char* cases[] = {
        "",
        "font\n3\n6\n65\n",
        "font\n0\n6\n65\n65\n00\n",
        "font\n50\n6\n65\n65\n00\n",
        "font\n-3\n6\n65\n65\n00 00 00\n",
        "font\nthree\n6\n65\n65\n00 00 00\n",
        "font\n3\n9\n65\n65\n00 00 00\n", // wider than 8 pixels
        "font\n3\n0\n65\n65\n00 00 00\n",
        "font\n3\n8\n66\n65\n00 00 00\n",
        "font\n3\n8\n65\n256\n00 00 00\n",
        "font\n3\n8\n65\n99999999999999999999\n00 00 00\n",
        "font\n3\n8\n65\n67\n00 00 00\n00 00 00\n", // one glyph line short
        "font\n3\n8\n65\n66\n00 00 00\n00 00\n", // a glyph line too short
    };
    for (const char* content : cases) {
        EXPECT_EQ(LoadFont(content), TKroFileFont::BadContent) << content;
        ExpectBuiltInFont();
    }
}

TEST_F(FileFontTest, AFileLargerThanItsBufferFailsWhole)
{
    std::string content = "font\n3\n8\n32\n255\n";
    // The 224 codes need only 2016 bytes of glyph lines, so this text is complete and well formed;
    // its size alone makes the load fail, with 1 and not BadContent.
    while (content.size() <= 15000)
        content += "00 00 00\n";
    EXPECT_EQ(LoadFont(content), 1u);
    ExpectBuiltInFont();
}

TEST_F(FileFontTest, ALoadReplacesThePreviousTable)
{
    ASSERT_EQ(LoadFont(SmallFont), 0u);
    // Height, width and codes all differ from the first font, so a leftover of any of them would
    // show.
    ASSERT_EQ(LoadFont("font\n2\n8\n48\n48\n3C 42\n"), 0u);
    EXPECT_EQ(Registry.RegFontFirstCode, '0');
    EXPECT_EQ(Glyph('0'), (std::vector<uint8_t> { 0x3C, 0x42 }));
}

TEST_F(FileFontTest, TheDeviceFontFile)
{
    TKroFileFont reader;
    ASSERT_EQ(reader.Load(), 0u);
    EXPECT_EQ(Registry.RegFontWidth, 8u);
    EXPECT_EQ(Registry.RegFontFirstCode, 32);
    EXPECT_EQ(Registry.RegFontLastCode, 255);
    // Every text line is 14 pixels below the last.
    EXPECT_LE(Registry.RegFontHeight, 14u);
    EXPECT_GE(Registry.RegFontHeight, 10u);
    for (uint8_t code : { uint8_t('A'), uint8_t(0xB0), uint8_t(0xB5), uint8_t(0xFA), uint8_t(0xFD) }) {
        const std::vector<uint8_t> glyph = Glyph(code);
        EXPECT_NE(glyph, std::vector<uint8_t>(glyph.size(), 0)) << int(code);
    }
    // These two codes repeat the glyphs of others, and the built-in font has to do the same.
    EXPECT_EQ(Glyph(0xFA), Glyph('%'));
    EXPECT_EQ(Glyph(0xFD), Glyph(0xB3));
    EXPECT_EQ(Glyph(' '), std::vector<uint8_t>(Registry.RegFontHeight, 0));
}

// Reads the constant array directly, without a panel or a loader. Here the five columns are in
// bits 4-0, while a loaded table has them in bits 7-3.
TEST(BuiltInFont, TheTellingGlyphsAndTheEmptyEighthRow)
{
    auto glyph = [](int code) {
        const uint8_t* rows = BuiltInFontGlyphs[code - BuiltInFontFirstCode];
        return std::vector<uint8_t>(rows, rows + BuiltInFontHeight);
    };
    EXPECT_EQ(glyph(' '), std::vector<uint8_t>(8, 0));
    EXPECT_EQ(glyph('A'), (std::vector<uint8_t> { 0x0E, 0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x00 }));
    EXPECT_EQ(glyph('0'), (std::vector<uint8_t> { 0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E, 0x00 }));
    EXPECT_EQ(glyph('!'), (std::vector<uint8_t> { 0x04, 0x04, 0x04, 0x04, 0x00, 0x00, 0x04, 0x00 }));
    for (int code = BuiltInFontFirstCode; code <= BuiltInFontLastCode; ++code) {
        const std::vector<uint8_t> rows = glyph(code);
        EXPECT_EQ(rows[7], 0) << code;
        bool inked = false;
        for (uint8_t row : rows) {
            // Bits 7-5 must be clear, because moving a row up by three bits would push them out of
            // the byte.
            EXPECT_EQ(row & 0xE0, 0) << code;
            inked |= row != 0;
        }
        // Only the two blanks are empty.
        EXPECT_EQ(inked, code != 0x20 && code != 0xA0) << code;
    }
    EXPECT_EQ(glyph(0xFA), glyph('%'));
    EXPECT_EQ(glyph(0xFD), glyph(0xB3));
}

TEST_F(FileFontTest, TheBuiltInFontDrawsInFivePixelSteps)
{
    std::remove(Root.HostPath("FlashDrive/c_europe_7800.asc").c_str());
    TKroFileFont reader;
    reader.Load();
    TKroTFT tft;
    // A shade other than black, so that set pixels can be told from the background; Row shows them
    // as 1.
    tft.DrawText(0, 0, "A0", ColBlack + 1);
    EXPECT_EQ(Row(0, 0, 10), "0111001110");
    // Row 4 of 'A' is 11111 and of '0' is 11001. They meet without a gap, since the step is the
    // font's width of 5.
    EXPECT_EQ(Row(0, 4, 10), "1111111001");
    EXPECT_EQ(Row(0, 7, 10), "0000000000");
}

} // namespace
