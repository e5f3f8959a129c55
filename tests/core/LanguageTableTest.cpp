/*
 * Holds the built-in language table against its text source, the language file on the flash drive
 * and two lists of fixed expectations. The source is UTF-8 and is first turned into one byte per
 * character, the form the table and the file use. One group of tests compares raw lines, so that
 * headers, closings and order count too; the other loads the table or the file through the
 * language class and looks at the sections it builds. To get the built-in texts, those tests load
 * a name that does not exist. A change to a text therefore has to be made in source, table and
 * file alike, and in the lists here if it touches a count or a fixed line.
 */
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
#include <utility>
#include <vector>

namespace {

// The count covers what stands between the header and its closing "[]", without those two.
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
    // Binary mode keeps line ends as they are, so that a CR in a file shows up as a difference. A
    // file that cannot be opened gives an empty string, not an error.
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
    // Takes off the LF only; a CR would stay at the end of the line and fail the comparison. A
    // final LF does not add an empty line.
    while (std::getline(source, line)) {
        std::string bytes;
        for (size_t i = 0; i < line.size(); ++i) {
            // Plain char may be signed, and a byte such as 0xC2 would then be negative and never
            // reach 0x80.
            unsigned char c = static_cast<unsigned char>(line[i]);
            // Takes any byte from 0x80 up as the start of a two-byte sequence. The result must fit
            // one byte, so the source may use characters up to U+00FF only.
            if (c >= 0x80 && i + 1 < line.size()) {
                // The low five bits of the first byte go above the low six of the second. For the
                // degree sign, C2 B0: 0xC2 gives 2, shifted to 0x80, and 0xB0 gives 0x30, together
                // 0xB0.
                bytes += char(((c & 0x1F) << 6) | (static_cast<unsigned char>(line[i + 1]) & 0x3F));
                // Steps over the second byte, which has been used up.
                ++i;
            } else {
                // ASCII goes through as it is, and so does a high byte at the very end of a line,
                // which has no second byte to join.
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
    // Compares the text and not the pointer. The end mark is the only thing that stops the walk,
    // so the table must contain it.
    for (const char* const* entry = DefaultLanguageTable; std::strcmp(*entry, LanguageTableEnd) != 0; ++entry)
        lines.push_back(*entry);
    return lines;
}

TEST(LanguageTableTest, BuiltInTableIsTheTextSource)
{
    std::vector<std::string> source = SourceLines();
    // Tells a source that could not be read from one that differs, before the long comparison.
    ASSERT_FALSE(source.empty());
    EXPECT_EQ(TableLines(), source);
}

TEST(LanguageTableTest, SectionsComeInTheirOrderWithTheirLineCounts)
{
    std::vector<std::string> table = TableLines();
    // Stands on a header at the start of each turn and one past the closing "[]" at its end. For
    // [ID]: header at 0, lines at 1 and 2, closing at 3, so the next header is expected at 4.
    size_t entry = 0;
    for (const SectionCount& expected : ExpectedSections) {
        // Has to stop the test: with a table that is too short, the next line would read past its
        // end.
        ASSERT_LT(entry, table.size());
        EXPECT_EQ(table[entry], expected.header);
        size_t lines = 0;
        // The first step leaves the header. The size is tested before the entry is read, so a
        // section without a closing ends at the end of the table.
        for (++entry; entry < table.size() && table[entry] != "[]"; ++entry)
            ++lines;
        EXPECT_EQ(lines, expected.lines) << expected.header;
        ++entry; // the closing "[]"
    }
    // Nothing may follow the last expected section.
    EXPECT_EQ(entry, table.size());
    // Every entry and the closing "[[]]".
    EXPECT_EQ(table.size() + 1, 856u);
    // 139 sections have 278 header and closing entries, and the counts above add up to 577 lines.
    // That makes 855 entries, or 856 with the end mark; a new section or line changes these
    // numbers too.
    EXPECT_EQ(std::size(ExpectedSections), 139u);
}

TEST(LanguageTableTest, IdentityAndDeviceCharacters)
{
    // The missing file makes Load fall back to the table passed here, so the sections below are
    // the built-in ones.
    TKroFileLanguage file("c_missing.lan", "QTX", "1000", DefaultLanguageTable);
    file.Load();
    FTextGroup* id = file.FindSection("[ID]");
    ASSERT_NE(id, nullptr);
    EXPECT_STREQ(id->Line(0), "QTX");
    EXPECT_STREQ(id->Line(1), "1000");
    FTextGroup* temperature = file.FindSection("[DialogTmProperties]");
    ASSERT_NE(temperature, nullptr);
    // The literal is split because C is a hexadecimal digit: written in one piece, the escape
    // would run on and take it in.
    EXPECT_STREQ(temperature->Line(3), "\xB0" "C");
}

// Texts the device shows or writes, at the line its screens and reports take
// them from. Lines not listed here are free for the translators' wording.
struct FixedLines {
    const char* header;
    // The index counts from 0 at the first line after the header. Indexes may be left out, and
    // those lines are then not compared.
    std::vector<std::pair<size_t, const char*>> lines;
};

const FixedLines FixedTexts[] = {
    {"[ID]", {{0, "QTX"}, {1, "1000"}}},
    {"[Files]", {{0, "Configuration"}, {1, "Saving"}, {2, "Text file"}}},
    {"[General]", {{0, "Activate"}, {1, "On"}, {2, "Off"}, {3, "Interval"}, {4, "Unity"}, {5, "Close"}}},
    {"[ReportASCII]",
        {{0, "Start of report"}, {1, "Date"}, {2, "Time"}, {3, "Controller"}, {4, "Serial number"},
            {5, "Software"}, {6, "End of report"}}},
    {"[AreYouSure]", {{0, "Are You Sure ?"}}},
    {"[Desktop]",
        {{0, "Menu"}, {1, "Security code"}, {2, "Installation"}, {3, "to standby ?"}, {4, "Alarm"}, {5, "Media"},
            {6, "User settings"}, {7, "Message"}, {8, "Hardware changed"}, {9, "Check Inventary"}}},
    {"[AlarmMessage]", {{0, "Alarm messages"}, {1, "Reset"}}},
    {"[MainMenu]",
        {{0, "Main menu"}, {1, "Manual control"}, {2, "Information"}, {3, "Installation"}, {4, "Clock"},
            {5, "Language"}, {6, "Media"}, {7, "Service"}, {8, "Security"}, {9, "User settings"}}},
    {"[Manual]",
        {{0, "Manual control"}, {1, "Start installation"}, {2, "Stop installation"}, {3, "Start rinse"},
            {4, "Stop rinse"}, {5, "Enter maintenance"}, {6, "Start maintenance"}, {7, "Stop maintenance"},
            {8, "Exit maintenance"}, {9, "Start"}}},
    {"[Language]", {{0, ""}, {1, "Language"}}},
    {"[Information]",
        {{0, "Information"}, {1, "General"}, {2, "Service number"}, {3, "Inputs"}, {4, "Outputs"}, {5, "Counters"},
            {6, "Alarm history"}, {7, "Battery"}, {8, "Circuit boards"}, {9, "Outputs 0-20mA"},
            {10, "Inputs 0-20mA"}}},
    {"[Counters]", {{0, "Service"}, {1, "Maintenance"}}},
    {"[Clock]",
        {{0, "Clock"}, {1, "Time"}, {2, "Date"}, {3, "Hour"}, {4, "Minute"}, {5, "Notation"}, {6, "Year"},
            {7, "Month"}, {8, "Day"}, {9, "dd-mm-yyyy"}, {10, "mm/dd/yyyy"}, {11, "yyyy/mm/dd"}, {12, "Set clock"}}},
    {"[MenuInstallation]",
        {{0, "Installation"}, {2, "Inventory"}, {6, "Programming"}, {7, "Components"}, {8, "Units"},
            {10, "Gathering information ..."}}},
    {"[ProgramList]", {{0, "No programmable"}, {1, "items for this"}, {2, "type of component"}}},
    {"[MenuNotActiv]", {{0, "This option is not"}, {1, "activated or not"}, {2, "present"}}},
    {"[DialogInvent]", {{0, "Security switch"}, {1, "Current Output"}, {2, "Name"}}},
    {"[DialogPV]", {{0, "CM Limit"}, {1, "Delay off"}, {2, "Delay on"}, {3, "Conductivity"}}},
    {"[DialogDO]",
        {{0, "Dosing time"}, {1, "Delay"}, {2, "Pulsing"}, {3, "Pulse on"}, {4, "Pulse off"}, {5, "Unity"},
            {6, "Output"}, {7, "Dosing tank"}, {8, "Switch off"}}},
    {"[DialogAP]", {{0, "Delay"}, {1, "Time"}, {2, "Delay"}, {3, "Unity"}}},
    {"[DialogSwitch]",
        {{0, "Delay"}, {1, "Attempts"}, {2, "Interval"}, {3, "Auto.switch on"}, {4, "Switch off"}, {5, "Contact"},
            {6, "Switch"}}},
    {"[DialogCmMain]",
        {{0, "Properties"}, {1, "Monitor Min."}, {2, "Monitor Max."}, {3, "Temperature"}, {4, "Temp.Properties"},
            {5, "Temp.Monitor Min."}, {6, "Temp.Monitor Max."}}},
    {"[DialogCmProperties]",
        {{0, "LCD Display"}, {1, "Unity"}, {2, "Factor"}, {3, "Cellconst."}, {4, "Correction"}, {5, "Temperature"},
            {6, "Man. temp."}}},
    {"[DialogCmEdit]", {{0, "Cell const."}, {1, "Current range"}, {2, "Type"}}},
    {"[DialogTmProperties]",
        {{0, "LCD Display"}, {1, "Automatic"}, {2, "Man. temp."}, {3, "\xB0" "C"}, {4, "Unity"}, {5, "Properties"}}},
    {"[DialogCurrentIMain]", {{0, "Properties"}, {1, "Monitor Min."}, {2, "Monitor Max."}}},
    {"[DialogCurrentIProperties]", {{0, "Current range"}, {1, "Range Min."}, {2, "Range Max."}, {3, "Unity"}}},
    {"[DialogMonitor]",
        {{0, "Monitor"}, {1, "Limit"}, {2, "Delay"}, {3, "Switch off"}, {4, "Auto.switch on"}, {5, "Delay"}}},
    {"[DialogTank]", {{0, "Storage tank"}, {1, "Delay"}, {2, "Full"}, {3, "Empty"}, {4, "Auto.switch on"}}},
    {"[TimeUnity]", {{0, "seconds"}, {1, "minutes"}, {2, "hours"}}},
    {"[DialogAlarmItem]", {{0, "Alarm on"}, {1, "Automatic reset"}, {2, "On"}, {3, "Auto reset"}}},
    {"[DialogRecItem]",
        {{0, "Recorder on"}, {1, "Activate"}, {2, "Range Min."}, {3, "Range Max."}, {4, "On"}, {5, "Current"}}},
    {"[Menu MMC]", {{0, "Properties"}}},
    {"[ServiceMenu]",
        {{0, "Service"}, {1, "Service number"}, {2, "Resets"}, {3, "Harddisk"}, {4, "Maintenance"},
            {5, "Hardware Test"}, {6, "Installation"}, {7, "to standby ?"}, {9, "Names"}}},
    {"[Alias]", {{0, "Names"}, {1, "Company"}}},
    {"[SecurityMenu]", {{0, "Security"}, {1, "Controller"}}},
    {"[SecurityController]", {{1, "Pass word"}, {2, "Menu"}, {3, "Process"}}},
    {"[SecurityContrMenu]", {{0, "Menu security"}, {1, "Programming"}, {2, "Inventory"}, {3, "Service"}}},
    {"[SecurityProcess]", {{0, "Process security"}, {1, "Maintenance"}}},
    {"[SecurityInternet]", {{0, "Pass word"}, {1, "Read Enable"}, {2, "Write Enable"}}},
    {"[SecurityCodes]", {{0, "Pass word"}, {1, "Activate"}, {2, "Deactivate temp."}}},
    {"[ListBox]", {{0, "Change to :"}}},
    {"[InputValue]", {{0, "Change to :"}, {1, "Value out of range"}}},
    {"[Resets]",
        {{0, "Reset"}, {1, "Service"}, {2, "Maintenance"}, {3, "Alarm history"}, {4, "Program"}, {5, "Total"}}},
    {"[Hardware Test]",
        {{0, "Inputs"}, {1, "Relay"}, {2, "LED"}, {3, "Buzzer"}, {4, "Conductivity"}, {5, "Temperature"},
            {6, "Outputs 0-20mA"}, {7, "Power"}, {8, "LED Display"}, {9, "Back light"}, {10, "Media"},
            {11, "Inputs 0-20mA"}}},
    {"[Relay Test]", {{0, "Relay"}, {1, "Disconnected ?"}, {2, "Activate ?"}}},
    {"[MenuHardDisk]",
        {{0, "Hard disk"}, {1, "Overwrite"}, {2, "Write"}, {6, "OEM to SD Card"}, {7, "Backup to SD Card"},
            {8, "No valid card"}, {9, "present"}, {10, "Wrong card type"}, {11, "found"}}},
    {"[EMA]", {{1, "Properties"}, {2, "Alarm log"}, {3, "Activate"}}},
    {"[SD]",
        {{0, "SD Card"}, {1, "Activate"}, {2, "SD:Software Card"}, {3, "SD:Card full"}, {4, "SD:Not present"},
            {5, "SD:Error"}}},
    {"[Switch]", {{0, "Switch on :"}, {1, " Manual"}, {2, " Auto"}}},
    {"[CM]", {{0, "Conductiv."}, {1, "Min Conduct."}, {2, "Max Conduct."}}},
    {"[TA]", {{3, "Storage tank empty"}}},
    {"[LCM]",
        {{0, "LCD Display"}, {1, "Backlight"}, {2, "Colour"}, {3, "Off"}, {4, "Red"}, {5, "Green"}, {6, "Yellow"},
            {7, "Blue"}, {8, "Purple"}, {9, "Cyan"}, {10, "White"}, {11, "Interval"}, {12, "Alarm"},
            {13, "Production"}, {14, "Rinse"}, {15, "Standby"}, {16, "Maintenan."}, {17, "Menu"}, {18, "Display"}}},
    {"[LOG]", {{3, "Properties"}, {4, "Activate"}, {5, "Alarms"}, {6, "Format"}}},
    {"[PRL]", {{4, "Activate"}}},
    {"[CSV]",
        {{1, "Properties"}, {2, "Activate"}, {3, "Interval"}, {4, "Header"}, {5, "Data"}, {6, "Format"},
            {7, "Lines"}}},
    {"[PF]", {{0, "Power failure"}}},
    {"[FIL]",
        {{0, "File control"}, {1, "Default settings"}, {2, "Scheme file"}, {3, "Backup settings"},
            {4, "Bitmap file"}, {5, "Language file"}, {6, "Font file"}, {7, "Multiple files"}}},
    // Component sections: line 1 and 2 are the on and off marks.
    {"[V]", {{1, "|"}, {2, "-"}}},
    {"[IV]", {{1, "|"}, {2, "-"}}},
    {"[CV]", {{1, "|"}, {2, "-"}}},
    {"[PV]", {{1, "|"}, {2, "-"}, {4, "Delay"}}},
    {"[PVb]", {{1, "|"}, {2, "-"}, {4, "Delay"}}},
    {"[PVw]", {{1, "|"}, {2, "-"}, {4, "Delay"}}},
    {"[P]", {{1, "|"}, {2, "-"}}},
    {"[PU]", {{1, "|"}, {2, "-"}}},
    {"[BP]", {{1, "|"}, {2, "-"}}},
    {"[DO]", {{1, "|"}, {2, "-"}, {4, "Delay"}}},
    {"[AP]", {{1, "|"}, {2, "-"}}},
    {"[ST]", {{1, "|"}, {2, "-"}}},
    {"[LP]", {{1, "|"}, {2, "-"}, {4, "Remain."}}},
    {"[EP]", {{1, "|"}, {2, "-"}}},
    {"[PS]", {{1, "|"}, {2, "-"}}},
    {"[CO]", {{1, "|"}, {2, "-"}, {4, "Remain."}}},
    {"[RS]", {{1, "|"}, {2, "-"}}},
    {"[RSS]", {{1, "|"}, {2, "-"}}},
    {"[RE]", {{1, "|"}, {2, "-"}}},
    {"[PBM]", {{1, "|"}, {2, "-"}}},
    {"[PAM]", {{1, "|"}, {2, "-"}}},
    {"[PP]", {{1, "|"}, {2, "-"}}},
    {"[HL]", {{1, "|"}, {2, "-"}}},
    {"[LL]", {{1, "|"}, {2, "-"}}},
    {"[LLD]", {{1, "|"}, {2, "-"}}},
};

TEST(LanguageTableTest, ShownTextsStandAtTheirLines)
{
    TKroFileLanguage file("c_missing.lan", "QTX", "1000", DefaultLanguageTable);
    // A status other than 0 shows that no file was taken, so the texts below come from the table.
    ASSERT_NE(file.Load(), 0u);
    for (const FixedLines& expected : FixedTexts) {
        FTextGroup* section = file.FindSection(expected.header);
        // Stops at a missing section, since the loop below uses the pointer.
        ASSERT_NE(section, nullptr) << expected.header;
        for (const auto& [index, text] : expected.lines) {
            // The index must be in range before Line is asked for it. The message names section
            // and line, as one test covers the whole list.
            ASSERT_LT(index, section->Count()) << expected.header << " line " << index;
            EXPECT_STREQ(section->Line(index), text) << expected.header << " line " << index;
        }
    }
}

TEST(LanguageTableTest, FlashDriveLanguageFileIsTheTextSource)
{
    std::string expected;
    // Every line ends in a single LF, the last one included. The file has to match byte for byte,
    // with one byte per character and no CR.
    for (const std::string& line : SourceLines())
        expected += line + "\n";
    EXPECT_EQ(ReadBytes(RO_LANGUAGE_FILE), expected);
}

TEST(LanguageTableTest, EveryLineFitsALineOfTheFile)
{
    // Headers and closings are lines of the file as well and are measured too. With one byte per
    // character, the size in bytes is the length of the text; a line of exactly the limit still
    // fits.
    for (const std::string& line : TableLines())
        EXPECT_LE(line.size(), TextLineLimit) << line;
}

TEST(LanguageTableTest, FlashDriveFileLoadsAsTheBuiltInTexts)
{
    // Must exist before the load. Nothing is written into it here, so c_english.lan has to come
    // with the root itself.
    TestDataRoot root;
    TKroFileLanguage file("c_english.lan", "QTX", "1000", DefaultLanguageTable);
    ASSERT_EQ(file.Load(), 0u);
    std::vector<std::string> loaded;
    for (TKroObject* item = file.First; item; item = item->Link)
        loaded.push_back(static_cast<TKroStringItem*>(item)->Text());
    // Compares the flat list, so sections without lines and the closing entries count as well.
    EXPECT_EQ(loaded, TableLines());

    // A second object that falls back to the table, so that both sides have gone through the same
    // building of sections.
    TKroFileLanguage builtIn("c_missing.lan", "QTX", "1000", DefaultLanguageTable);
    ASSERT_NE(builtIn.Load(), 0u);
    // [ID] is the first section of the table. Starting there and following the links reaches the
    // sections after it.
    FTextGroup* fromFile = file.FindSection("[ID]");
    FTextGroup* fromTable = builtIn.FindSection("[ID]");
    // Walks both chains in step and stops as soon as either ends.
    for (; fromFile && fromTable; fromFile = static_cast<FTextGroup*>(fromFile->Link),
                                   fromTable = static_cast<FTextGroup*>(fromTable->Link)) {
        EXPECT_STREQ(fromFile->Header(), fromTable->Header());
        // The inner loop is bounded by the table's count and reads both sides, so the counts must
        // agree first.
        ASSERT_EQ(fromFile->Count(), fromTable->Count()) << fromTable->Header();
        for (size_t i = 0; i < fromTable->Count(); ++i)
            EXPECT_STREQ(fromFile->Line(i), fromTable->Line(i));
    }
    // Both must have run out together; a pointer left over means that one side has more sections
    // than the other.
    EXPECT_EQ(fromFile, nullptr);
    EXPECT_EQ(fromTable, nullptr);
}

} // namespace
