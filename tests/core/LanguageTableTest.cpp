#include "core/DefaultLanguageTable.h"
#include "core/TKroFileLanguage.h"
#include "core/TKroStringItem.h"
#include "support/TestDataRoot.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct SectionCount {
    const char* header;
    size_t lines;
};

// Sections of the built-in table and their line counts, in table order.
const SectionCount ExpectedSections[] = {
    {"[ID]", 2}, {"[Files]", 3}, {"[General]", 6}, {"[ReportASCII]", 7}, {"[AreYouSure]", 1},
    {"[Desktop]", 10}, {"[AlarmMessage]", 2}, {"[MainMenu]", 10}, {"[Manual]", 10}, {"[Language]", 2},
    {"[Information]", 11}, {"[Counters]", 2}, {"[Clock]", 13}, {"[MenuInstallation]", 11},
    {"[ProgramManual]", 5}, {"[RelationList]", 3}, {"[ProgramList]", 3}, {"[MenuNotActiv]", 3},
    {"[DialogInvent]", 3}, {"[DialogPV]", 4}, {"[DialogDO]", 9}, {"[DialogAP]", 4}, {"[DialogSwitch]", 7},
    {"[DialogCmMain]", 7}, {"[DialogCmProperties]", 7}, {"[DialogCmEdit]", 3}, {"[DialogCmRel]", 5},
    {"[DialogTmProperties]", 6}, {"[DialogCurrentIMain]", 3}, {"[DialogCurrentIProperties]", 4},
    {"[DialogMonitor]", 6}, {"[DialogTank]", 5}, {"[Unit]", 2}, {"[SubProcess]", 2}, {"[TimeUnity]", 3},
    {"[DialogStandbyStop]", 2}, {"[DialogRinse]", 3}, {"[DialogRinseIntervall]", 3},
    {"[DialogMaintenance]", 4}, {"[DialogAlarmItem]", 4}, {"[DialogRecItem]", 6}, {"[Menu MMC]", 1},
    {"[ServiceMenu]", 10}, {"[Alias]", 2}, {"[SecurityMenu]", 2}, {"[SecurityController]", 4},
    {"[SecurityContrMenu]", 5}, {"[SecurityProcess]", 2}, {"[SecurityInternet]", 3}, {"[SecurityCodes]", 3},
    {"[ListBox]", 1}, {"[InputValue]", 2}, {"[DialogFile]", 2}, {"[Resets]", 6}, {"[Hardware Test]", 12},
    {"[Relay Test]", 3}, {"[MenuHardDisk]", 12}, {"[DialogRS485]", 1}, {"[DialogRoProp]", 5},
    {"[Production]", 3}, {"[Rinse]", 3}, {"[RinseStandby]", 3}, {"[RinseProd]", 3}, {"[Maintenance]", 3},
    {"[MaintenanceStop]", 3}, {"[Standby]", 3}, {"[StandbyStop]", 3}, {"[ExRegeneration]", 3},
    {"[ProcesAlarm]", 4}, {"[Inhibit]", 1}, {"[485]", 1}, {"[232]", 1}, {"[ETH]", 1}, {"[EMA]", 4},
    {"[HD]", 1}, {"[SD]", 6}, {"[V]", 4}, {"[IV]", 4}, {"[CV]", 4}, {"[PV]", 5}, {"[PVb]", 5}, {"[PVw]", 5},
    {"[P]", 4}, {"[PU]", 4}, {"[DO]", 5}, {"[BP]", 4}, {"[AL]", 3}, {"[Switch]", 3}, {"[ST]", 4},
    {"[LP]", 5}, {"[EP]", 4}, {"[PBM]", 4}, {"[PAM]", 4}, {"[PP]", 4}, {"[CO]", 5}, {"[PS]", 4}, {"[RS]", 4},
    {"[RSS]", 4}, {"[RE]", 4}, {"[CM]", 3}, {"[CMP]", 3}, {"[CMF]", 3}, {"[CMR]", 3}, {"[TM]", 3},
    {"[TMP]", 3}, {"[TMF]", 3}, {"[FL]", 3}, {"[FLF]", 3}, {"[FLC]", 3}, {"[FLP]", 3}, {"[PR]", 3},
    {"[PRF]", 3}, {"[PRC]", 3}, {"[PRB]", 3}, {"[PRH]", 3}, {"[PRP]", 3}, {"[PH]", 3}, {"[TA]", 4},
    {"[RWT]", 4}, {"[DT]", 4}, {"[HL]", 4}, {"[LL]", 4}, {"[LLD]", 4}, {"[BUZ]", 3}, {"[LCD]", 3},
    {"[LCM]", 19}, {"[LD]", 3}, {"[LED]", 3}, {"[LOG]", 7}, {"[PRL]", 7}, {"[PF]", 1}, {"[CLK]", 1},
    {"[FIL]", 8}, {"[BAT]", 1}, {"[AP]", 5}, {"[RC]", 3}, {"[CSV]", 8}, {"[ROU]", 1}, {"[RO]", 2},
};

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

TEST(LanguageTableTest, SectionsComeInTheirOrderWithTheirLineCounts)
{
    std::vector<std::string> table = TableLines();
    size_t entry = 0;
    for (const SectionCount& expected : ExpectedSections) {
        ASSERT_LT(entry, table.size());
        EXPECT_EQ(table[entry], expected.header);
        size_t lines = 0;
        for (++entry; entry < table.size() && table[entry] != "[]"; ++entry)
            ++lines;
        EXPECT_EQ(lines, expected.lines) << expected.header;
        ++entry; // the closing "[]"
    }
    EXPECT_EQ(entry, table.size());
    // Every entry and the closing "[[]]".
    EXPECT_EQ(table.size() + 1, 856u);
    EXPECT_EQ(std::size(ExpectedSections), 139u);
}

TEST(LanguageTableTest, IdentityAndDeviceCharacters)
{
    TKroFileLanguage file("c_missing.lan", "QTX", "1000", DefaultLanguageTable);
    file.Load();
    FTextGroup* id = file.FindSection("[ID]");
    ASSERT_NE(id, nullptr);
    EXPECT_STREQ(id->Line(0), "QTX");
    EXPECT_STREQ(id->Line(1), "1000");
    FTextGroup* temperature = file.FindSection("[DialogTmProperties]");
    ASSERT_NE(temperature, nullptr);
    EXPECT_STREQ(temperature->Line(3), "\xB0" "C");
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
