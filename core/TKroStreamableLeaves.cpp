/*
 * Converts between member variables and the text of single tagged lines. Each leaf keeps pointers
 * to its owner's members, which must outlive it; Load looks up the tag in the given group and
 * writes through the pointers, Save formats the current values and passes them to WriteLeaf.
 * Numbers share one lenient decimal reader. Secrets pass through the installed seal both ways, so
 * it has to be in place before such leaves load or save.
 */
#include "TKroStreamableLeaves.h"

#include "TKroSecretSeal.h"
#include "TKroXML_Group.h"
#include "TextUtilities.h"
#include "hardware/HKroStream.h"

#include <cstdio>
#include <cstring>

namespace {

// Room for any leaf value the device writes, a sealed token included.
constexpr int ValueTextSize = 100;

// Optional blanks, an optional sign and the digits that follow, up to the
// first other character, as the C library reads a decimal; kept modulo 2^32.
int32_t ReadDecimal(const char* text)
{
    while (*text == ' ' || (*text >= '\t' && *text <= '\r'))
        ++text;
    bool negative = false;
    if (*text == '-' || *text == '+') {
        negative = *text == '-';
        ++text;
    }
    // Unsigned arithmetic makes overflow wrap instead of being undefined: 4294967295 becomes all
    // one bits and returns as -1. A text without digits gives 0.
    uint32_t value = 0;
    while (*text >= '0' && *text <= '9')
        value = value * 10u + uint32_t(*text++ - '0');
    return int32_t(negative ? 0u - value : value);
}

// The text from column, or the empty text when the value is shorter.
const char* Column(const char* text, size_t column)
{
    // A short value yields its own NUL, which ReadDecimal turns into 0, so no fixed-column read
    // runs past the end.
    size_t length = std::strlen(text);
    return column <= length ? text + column : text + length;
}

void WriteDecimal(TKroStreamableItem& leaf, HKroStream* stream, uint32_t value)
{
    char text[ValueTextSize] = "";
    AppendDecimal(text, value, 0);
    leaf.WriteLeaf(stream, text);
}

// Seals plain and writes the token. Without a seal (no factory
// configuration) no secret is kept and the line is left out; a seal that
// fails leaves it out too and makes the stream report a failed write, so a
// secret is never written in the clear nor lost without notice.
void WriteSealed(TKroStreamableItem& leaf, HKroStream* stream, const char* plain)
{
    TKroSecretSeal* seal = SecretSeal();
    if (!seal)
        return;
    // With TKroSecretBoxSeal, 100 bytes hold the token of at most 34 plain bytes: 24 + 16 + 34 =
    // 74 bytes encode to 99 characters and the NUL. A longer secret makes Seal return false.
    char token[ValueTextSize];
    if (!seal->Seal(reinterpret_cast<const unsigned char*>(plain), std::strlen(plain), token, sizeof token)) {
        stream->Status = StreamWriteFailed;
        return;
    }
    leaf.WriteLeaf(stream, token);
}

// Opens a token into plain (a text of at most plainSize - 1 characters, cut
// when longer); false when there is no seal or the token does not open.
bool OpenSealed(const char* token, char* plain, size_t plainSize)
{
    TKroSecretSeal* seal = SecretSeal();
    unsigned char opened[ValueTextSize];
    size_t length = 0;
    if (!seal || !seal->Open(token, opened, sizeof opened, &length))
        return false;
    // plainSize must be at least 1, or the subtraction wraps; TKroStreamableStr::Load returns
    // early on a capacity of 0 or less for this reason.
    if (length > plainSize - 1)
        length = plainSize - 1;
    std::memcpy(plain, opened, length);
    // Seal was given the length without the NUL, so the terminator has to be put back here.
    plain[length] = '\0';
    std::memset(opened, 0, sizeof opened);
    return true;
}

} // namespace

TKroStreamableChar::TKroStreamableChar(const char* tag, uint8_t* value)
    : TKroStreamableItem(tag)
    , Bound(value)
{
}

void TKroStreamableChar::Load(TKroXML_Group* group)
{
    // The group must not be null here or in the other leaves; a record passes on only a group it
    // has found. The cast keeps the low byte, so 300 loads as 44.
    if (const char* value = group->ValueOf(ItemTag))
        *Bound = uint8_t(ReadDecimal(value));
}

void TKroStreamableChar::Save(HKroStream* stream) { WriteDecimal(*this, stream, *Bound); }

TKroStreamableInt::TKroStreamableInt(const char* tag, int32_t* value)
    : TKroStreamableItem(tag)
    , Bound(value)
{
}

void TKroStreamableInt::Load(TKroXML_Group* group)
{
    if (const char* value = group->ValueOf(ItemTag))
        *Bound = ReadDecimal(value);
}

void TKroStreamableInt::Save(HKroStream* stream) { WriteDecimal(*this, stream, uint32_t(*Bound)); }

TKroStreamableLong::TKroStreamableLong(const char* tag, int32_t* value)
    : TKroStreamableItem(tag)
    , Bound(value)
{
}

void TKroStreamableLong::Load(TKroXML_Group* group)
{
    if (const char* value = group->ValueOf(ItemTag))
        *Bound = ReadDecimal(value);
}

void TKroStreamableLong::Save(HKroStream* stream) { WriteDecimal(*this, stream, uint32_t(*Bound)); }

TKroStreamableIntScramble::TKroStreamableIntScramble(const char* tag, int32_t* value)
    : TKroStreamableItem(tag)
    , Bound(value)
{
}

void TKroStreamableIntScramble::Load(TKroXML_Group* group)
{
    const char* value = group->ValueOf(ItemTag);
    char plain[16];
    // The number is read from a local text, so the member changes only once the token has opened.
    // Sixteen characters leave room for the ten digits of the largest 32-bit value.
    if (value && OpenSealed(value, plain, sizeof plain)) {
        *Bound = ReadDecimal(plain);
        std::memset(plain, 0, sizeof plain);
    }
}

void TKroStreamableIntScramble::Save(HKroStream* stream)
{
    char plain[16] = "";
    AppendDecimal(plain, uint32_t(*Bound), 0);
    WriteSealed(*this, stream, plain);
    std::memset(plain, 0, sizeof plain);
}

TKroStreamableStr::TKroStreamableStr(const char* tag, char* buffer, int capacity, bool secret)
    : TKroStreamableItem(tag)
    , Buffer(buffer)
    , Capacity(capacity)
    , Secret(secret)
{
}

void TKroStreamableStr::Load(TKroXML_Group* group)
{
    const char* value = group->ValueOf(ItemTag);
    if (!value || Capacity <= 0)
        return;
    // Tested before the secret branch because an empty secret is stored as a plain "?" too. A
    // token cannot be mistaken for it, since '?' is not in the URL-safe base64 alphabet.
    if (value[0] == '?') {
        Buffer[0] = '\0';
        return;
    }
    if (Secret) {
        // The result can be ignored: OpenSealed writes to Buffer only after the token has opened,
        // so a failure keeps the old text.
        OpenSealed(value, Buffer, size_t(Capacity));
        return;
    }
    std::strncpy(Buffer, value, size_t(Capacity - 1));
    // strncpy adds no NUL when the value fills all the characters it may copy.
    Buffer[Capacity - 1] = '\0';
}

void TKroStreamableStr::Save(HKroStream* stream)
{
    // The empty text comes first, so clearing a secret is saved even without a seal, and the "?"
    // line then clears the member on loading; a line left out would keep it.
    if (Buffer[0] == '\0')
        WriteLeaf(stream, "?");
    else if (Secret)
        WriteSealed(*this, stream, Buffer);
    else
        WriteLeaf(stream, Buffer);
}

TKroStreamableHexInt::TKroStreamableHexInt(const char* tag, int32_t* value)
    : TKroStreamableItem(tag)
    , Bound(value)
{
}

void TKroStreamableHexInt::Load(TKroXML_Group* group)
{
    const char* value = group->ValueOf(ItemTag);
    if (!value)
        return;
    // Only a present but unreadable value gives 0xFFFF; a missing tag has already returned above.
    int parsed = 0;
    *Bound = ParseHex4(value, &parsed) ? parsed : 0xFFFF;
}

// The mask drops the upper half: 0x12345 is written as 2345, and -1 as FFFF, which loads as 65535.
void TKroStreamableHexInt::Save(HKroStream* stream) { WriteLeaf(stream, FormatHex(uint32_t(*Bound) & 0xFFFF, 4)); }

TKroStreamableRelObject::TKroStreamableRelObject(const char* tag, uint8_t* state, uint32_t* copy)
    : TKroStreamableItem(tag)
    , State(state)
    , Copy(copy)
{
}

void TKroStreamableRelObject::Load(TKroXML_Group* group)
{
    if (const char* value = group->ValueOf(ItemTag))
        ParseHex2(value, State);
    *Copy = *State;
}

void TKroStreamableRelObject::Save(HKroStream* stream) { WriteLeaf(stream, FormatHex(*State, 2)); }

TKroStreamableRecItem::TKroStreamableRecItem(const char* tag, int32_t* number, uint8_t* id, uint8_t* idCopy,
    int32_t* maximum, int32_t* minimum)
    : TKroStreamableItem(tag)
    , Number(number)
    , Id(id)
    , IdCopy(idCopy)
    , Maximum(maximum)
    , Minimum(minimum)
{
}

void TKroStreamableRecItem::Load(TKroXML_Group* group)
{
    // Each number ends at the first character that is not a digit, so the padding blanks and
    // commas need no handling. A line cut short gives 0 for the numbers it lacks.
    if (const char* value = group->ValueOf(ItemTag)) {
        *Maximum = ReadDecimal(Column(value, 0));
        *Minimum = ReadDecimal(Column(value, 8));
        ParseHex2(Column(value, 16), Id);
        *Number = ReadDecimal(Column(value, 19));
    }
    *IdCopy = *Id;
}

void TKroStreamableRecItem::Save(HKroStream* stream)
{
    char text[ValueTextSize];
    // Seven characters and a comma put the fields at 0, 8 and 16; two digits and the dash put the
    // last at 19. The width pads but does not cut, so Load finds the columns only while maximum
    // and minimum lie between -999999 and 9999999.
    std::snprintf(text, sizeof text, "%-7d,%-7d,%s-%d", int(*Maximum), int(*Minimum), FormatHex(*Id, 2),
        int(*Number));
    WriteLeaf(stream, text);
}

TKroStreamableIp::TKroStreamableIp(const char* tag, int32_t* part1, int32_t* part2, int32_t* part3,
    int32_t* part4)
    : TKroStreamableItem(tag)
    , Parts { part1, part2, part3, part4 }
{
}

void TKroStreamableIp::Load(TKroXML_Group* group)
{
    const char* value = group->ValueOf(ItemTag);
    if (!value)
        return;
    // Three digits and a dot make a step of four. Leading zeros do not mean octal here: "010"
    // reads as ten.
    for (size_t i = 0; i < 4; ++i)
        *Parts[i] = ReadDecimal(Column(value, i * 4));
}

void TKroStreamableIp::Save(HKroStream* stream)
{
    char text[ValueTextSize] = "";
    for (int i = 0; i < 4; ++i) {
        char part[16] = "";
        AppendDecimal(part, uint32_t(*Parts[i]), 0);
        PadLeft(part, 3, '0');
        if (i > 0)
            std::strcat(text, ".");
        std::strcat(text, part);
    }
    WriteLeaf(stream, text);
}
