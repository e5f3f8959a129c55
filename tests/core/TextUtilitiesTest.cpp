/*
 * Checks the small text functions for decimals, padding, hexadecimal numbers and line ends. Most
 * of them change the caller's buffer in place or append to it, so the tests start from a prepared
 * buffer and compare the whole of it afterwards. The tables concentrate on the edges: zero, the
 * largest 32-bit number, more decimals than digits, and input that must be refused.
 */
#include "core/TextUtilities.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

std::string Decimal(const char* prefix, uint32_t value, int d, bool point = false)
{
    char buffer[128];
    // The functions append, so the buffer must hold a terminated text first, even if it is empty.
    std::strcpy(buffer, prefix);
    if (point)
        AppendDecimalPoint(buffer, value, d);
    else
        AppendDecimal(buffer, value, d);
    return buffer;
}

TEST(TextUtilitiesTest, AppendDecimalWithImpliedDecimals)
{
    struct Case {
        uint32_t Value;
        int Decimals;
        std::string Text;
    } cases[] = {
        { 0, 0, "0" },
        { 0, 1, "0,0" },
        { 7, 3, "0,007" },
        { 5, 2, "0,05" },
        { 1234, 2, "12,34" },
        { 4294967295u, 0, "4294967295" },
        { 4294967295u, 9, "4,294967295" },
        { 10, 1, "1,0" },
        { 4294967295u, 10, "0,4294967295" },
        { 4294967295u, 12, "0,004294967295" },
        { 5, -3, "5" },
        // More decimals than the value has digits: the zeros are written
        // straight out, never staged with the value's digits.
        { 5, 23, "0,00000000000000000000005" },
        { 5, 60, "0," + std::string(59, '0') + "5" },
        { 4294967295u, 40, "0," + std::string(30, '0') + "4294967295" },
    };
    // The decimals just place the comma: 1234 with 2 gives "12,34". Missing digits become zeros,
    // so 7 with 3 gives "0,007", and a negative count acts like 0.
    for (const Case& c : cases)
        EXPECT_EQ(Decimal("", c.Value, c.Decimals), c.Text) << c.Value << " / " << c.Decimals;
    EXPECT_EQ(Decimal("T=", 15, 1), "T=1,5");
}

TEST(TextUtilitiesTest, AppendDecimalPointChangesOnlyTheLastComma)
{
    EXPECT_EQ(Decimal("a,b ", 1234, 2, true), "a,b 12.34");
    // Without decimals no comma is added, and the one already in "a,b" must not be taken for it.
    EXPECT_EQ(Decimal("a,b ", 1234, 0, true), "a,b 1234");
}

TEST(TextUtilitiesTest, DigitCount)
{
    EXPECT_EQ(DecimalDigitCount(0), 1);
    EXPECT_EQ(DecimalDigitCount(9), 1);
    EXPECT_EQ(DecimalDigitCount(10), 2);
    EXPECT_EQ(DecimalDigitCount(4294967295u), 10);
}

TEST(TextUtilitiesTest, PaddingAndRightAlignment)
{
    char buffer[32] = "7";
    PadLeft(buffer, 3, '0');
    EXPECT_STREQ(buffer, "007");
    // PadLeft fills up but doesn't shorten: three characters stay three for a width of 2.
    // PadRight, below, also cuts.
    PadLeft(buffer, 2, '0');
    EXPECT_STREQ(buffer, "007");

    std::strcpy(buffer, "abcdef");
    PadRight(buffer, 3, ' ');
    EXPECT_STREQ(buffer, "abc");
    PadRight(buffer, 5, '.');
    EXPECT_STREQ(buffer, "abc..");

    std::strcpy(buffer, "Name");
    AppendRightAligned(buffer, "12", 10);
    // The width is that of the whole line: 4 characters, 4 blanks and 2 characters make 10.
    EXPECT_STREQ(buffer, "Name    12");
    std::strcpy(buffer, "A long name");
    AppendRightAligned(buffer, "99", 6);
    // If the line is too long, the old text gives way: 6 - 2 leaves room for "A lo".
    EXPECT_STREQ(buffer, "A lo99");
    AppendRightAligned(buffer, "toolong", 4);
    // An appended text wider than the line replaces the old text and is not cut itself, so the
    // result can exceed the width.
    EXPECT_STREQ(buffer, "toolong");
}

TEST(TextUtilitiesTest, HexParsingAcceptsOnlyUpperCaseDigits)
{
    int value = 0;
    EXPECT_EQ(ParseHex4("00AF", &value), 1);
    EXPECT_EQ(value, 0xAF);
    EXPECT_EQ(ParseHex4("FFFF", &value), 1);
    EXPECT_EQ(value, 0xFFFF);
    EXPECT_EQ(ParseHex4("12g4", &value), 0);
    // Exactly four digits are needed; a short number is not filled with zeros.
    EXPECT_EQ(ParseHex4("12", &value), 0);

    uint8_t byte = 0;
    EXPECT_EQ(ParseHex2("7E", &byte), 1);
    EXPECT_EQ(byte, 0x7E);
    EXPECT_EQ(ParseHex2("3f", &byte), 0);
    // On failure the byte is set to 255, which is also the value of a valid "FF", so only the
    // answer tells the two apart.
    EXPECT_EQ(byte, 255);
}

TEST(TextUtilitiesTest, DecimalParsingWithinARange)
{
    struct Case {
        const char* Text;
        bool Parsed;
        int Value;
    } cases[] = {
        { "12", true, 12 }, { " 7 px", true, 7 }, { "0", true, 0 }, { "255", true, 255 }, { "256", false, -1 },
        { "-1", false, -1 }, { "", false, -1 }, { "abc", false, -1 }, { "99999999999999999999", false, -1 },
    };
    for (const Case& c : cases) {
        // Lies outside the allowed range, so finding it afterwards shows that a refused text
        // leaves the value alone.
        int value = -1;
        EXPECT_EQ(ParseDecimalInRange(c.Text, 0, 255, &value), c.Parsed) << c.Text;
        EXPECT_EQ(value, c.Value) << c.Text;
    }
}

TEST(TextUtilitiesTest, FormatHexKeepsTheLastDigitsInASharedBuffer)
{
    EXPECT_STREQ(FormatHex(0x1A2B, 4), "1A2B");
    EXPECT_STREQ(FormatHex(0x1A2B, 2), "2B");
    EXPECT_STREQ(FormatHex(0x5, 2), "05");
    // A 32-bit number has at most eight digits, and a greater width adds none.
    EXPECT_STREQ(FormatHex(0xDEADBEEF, 12), "DEADBEEF");
    const char* first = FormatHex(1, 2);
    FormatHex(2, 2);
    // Both calls return the same buffer, so a result must be used or copied before the next call.
    EXPECT_STREQ(first, "02");
}

TEST(TextUtilitiesTest, LineEndsAndBlanks)
{
    char line[] = "text\r\n\n";
    // Removes the whole run of line-end characters, not just one pair.
    StripLineEnd(line);
    EXPECT_STREQ(line, "text");
    char blanks[] = " \t x y";
    // Skips the leading blanks and tabs and answers a pointer into the same text; the inner blank
    // stays.
    EXPECT_STREQ(SkipBlanks(blanks), "x y");
    char empty[] = "";
    StripLineEnd(empty);
    EXPECT_STREQ(empty, "");
}

} // namespace
