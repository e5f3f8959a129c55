#include "core/DefaultLanguageTable.h"
#include "core/TKroFileLanguage.h"
#include "core/TKroStringItem.h"
#include "support/TestDataRoot.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string ReadBytes(const char* path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

// The UTF-8 source of the English texts, one byte per character as the
// device holds them.
std::vector<std::string> SourceLines()
{
    std::vector<std::string> lines;
    std::istringstream source(ReadBytes(RO_LANGUAGE_SOURCE));
    std::string line;
    while (std::getline(source, line)) {
        std::string bytes;
        for (size_t i = 0; i < line.size(); ++i) {
            unsigned char c = static_cast<unsigned char>(line[i]);
            if (c >= 0x80 && i + 1 < line.size()) {
                bytes += char(((c & 0x1F) << 6) | (static_cast<unsigned char>(line[i + 1]) & 0x3F));
                ++i;
            } else {
                bytes += char(c);
            }
        }
        lines.push_back(bytes);
    }
    return lines;
}

std::vector<std::string> TableLines()
{
    std::vector<std::string> lines;
    for (const char* const* entry = DefaultLanguageTable; std::strcmp(*entry, LanguageTableEnd) != 0; ++entry)
        lines.push_back(*entry);
    return lines;
}

TEST(LanguageTableTest, BuiltInTableIsTheTextSource)
{
    std::vector<std::string> source = SourceLines();
    ASSERT_FALSE(source.empty());
    EXPECT_EQ(TableLines(), source);
}

TEST(LanguageTableTest, FlashDriveLanguageFileIsTheTextSource)
{
    std::string expected;
    for (const std::string& line : SourceLines())
        expected += line + "\n";
    EXPECT_EQ(ReadBytes(RO_LANGUAGE_FILE), expected);
}

TEST(LanguageTableTest, EveryLineFitsALineOfTheFile)
{
    for (const std::string& line : TableLines())
        EXPECT_LE(line.size(), TextLineLimit) << line;
}

TEST(LanguageTableTest, FlashDriveFileLoadsAsTheBuiltInTexts)
{
    TestDataRoot root;
    TKroFileLanguage file("c_english.lan", "QTX", "1000", DefaultLanguageTable);
    ASSERT_EQ(file.Load(), 0u);
    std::vector<std::string> loaded;
    for (TKroObject* item = file.First; item; item = item->Link)
        loaded.push_back(static_cast<TKroStringItem*>(item)->Text());
    EXPECT_EQ(loaded, TableLines());

    TKroFileLanguage builtIn("c_missing.lan", "QTX", "1000", DefaultLanguageTable);
    ASSERT_NE(builtIn.Load(), 0u);
    FTextGroup* fromFile = file.FindSection("[ID]");
    FTextGroup* fromTable = builtIn.FindSection("[ID]");
    for (; fromFile && fromTable; fromFile = static_cast<FTextGroup*>(fromFile->Link),
                                   fromTable = static_cast<FTextGroup*>(fromTable->Link)) {
        EXPECT_STREQ(fromFile->Header(), fromTable->Header());
        ASSERT_EQ(fromFile->Count(), fromTable->Count()) << fromTable->Header();
        for (size_t i = 0; i < fromTable->Count(); ++i)
            EXPECT_STREQ(fromFile->Line(i), fromTable->Line(i));
    }
    EXPECT_EQ(fromFile, nullptr);
    EXPECT_EQ(fromTable, nullptr);
}

} // namespace
