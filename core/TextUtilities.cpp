/*
 * Builds, pads and parses short texts in buffers the caller provides. The appending and padding
 * functions find the end of the text themselves, so the buffer must already hold a NUL-terminated
 * string, with room for the padded width plus the NUL. The parsers report failure through their
 * return value and differ in what they leave in the output.
 */
#include "TextUtilities.h"

#include <cstdlib>
#include <cstring>

void AppendDecimal(char* buffer, uint32_t value, int d)
{
    // The value's own digits, lowest first; the leading zeros that put one
    // digit before the comma are written out directly, however many decimals
    // are asked for.
    char digits[10];
    int count = 0;
    do {
        digits[count++] = char('0' + value % 10);
        value /= 10;
    } while (value);
    const int64_t decimals = d > 0 ? d : 0;
    // 5 with two decimals has width 3 and gives "0,05"; 1234 has four digits of its own and gives
    // "12,34".
    const int64_t width = decimals >= count ? decimals + 1 : count;

    char* out = buffer + std::strlen(buffer);
    for (int64_t i = width - 1; i >= 0; --i) {
        *out++ = i < count ? digits[i] : '0';
        if (decimals > 0 && i == decimals)
            *out++ = ',';
    }
    *out = '\0';
}

void AppendDecimalPoint(char* buffer, uint32_t value, int d)
{
    AppendDecimal(buffer, value, d);
    // Without decimals no comma was appended, and the replacement would hit one in the earlier
    // text.
    if (d > 0) {
        char* comma = std::strrchr(buffer, ',');
        if (comma)
            *comma = '.';
    }
}

int DecimalDigitCount(uint32_t value)
{
    int count = 1;
    while (value >= 10) {
        value /= 10;
        ++count;
    }
    return count;
}

void AppendRightAligned(char* buffer, const char* text, int n)
{
    int length = int(std::strlen(text));
    // A text that fills all n columns replaces whatever the buffer held and is not cut.
    if (length >= n) {
        std::strcpy(buffer, text);
        return;
    }
    PadRight(buffer, n - length, ' ');
    std::strcat(buffer, text);
}

void ZeroBuffer(void* buffer, int n) { std::memset(buffer, 0, size_t(n)); }

void PadLeft(char* buffer, int n, char fill)
{
    int length = int(std::strlen(buffer));
    if (length >= n)
        return;
    int shift = n - length;
    // The ranges can overlap, hence memmove; the extra byte carries the NUL along. "7" padded to 3
    // with '0' becomes "007".
    std::memmove(buffer + shift, buffer, size_t(length) + 1);
    std::memset(buffer, fill, size_t(shift));
}

void PadRight(char* buffer, int n, char fill)
{
    int length = int(std::strlen(buffer));
    for (int i = length; i < n; ++i)
        buffer[i] = fill;
    // Also cuts a text longer than n, which AppendRightAligned relies on.
    buffer[n] = '\0';
}

namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

bool ParseDecimalInRange(const char* text, long low, long high, int* out)
{
    char* end = nullptr;
    const long number = std::strtol(text, &end, 10);
    // Text after the number is accepted, so "12abc" gives 12. On failure out keeps its old value.
    if (end == text || number < low || number > high)
        return false;
    *out = int(number);
    return true;
}

int ParseHex4(const char* text, int* out)
{
    int value = 0;
    for (int i = 0; i < 4; ++i) {
        int digit = HexDigit(text[i]);
        if (digit < 0)
            return 0;
        value = value * 16 + digit;
        *out = value;
    }
    return 1;
}

int ParseHex2(const char* text, uint8_t* out)
{
    int value = 0;
    for (int i = 0; i < 2; ++i) {
        int digit = HexDigit(text[i]);
        // 255 is also the value of "FF", so only the return value tells a failure apart.
        if (digit < 0) {
            *out = 255;
            return 0;
        }
        value = value * 16 + digit;
    }
    *out = uint8_t(value);
    return 1;
}

const char* FormatHex(uint32_t value, int n)
{
    static char text[9];
    static const char digits[] = "0123456789ABCDEF";
    if (n > 8)
        n = 8;
    if (n < 0)
        n = 0;
    // Fills from the lowest digit backwards: 0x1A2B with n = 2 gives "2B".
    for (int i = n - 1; i >= 0; --i) {
        text[i] = digits[value & 0xF];
        value >>= 4;
    }
    text[n] = '\0';
    return text;
}

void StripLineEnd(char* text)
{
    size_t length = std::strlen(text);
    while (length > 0 && (text[length - 1] == '\r' || text[length - 1] == '\n'))
        text[--length] = '\0';
}

const char* SkipBlanks(const char* text)
{
    while (*text == ' ' || *text == '\t')
        ++text;
    return text;
}

char* SkipBlanks(char* text)
{
    // The inner cast selects the const overload; without it this function would call itself
    // endlessly.
    return const_cast<char*>(SkipBlanks(static_cast<const char*>(text)));
}
