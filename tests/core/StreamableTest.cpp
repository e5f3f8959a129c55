/*
 * Checks how records of tagged leaves turn the members they point to into text lines and back. A
 * record saves its leaves in the order of appending, inside its own tag, and on loading looks for
 * each value by tag below the parsed root. Most tests write a known state, compare the text and
 * load it into changed members, so a value can only match if it came from the text. The secret
 * leaves work through one seal set for the whole program with SetSecretSeal: it must be set before
 * they are saved or loaded, and cleared before the seal object ends.
 */
#include "core/TKroSecretBoxSeal.h"
#include "core/TKroSecretSeal.h"
#include "core/TKroStreamableLeaves.h"
#include "core/TKroXMLData.h"
#include "hardware/HKroStream.h"
#include "support/RecordText.h"
#include "support/TestDataRoot.h"

#include <gtest/gtest.h>
#include <sodium.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Loads the record from the lines of a record "r" holding the given leaf lines.
void LoadRecord(TKroStreamable& record, const std::string& leafLines)
{
    // The group name must be the record's own tag: a record that doesn't find its group leaves its
    // members alone, and the leaf lines would go unread.
    ParsedText parsed("<r>\n" + leafLines + "</r>\n");
    record.Load(parsed.Root());
}

// Every member of a record of all the leaf kinds.
struct Members {
    uint8_t Byte = 0;
    int32_t Int = 0;
    int32_t Long = 0;
    int32_t Hex = 0;
    uint8_t State = 0;
    // Load fills this from State, widened to 32 bits. It isn't saved as a value of its own.
    uint32_t StateCopy = 0;
    int32_t RecNumber = 0;
    uint8_t RecId = 0;
    uint8_t RecIdCopy = 0;
    int32_t RecMaximum = 0;
    int32_t RecMinimum = 0;
    // The address leaf takes four separate pointers, one for each part of the address.
    int32_t Ip[4] = {};
    // Room for 15 characters and the terminator; longer input is cut to that length on loading.
    char Text[16] = "";
};

// A record "r" whose leaves are bound to a Members.
std::unique_ptr<TKroStreamable> MakeRecord(Members& m)
{
    // The leaves keep pointers into m, so m must outlive the record. The order of appending is the
    // order of the saved lines, and the expected texts below rely on it.
    auto record = std::make_unique<TKroStreamable>("r");
    record->Append(new TKroStreamableChar("c", &m.Byte));
    record->Append(new TKroStreamableInt("i", &m.Int));
    record->Append(new TKroStreamableLong("l", &m.Long));
    record->Append(new TKroStreamableHexInt("h", &m.Hex));
    record->Append(new TKroStreamableRelObject("o", &m.State, &m.StateCopy));
    // The text order differs from the argument order: maximum, minimum, then the id in hexadecimal
    // and the number. Number 3, id 0x1A and limits 100 and 0 become "100    ,0      ,1A-3".
    record->Append(new TKroStreamableRecItem("k", &m.RecNumber, &m.RecId, &m.RecIdCopy, &m.RecMaximum,
        &m.RecMinimum));
    record->Append(new TKroStreamableIp("ip", &m.Ip[0], &m.Ip[1], &m.Ip[2], &m.Ip[3]));
    record->Append(new TKroStreamableStr("s", m.Text, sizeof m.Text));
    return record;
}

TEST(StreamableRecordTest, SavesEveryLeafKindAsOneLineAndReadsItBack)
{
    Members m;
    m.Byte = 255;
    // Integers are written as unsigned 32-bit numbers, so -1 appears as 4294967295 and must come
    // back as -1.
    m.Int = -1;
    m.Long = 123456789;
    m.Hex = 0x12ABC; // only the low 16 bits are kept
    m.State = 0x7F;
    m.RecNumber = 3;
    m.RecId = 0x1A;
    m.RecMaximum = 100;
    m.RecMinimum = 0;
    m.Ip[0] = 10, m.Ip[1] = 10, m.Ip[2] = 10, m.Ip[3] = 141;
    std::strcpy(m.Text, "Plant 7");
    auto record = MakeRecord(m);

    std::string saved = SavedText(*record);
    // The widths are part of the format: each limit is filled with blanks to seven characters,
    // each address part with zeros to three digits, and the hexadecimal integer has four
    // upper-case digits.
    EXPECT_EQ(saved,
        "<r>\n"
        "<c>255</c>\n"
        "<i>4294967295</i>\n"
        "<l>123456789</l>\n"
        "<h>2ABC</h>\n"
        "<o>7F</o>\n"
        "<k>100    ,0      ,1A-3</k>\n"
        "<ip>010.010.010.141</ip>\n"
        "<s>Plant 7</s>\n"
        "</r>\n");

    // A second, zeroed set of members makes sure that the values compared below come from the text
    // and not from the saved object.
    Members back;
    auto copy = MakeRecord(back);
    ParsedText parsed(saved);
    copy->Load(parsed.Root());
    EXPECT_EQ(back.Byte, 255);
    EXPECT_EQ(back.Int, -1);
    EXPECT_EQ(back.Long, 123456789);
    EXPECT_EQ(back.Hex, 0x2ABC);
    EXPECT_EQ(back.State, 0x7F);
    // Neither copy was set before the save, so both must have been derived from the bytes just
    // read.
    EXPECT_EQ(back.StateCopy, 0x7Fu);
    EXPECT_EQ(back.RecNumber, 3);
    EXPECT_EQ(back.RecId, 0x1A);
    EXPECT_EQ(back.RecIdCopy, 0x1A);
    EXPECT_EQ(back.RecMaximum, 100);
    EXPECT_EQ(back.RecMinimum, 0);
    EXPECT_EQ(back.Ip[0], 10);
    EXPECT_EQ(back.Ip[3], 141);
    EXPECT_STREQ(back.Text, "Plant 7");
    // Saving the loaded record must give the same text again, which also covers the members not
    // compared one by one.
    EXPECT_EQ(SavedText(*copy), saved);
}

TEST(StreamableRecordTest, NegativeRecorderLimitsAndExtremeIntsRoundTrip)
{
    Members m;
    // The unsigned form of the smallest integer is 2147483648, one more than a signed 32-bit value
    // can hold, so the reader must wrap it back.
    m.Int = INT32_MIN;
    m.Long = -2;
    // Both limits fill their seven characters exactly, the minimum with its sign included, so no
    // blank stands before the commas.
    m.RecMaximum = 9999999;
    m.RecMinimum = -999999;
    m.RecId = 0xFF;
    m.RecNumber = 40;
    auto record = MakeRecord(m);
    std::string saved = SavedText(*record);
    EXPECT_NE(saved.find("<i>2147483648</i>"), std::string::npos);
    EXPECT_NE(saved.find("<l>4294967294</l>"), std::string::npos);
    EXPECT_NE(saved.find("<k>9999999,-999999,FF-40</k>"), std::string::npos);
    EXPECT_NE(saved.find("<s>?</s>"), std::string::npos);

    Members back;
    // The old text must be overwritten: "?" stands for an empty string and is not the same as a
    // missing tag, which would keep "default".
    std::strcpy(back.Text, "default");
    auto copy = MakeRecord(back);
    ParsedText parsed(saved);
    copy->Load(parsed.Root());
    EXPECT_EQ(back.Int, INT32_MIN);
    EXPECT_EQ(back.Long, -2);
    EXPECT_EQ(back.RecMaximum, 9999999);
    EXPECT_EQ(back.RecMinimum, -999999);
    EXPECT_EQ(back.RecId, 0xFF);
    EXPECT_EQ(back.RecNumber, 40);
    EXPECT_STREQ(back.Text, "");
}

TEST(StreamableRecordTest, MissingGroupKeepsEveryDefault)
{
    Members m;
    m.Int = 42;
    m.State = 5;
    // Differs from State on purpose. If the leaves were asked, the copy would change from 99 to 5.
    m.StateCopy = 99;
    std::strcpy(m.Text, "keep");
    auto record = MakeRecord(m);
    ParsedText parsed("<other>\n<i>7</i>\n</other>\n");
    record->Load(parsed.Root());
    // A null root is accepted and treated like a missing group.
    record->Load(nullptr);
    EXPECT_EQ(m.Int, 42);
    EXPECT_STREQ(m.Text, "keep");
    // Without its group the record's leaves are not asked at all.
    EXPECT_EQ(m.StateCopy, 99u);
}

TEST(StreamableRecordTest, MissingLeafKeepsThatMemberOnly)
{
    Members m;
    m.Int = 42;
    m.Long = 43;
    // The copies start at 0, so finding 0x11 and 0x22 in them afterwards proves that the load
    // wrote them although neither tag is in the text.
    m.State = 0x11;
    m.RecId = 0x22;
    auto record = MakeRecord(m);
    LoadRecord(*record, "<l>7</l>\n");
    EXPECT_EQ(m.Int, 42);
    EXPECT_EQ(m.Long, 7);
    // The copies follow the byte also when its tag is missing.
    EXPECT_EQ(m.StateCopy, 0x11u);
    EXPECT_EQ(m.RecIdCopy, 0x22);
}

// One reading case: Name becomes the end of the test's name and so must be a valid identifier
// part, Lines goes into the group "r", and Check looks at the members after the load.
struct ReadCase {
    const char* Name;
    std::string Lines;
    std::function<void(const Members&)> Check;
};

class StreamableReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(StreamableReadTest, ReadsTheValueText)
{
    Members m;
    // Starting values other than the expected ones tell a value that was read from one left alone.
    // "abc" must give 0, not keep the 1.
    m.Int = 1, m.Long = 1, m.Hex = 1, m.Byte = 1;
    std::strcpy(m.Text, "default");
    auto record = MakeRecord(m);
    LoadRecord(*record, GetParam().Lines);
    GetParam().Check(m);
}

// Numbers keep just the bits that fit: 4294967296 is 2 to the power 32 and leaves 0, and 300 in a
// byte leaves 300 - 256 = 44. A hexadecimal integer needs four upper-case digits; "FF", "00ff" and
// "12G4" all give 0xFFFF instead of keeping the default 1.
INSTANTIATE_TEST_SUITE_P(Values, StreamableReadTest,
    ::testing::Values(
        ReadCase { "IntLeadingZeros", "<i>010</i>\n", [](const Members& m) { EXPECT_EQ(m.Int, 10); } },
        ReadCase { "IntSign", "<i>-5</i>\n", [](const Members& m) { EXPECT_EQ(m.Int, -5); } },
        ReadCase { "IntStopsAtOtherCharacter", "<i>12abc</i>\n", [](const Members& m) { EXPECT_EQ(m.Int, 12); } },
        ReadCase { "IntNotANumber", "<i>abc</i>\n", [](const Members& m) { EXPECT_EQ(m.Int, 0); } },
        ReadCase { "IntLeadingBlanks", "<i> \t-7</i>\n", [](const Members& m) { EXPECT_EQ(m.Int, -7); } },
        ReadCase { "CharLeadingBlank", "<c> 9</c>\n", [](const Members& m) { EXPECT_EQ(m.Byte, 9); } },
        ReadCase { "IntModulo2To32", "<i>4294967296</i>\n", [](const Members& m) { EXPECT_EQ(m.Int, 0); } },
        ReadCase { "LongAllOnes", "<l>4294967295</l>\n", [](const Members& m) { EXPECT_EQ(m.Long, -1); } },
        ReadCase { "CharLowBits", "<c>300</c>\n", [](const Members& m) { EXPECT_EQ(m.Byte, 44); } },
        ReadCase { "HexGood", "<h>00FF</h>\n", [](const Members& m) { EXPECT_EQ(m.Hex, 255); } },
        ReadCase { "HexBadDigit", "<h>12G4</h>\n", [](const Members& m) { EXPECT_EQ(m.Hex, 0xFFFF); } },
        ReadCase { "HexLowerCase", "<h>00ff</h>\n", [](const Members& m) { EXPECT_EQ(m.Hex, 0xFFFF); } },
        ReadCase { "HexTooShort", "<h>FF</h>\n", [](const Members& m) { EXPECT_EQ(m.Hex, 0xFFFF); } },
        ReadCase { "RelObjectBadDigit", "<o>G1</o>\n",
            [](const Members& m) {
                // A bad digit spoils the whole byte, which becomes 255, and the copy follows it.
                EXPECT_EQ(m.State, 255);
                EXPECT_EQ(m.StateCopy, 255u);
            } },
        ReadCase { "RecItemShortValue", "<k>5</k>\n",
            [](const Members& m) {
                // The lone "5" lies in the column of the maximum. The columns that are absent give
                // 0 for the minimum and the number, and 255 for the id, as a bad hexadecimal byte
                // does.
                EXPECT_EQ(m.RecMaximum, 5);
                EXPECT_EQ(m.RecMinimum, 0);
                EXPECT_EQ(m.RecId, 255);
                EXPECT_EQ(m.RecIdCopy, 255);
                EXPECT_EQ(m.RecNumber, 0);
            } },
        ReadCase { "IpColumns", "<ip>192.168.001.020</ip>\n",
            [](const Members& m) {
                EXPECT_EQ(m.Ip[0], 192);
                EXPECT_EQ(m.Ip[1], 168);
                // Leading zeros don't make a part octal: "001" is 1 and "020" is 20, not 16.
                EXPECT_EQ(m.Ip[2], 1);
                EXPECT_EQ(m.Ip[3], 20);
            } },
        ReadCase { "StrQuestionMarkIsEmpty", "<s>?</s>\n", [](const Members& m) { EXPECT_STREQ(m.Text, ""); } },
        ReadCase { "StrBeginningWithQuestionMark", "<s>?abc</s>\n",
            [](const Members& m) { EXPECT_STREQ(m.Text, ""); } },
        ReadCase { "StrCutToCapacity", "<s>abcdefghijklmnopqrstuvwxyz</s>\n",
            [](const Members& m) { EXPECT_STREQ(m.Text, "abcdefghijklmno"); } },
        ReadCase { "StrEmptyValue", "<s></s>\n", [](const Members& m) { EXPECT_STREQ(m.Text, ""); } }),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(StreamableNestingTest, RecordsNestAndLoadFromTheirOwnGroup)
{
    int32_t outerValue = 0, innerValue = 0;
    TKroStreamable outer("outer");
    // Both records use the tag "v" on purpose, so a search that looked beyond its own group would
    // mix up the two values.
    outer.Append(new TKroStreamableInt("v", &outerValue));
    auto* inner = new TKroStreamable("inner");
    inner->Append(new TKroStreamableInt("v", &innerValue));
    // A record can itself be appended as a child, and its group then appears at that place in the
    // outer one.
    outer.Append(inner);

    outerValue = 1, innerValue = 2;
    std::string saved = SavedText(outer);
    EXPECT_EQ(saved, "<outer>\n<v>1</v>\n<inner>\n<v>2</v>\n</inner>\n</outer>\n");
    outerValue = innerValue = 0;
    ParsedText parsed(saved);
    outer.Load(parsed.Root());
    EXPECT_EQ(outerValue, 1);
    EXPECT_EQ(innerValue, 2);
}

// Holds a list of three records whose "id" leaves point into Ids. The tests vary the number of
// sub-groups in the text against these three children, which are matched by position.
class StreamableListTest : public ::testing::Test {
protected:
    StreamableListTest()
    {
        for (int i = 0; i < 3; ++i) {
            auto* item = new TKroStreamable("process");
            item->Append(new TKroStreamableInt("id", &Ids[i]));
            List.Append(item);
        }
    }
    // Builds a list text with ids counting up from 10, so Groups(2) holds 10 and 11, and Groups(0)
    // holds just the empty list group.
    static std::string Groups(int count)
    {
        std::string text = "<processlist>\n";
        for (int i = 0; i < count; ++i)
            text += "<process>\n<id>" + std::to_string(10 + i) + "</id>\n</process>\n";
        return text + "</processlist>\n";
    }
    // The value -1 marks a child that got nothing, as Groups gives no negative id. Declared before
    // List, so the integers outlive the leaves that point to them.
    int32_t Ids[3] = { -1, -1, -1 };
    TKroStreamableList List { "processlist", "process" };
};

TEST_F(StreamableListTest, SurplusSubGroupsAreIgnored)
{
    // The ids 13 and 14 have no child to go to. The list doesn't grow to take them.
    ParsedText parsed(Groups(5));
    List.Load(parsed.Root());
    EXPECT_EQ(Ids[0], 10);
    EXPECT_EQ(Ids[1], 11);
    EXPECT_EQ(Ids[2], 12);
}

TEST_F(StreamableListTest, SurplusChildrenKeepTheirValues)
{
    ParsedText parsed(Groups(1));
    List.Load(parsed.Root());
    EXPECT_EQ(Ids[0], 10);
    EXPECT_EQ(Ids[1], -1);
    EXPECT_EQ(Ids[2], -1);
}

TEST_F(StreamableListTest, MissingOrEmptyListChangesNothing)
{
    ParsedText missing("<other>\n</other>\n");
    List.Load(missing.Root());
    // Here the list's own group is present but holds no sub-groups, unlike the text above, where
    // the group itself is missing.
    ParsedText empty(Groups(0));
    List.Load(empty.Root());
    List.Load(nullptr);
    EXPECT_EQ(Ids[0], -1);
}

TEST_F(StreamableListTest, SavesUnderTheListTagAndReadsItsOwnForm)
{
    Ids[0] = 1, Ids[1] = 2, Ids[2] = 3;
    std::string saved = SavedText(List);
    EXPECT_EQ(saved, "<processlist>\n<process>\n<id>1</id>\n</process>\n<process>\n<id>2</id>\n</process>\n"
                     "<process>\n<id>3</id>\n</process>\n</processlist>\n");
    Ids[0] = Ids[1] = Ids[2] = 0;
    ParsedText parsed(saved);
    List.Load(parsed.Root());
    EXPECT_EQ(Ids[2], 3);
}

// A leaf with its own report line, to see the record's report frame.
class ReportingLeaf : public TKroStreamableItem {
public:
    using TKroStreamableItem::TKroStreamableItem;
    void Report(HKroStream* stream) override { stream->WriteLine(ItemTag); }
};

TEST(StreamableReportTest, EveryChildReportFollowsAnEmptyLine)
{
    TKroStreamable record("r");
    record.Append(new ReportingLeaf("one"));
    record.Append(new ReportingLeaf("two"));
    int32_t value = 0;
    record.Append(new TKroStreamableInt("i", &value));
    TextStream stream;
    record.Report(&stream);
    // The record writes the empty line and the child adds its own. The integer leaf reports
    // nothing, so just its empty line is left at the end.
    EXPECT_EQ(stream.Text, "\none\n\ntwo\n\n");
}

TEST(StreamableTagTest, OpenAndCloseTagBuildTheLine)
{
    TKroStreamableItem item("tag");
    char buffer[32];
    // OpenTag starts the text afresh, so the buffer needs no initial value. CloseTag appends, so
    // whatever stands between the tags must be added before it.
    item.OpenTag(buffer);
    std::strcat(buffer, "x");
    item.CloseTag(buffer);
    EXPECT_STREQ(buffer, "<tag>x</tag>");
}

// A stand-in seal: a token is "T" and the hexadecimal digits of the bytes,
// each XOR 0x5A. Tokens of another form do not open.
class FakeSeal : public TKroSecretSeal {
public:
    bool Seal(const unsigned char* plain, size_t length, char* token, size_t tokenSize) override
    {
        // One character for "T", two for each byte and one for the terminator: 11 bytes need 24
        // characters.
        if (1 + 2 * length + 1 > tokenSize)
            return false;
        static const char digits[] = "0123456789ABCDEF";
        token[0] = 'T';
        for (size_t i = 0; i < length; ++i) {
            // High digit first. The letter 'a' is 0x61, and 0x61 XOR 0x5A is 0x3B, so it is
            // written as "3B".
            token[1 + 2 * i] = digits[(plain[i] ^ 0x5A) >> 4];
            token[2 + 2 * i] = digits[(plain[i] ^ 0x5A) & 0xF];
        }
        token[1 + 2 * length] = '\0';
        return true;
    }
    bool Open(const char* token, unsigned char* plain, size_t plainSize, size_t* length) override
    {
        size_t digits = std::strlen(token) - 1;
        // An empty token makes the digit count wrap round to a huge number, but its first
        // character isn't 'T', so it is refused before the count matters.
        if (token[0] != 'T' || digits % 2 || digits / 2 > plainSize)
            return false;
        for (size_t i = 0; i < digits / 2; ++i) {
            unsigned value = 0;
            // The width of two keeps each read to its own pair of digits; without it, the number
            // would run on into the next bytes.
            if (std::sscanf(token + 1 + 2 * i, "%2X", &value) != 1)
                return false;
            plain[i] = (unsigned char)(value ^ 0x5A);
        }
        *length = digits / 2;
        return true;
    }
};

class SecretLeafTest : public ::testing::Test {
protected:
    SecretLeafTest()
    {
        // The seal is set for the whole program, not for this record, so the leaves find it when
        // they are saved or loaded.
        SetSecretSeal(&Seal);
        Record.Append(new TKroStreamableIntScramble("code", &Code));
        // The last argument makes this string a secret one, written as a token instead of plain
        // text.
        Record.Append(new TKroStreamableStr("pw", Password, sizeof Password, true));
    }
    // Runs before the member Seal is destroyed, so no later test finds a pointer to a seal that is
    // gone.
    ~SecretLeafTest() override { SetSecretSeal(nullptr); }

    FakeSeal Seal;
    int32_t Code = 0;
    char Password[16] = "";
    TKroStreamable Record { "r" };
};

TEST_F(SecretLeafTest, SecretsAreWrittenSealedAndReadBack)
{
    Code = 4711;
    std::strcpy(Password, "s3cret-pass");
    std::string saved = SavedText(Record);
    EXPECT_EQ(saved.find("4711"), std::string::npos);
    EXPECT_EQ(saved.find("s3cret"), std::string::npos);
    // The "T" shows that the value came from FakeSeal and wasn't merely left out or changed in
    // some other way.
    EXPECT_NE(saved.find("<code>T"), std::string::npos);
    EXPECT_NE(saved.find("<pw>T"), std::string::npos);

    Code = 0;
    Password[0] = '\0';
    ParsedText parsed(saved);
    Record.Load(parsed.Root());
    EXPECT_EQ(Code, 4711);
    EXPECT_STREQ(Password, "s3cret-pass");
}

TEST_F(SecretLeafTest, EmptyPasswordIsWrittenAsQuestionMark)
{
    Code = -1;
    std::string saved = SavedText(Record);
    // An empty password is not sealed: it takes the same "?" as a plain string, and the load below
    // must turn it into an empty one.
    EXPECT_NE(saved.find("<pw>?</pw>\n"), std::string::npos);
    std::strcpy(Password, "old");
    Code = 0;
    ParsedText parsed(saved);
    Record.Load(parsed.Root());
    EXPECT_STREQ(Password, "");
    EXPECT_EQ(Code, -1);
}

TEST_F(SecretLeafTest, TokenThatDoesNotOpenKeepsTheDefault)
{
    Code = 1234;
    std::strcpy(Password, "default");
    // Neither value begins with "T", so Open refuses both. Plain text in a secret tag is not taken
    // over as the value.
    LoadRecord(Record, "<code>4711</code>\n<pw>plain</pw>\n");
    EXPECT_EQ(Code, 1234);
    EXPECT_STREQ(Password, "default");
}

TEST_F(SecretLeafTest, MissingTagsKeepThePlainDefaults)
{
    Code = 1234;
    std::strcpy(Password, "default");
    LoadRecord(Record, "<x>1</x>\n");
    EXPECT_EQ(Code, 1234);
    EXPECT_STREQ(Password, "default");
}

TEST_F(SecretLeafTest, OverlongOpenedPasswordIsCutToTheBuffer)
{
    char token[100];
    const char* text = "abcdefghijklmnopqrstuvwxyz";
    // The 26 letters need 54 characters as a token. They are sealed directly, because the password
    // member couldn't hold them for a save.
    ASSERT_TRUE(Seal.Seal(reinterpret_cast<const unsigned char*>(text), std::strlen(text), token, sizeof token));
    LoadRecord(Record, std::string("<pw>") + token + "</pw>\n");
    EXPECT_STREQ(Password, "abcdefghijklmno");
}

TEST_F(SecretLeafTest, WithoutASealNoSecretIsWrittenOrRead)
{
    Code = 4711;
    std::strcpy(Password, "secret");
    // Saved while the seal is still set, to have real tokens for the load without one.
    std::string sealed = SavedText(Record);
    SetSecretSeal(nullptr);

    TextStream stream;
    Record.Save(&stream);
    EXPECT_EQ(stream.Text, "<r>\n</r>\n");
    // Having no seal is not an error: the secret lines are left out and the status stays good. A
    // seal that fails, tested further down, is reported.
    EXPECT_EQ(stream.Status, StreamOk);

    Code = 1;
    Password[0] = 'x', Password[1] = '\0';
    ParsedText parsed(sealed);
    Record.Load(parsed.Root());
    EXPECT_EQ(Code, 1);
    EXPECT_STREQ(Password, "x");
}

// A seal whose sealing fails.
class BrokenSeal : public FakeSeal {
public:
    // Just the sealing is replaced; opening is inherited from FakeSeal.
    bool Seal(const unsigned char*, size_t, char*, size_t) override { return false; }
};

TEST_F(SecretLeafTest, AFailingSealLeavesTheSecretOutAndTheSaveFails)
{
    BrokenSeal broken;
    SetSecretSeal(&broken);
    Code = 4711;
    std::strcpy(Password, "secret");
    TextStream stream;
    Record.Save(&stream);
    EXPECT_EQ(stream.Text, "<r>\n</r>\n");
    // The text is the same as without any seal, so the status is the sign by which a caller can
    // tell that secrets were lost.
    EXPECT_EQ(stream.Status, StreamWriteFailed);
}

TEST(DeviceSealTest, LongestSecretsPassThroughAFileWithinItsLineLimit)
{
    TestDataRoot root;
    // The answer is 0 for the first start and 1 if the library was started before, so both are
    // accepted; a negative one is a failure.
    ASSERT_GE(sodium_init(), 0);
    unsigned char key[TKroSecretBoxSeal::KeySize];
    randombytes_buf(key, sizeof key);
    TKroSecretBoxSeal seal(key);
    SetSecretSeal(&seal);

    // As an unsigned number, -1 has ten digits, the longest form of the code. The password fills
    // its buffer.
    int32_t code = -1;
    char password[16] = "123456789012345";
    TKroStreamable record("r");
    record.Append(new TKroStreamableIntScramble("code", &code));
    record.Append(new TKroStreamableStr("pw", password, sizeof password, true));

    TKroXML_File file("SimDrives\\RAMDrive\\sealed.xml");
    ASSERT_EQ(file.Open("w+"), 0);
    record.Save(&file);
    // The file must be closed before its text is read back through the host path.
    file.Close();
    EXPECT_EQ(file.Status, StreamOk);
    std::string text = root.ReadFile("Simulator/SimDrives/RAMDrive/sealed.xml");
    EXPECT_EQ(text.find("4294967295"), std::string::npos);
    EXPECT_EQ(text.find("123456789012345"), std::string::npos);
    // Measures each line without its line feed. A sealed value is much longer than its plain text,
    // so the longest secrets decide whether the limit of 98 holds.
    for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        EXPECT_LE(end - start, 98u) << text.substr(start, end - start);

    code = 0;
    password[0] = '\0';
    // Parses the file anew, so that Root gives the saved content to the record.
    file.Load();
    record.Load(file.Root());
    EXPECT_EQ(code, -1);
    EXPECT_STREQ(password, "123456789012345");
    // The seal is a local object, so it must be unset before the test returns.
    SetSecretSeal(nullptr);
}

} // namespace
