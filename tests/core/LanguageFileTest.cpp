/*
 * Checks how a language file is loaded and when the built-in table takes its place. Each test
 * writes its files into a test data root, loads one by name and compares the status and the
 * resulting lines. The status is 0 for an accepted file, 0x200 for one that was read but does not
 * carry the expected product and version, and 1 for one that is missing, too large or refused by
 * its name. After either failure the lines must be those of the small table, with nothing left of
 * the file or of an earlier load.
 */
#include "core/DefaultLanguageTable.h"
#include "core/TKroFileLanguage.h"
#include "core/TKroStringItem.h"
#include "support/TestDataRoot.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Has the form of the real table: a header, its lines, a closing "[]", and "[[]]" after the last
// section. [Empty] is there to test a section without lines.
const char* const SmallTable[] = {
    "[ID]", "QTX", "1000", "[]",
    "[MainMenu]", "Main menu", "Clock", "[]",
    "[Empty]", "[]",
    "[[]]",
};

std::vector<std::string> Lines(const TKroFileText& file)
{
    std::vector<std::string> lines;
    // The cast is unchecked, so the list may hold string items only.
    for (TKroObject* item = file.First; item; item = item->Link)
        lines.push_back(static_cast<TKroStringItem*>(item)->Text());
    return lines;
}

std::string Text(TKroFileText& file, const char* header, size_t line)
{
    FTextGroup* section = file.FindSection(header);
    // The marker keeps a missing section apart from a wrong line in the failure message.
    return section ? section->Line(line) : "<none>";
}

class LanguageFileTest : public ::testing::Test {
protected:
    uint32_t LoadFile(const std::string& name, const std::string& content)
    {
        Root.WriteFile("FlashDrive/" + name, content);
        return LoadName(name.c_str());
    }
    uint32_t LoadName(const char* name)
    {
        // A new object each time, so nothing carries over from an earlier load. Tests of reloading
        // call SetName and Load on the same object instead.
        File = std::make_unique<TKroFileLanguage>(name, "QTX", "1000", SmallTable);
        return File->Load();
    }
    bool UsesBuiltInTable()
    {
        // The whole small table, headers and closings included, but without the "[[]]" that ends
        // it.
        return Lines(*File)
            == std::vector<std::string> {"[ID]", "QTX", "1000", "[]", "[MainMenu]", "Main menu", "Clock", "[]", "[Empty]", "[]"};
    }

    TestDataRoot Root;
    std::unique_ptr<TKroFileLanguage> File;
};

TEST_F(LanguageFileTest, FileOfThisProductAndVersionLoads)
{
    // The line ends are CR LF here and LF in the other tests. Neither character may end up in a
    // line, and the byte 0xFC must come through unchanged.
    EXPECT_EQ(LoadFile("c_test.lan", "[ID]\r\nQTX\r\n1000\r\n[]\r\n[MainMenu]\r\nHauptmen\xfc\r\n[]\r\n"), 0u);
    EXPECT_EQ(File->FileStatus, 0u);
    EXPECT_STREQ(File->Path(), "..\\FlashDrive\\c_test.lan");
    EXPECT_EQ(Text(*File, "[MainMenu]", 0), "Hauptmen\xfc");
    // Headers are matched with regard to case.
    EXPECT_EQ(File->FindSection("[mainmenu]"), nullptr);
}

struct IdentityCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters and
    // digits.
    const char* name;
    const char* content;
};

class WrongIdentityTest : public LanguageFileTest, public ::testing::WithParamInterface<IdentityCase> {};

TEST_P(WrongIdentityTest, FallsBackToTheBuiltInTable)
{
    // An empty file gives 0x200 as well: it could be opened, but has no identity to compare.
    EXPECT_EQ(LoadFile("c_other.lan", GetParam().content), 0x200u);
    EXPECT_EQ(File->FileStatus, 0x200u);
    EXPECT_TRUE(UsesBuiltInTable());
    EXPECT_EQ(Text(*File, "[MainMenu]", 1), "Clock");
    // The header and closing of [Empty] stand in the list of lines, yet a section without lines
    // cannot be found as a group.
    EXPECT_EQ(File->FindSection("[Empty]"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Identity, WrongIdentityTest,
    ::testing::Values(IdentityCase {"OtherVersion", "[ID]\nQTX\n1001\n[]\n[MainMenu]\nx\n[]\n"},
        IdentityCase {"OtherProduct", "[ID]\nABC\n1000\n[]\n[MainMenu]\nx\n[]\n"},
        IdentityCase {"NoIdSection", "[MainMenu]\nx\n[]\n"},
        IdentityCase {"IdWithoutVersion", "[ID]\nQTX\n[]\n[MainMenu]\nx\n[]\n"},
        IdentityCase {"LowerCaseId", "[id]\nQTX\n1000\n[]\n"},
        IdentityCase {"EmptyFile", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LanguageFileTest, MissingFileFallsBackAndKeepsItsName)
{
    EXPECT_EQ(LoadName("c_missing.lan"), 1u);
    EXPECT_TRUE(UsesBuiltInTable());
    EXPECT_STREQ(File->FileName(), "c_missing.lan");
}

TEST_F(LanguageFileTest, FileLargerThanTheBufferFallsBackWhole)
{
    // The identity is right, so size alone can cause the fallback.
    std::string content = "[ID]\nQTX\n1000\n[]\n[Big]\n";
    // Starts at 23 bytes and grows by 100 a turn, so it stops at 15123 after 151 turns.
    while (content.size() < 15100)
        content += std::string(99, 'x') + "\n";
    EXPECT_EQ(LoadFile("c_big.lan", content), 1u);
    EXPECT_TRUE(UsesBuiltInTable());
    EXPECT_EQ(File->FindSection("[Big]"), nullptr);
}

TEST_F(LanguageFileTest, EndOfTableIsNeverALine)
{
    LoadName("c_missing.lan");
    for (const std::string& line : Lines(*File))
        EXPECT_NE(line, "[[]]");
}

TEST_F(LanguageFileTest, SetNameAndLoadSwitchLanguagesBothWays)
{
    Root.WriteFile("FlashDrive/c_a.lan", "[ID]\nQTX\n1000\n[]\n[MainMenu]\nA\n[]\n");
    Root.WriteFile("FlashDrive/c_b.lan", "[ID]\nQTX\n1000\n[]\n[MainMenu]\nB\n[]\n");
    ASSERT_EQ(LoadName("c_a.lan"), 0u);
    // The path follows the new name at once; the texts come with the Load after it.
    File->SetName("c_b.lan");
    EXPECT_STREQ(File->Path(), "..\\FlashDrive\\c_b.lan");
    EXPECT_EQ(File->Load(), 0u);
    EXPECT_EQ(Text(*File, "[MainMenu]", 0), "B");
    // A failed load must replace the texts of c_b.lan by the built-in ones, and the next good load
    // must replace those in turn.
    File->SetName("c_gone.lan");
    EXPECT_EQ(File->Load(), 1u);
    EXPECT_EQ(Text(*File, "[MainMenu]", 0), "Main menu");
    File->SetName("c_a.lan");
    EXPECT_EQ(File->Load(), 0u);
    EXPECT_EQ(Text(*File, "[MainMenu]", 0), "A");
}

struct NameCase {
    const char* name;
    const char* fileName;
};

class RefusedNameTest : public LanguageFileTest, public ::testing::WithParamInterface<NameCase> {};

// Each name would reach a readable language file of this product if it were
// opened; it must not be.
TEST_P(RefusedNameTest, IsNotOpenedAndTheBuiltInTableIsUsed)
{
    const std::string good = "[ID]\nQTX\n1000\n[]\n[MainMenu]\nFrom file\n[]\n";
    Root.WriteFile("FlashDrive/c_good.lan", good);
    Root.WriteFile("FlashDrive/sub/c_good.lan", good);
    Root.WriteFile("Simulator/c_good.lan", good);
    // 23 characters, one more than the longest accepted name. The file exists, so the length is
    // the only reason not to open it.
    Root.WriteFile("FlashDrive/" + std::string(23, 'g'), good);

    EXPECT_FALSE(TKroFileLanguage::IsBareFileName(GetParam().fileName));
    EXPECT_EQ(LoadName(GetParam().fileName), 1u);
    EXPECT_TRUE(UsesBuiltInTable());
    // A refused name is still reported as it was given, even the one of 23 characters.
    EXPECT_STREQ(File->FileName(), GetParam().fileName);
}

// In the high byte case the escape ends at the "o", which is no hexadecimal digit. A letter from a
// to f in that place would be read as part of the escape.
INSTANTIATE_TEST_SUITE_P(Names, RefusedNameTest,
    ::testing::Values(NameCase {"ParentFolder", "..\\FlashDrive\\c_good.lan"},
        NameCase {"Backslash", "sub\\c_good.lan"},
        NameCase {"Slash", "sub/c_good.lan"},
        NameCase {"ParentWithSlash", "../Simulator/c_good.lan"},
        NameCase {"Drive", "C:c_good.lan"},
        NameCase {"DoubleDot", "c_good..lan"},
        NameCase {"TooLong", "ggggggggggggggggggggggg"},
        NameCase {"ControlCharacter", "c_good.lan\t"},
        NameCase {"HighByte", "c_g\xf6od.lan"},
        NameCase {"Empty", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LanguageNameTest, BareNamesUpToTwentyTwoCharactersAreAccepted)
{
    EXPECT_TRUE(TKroFileLanguage::IsBareFileName("c_english.lan"));
    // A trailing space is accepted, while the trailing tab among the refused names counts as a
    // control character.
    EXPECT_TRUE(TKroFileLanguage::IsBareFileName("c_good.lan "));
    EXPECT_TRUE(TKroFileLanguage::IsBareFileName(std::string(22, 'g').c_str()));
    EXPECT_TRUE(TKroFileLanguage::IsBareFileName("c.lan"));
    EXPECT_FALSE(TKroFileLanguage::IsBareFileName(nullptr));
}

TEST_F(LanguageFileTest, AcceptedNameOfTwentyTwoCharactersLoads)
{
    // 18 letters and the four characters of ".lan" make exactly 22.
    EXPECT_EQ(LoadFile(std::string(18, 'g') + ".lan", "[ID]\nQTX\n1000\n[]\n[MainMenu]\nLong\n[]\n"), 0u);
    EXPECT_EQ(Text(*File, "[MainMenu]", 0), "Long");
}

} // namespace
