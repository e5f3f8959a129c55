/*
 * Runs the settings file on a data root with simulated non-volatile RAM and compares what it
 * loads, saves, stores and reports. A test lays out bank, backup and default files and sets the
 * markers; LoadSettings then picks a source and copies it to the working copy, and ApplyOne or
 * Initialise hands the parsed values to the records. Saving goes the other way, from the records
 * to the working copy and, with Backup or StoreToFlash, on to the bank. The load result tells the
 * source: 0 a bank, 16 the backup, 32 the default file, 64 none.
 */
#include "core/DefaultLanguageTable.h"
#include "core/ObjectRegistry.h"
#include "core/TKroFileLanguage.h"
#include "core/TKroFileProgram.h"
#include "core/TKroTarget.h"
#include "hardware/DClock.h"
#include "hardware/HKroGroup.h"
#include "hardware/HardwareAccess.h"
#include "hardware/HardwareTree.h"
#include "hardware/NovRamMap.h"
#include "simulator/HostRegisters.h"
#include "support/SettingsFixture.h"
#include "support/TestDataRoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string WorkingCopy = "Simulator/SimDrives/RAMDrive/a_program.xml";
const std::string ReportFile = "Simulator/SimDrives/RAMDrive/a_program.txt";
const std::string BankFile = "Simulator/SimDrives/FlashKRO/c_program.xml";
const std::string BackupFile = "FlashDrive/c_program.xml";
const std::string DefaultFile = "FlashDrive/c_qtx7x2x.dft";

class SettingsFileTest : public ::testing::Test {
protected:
    TestDataRoot Root;
    TKroFileProgram* File = nullptr;
    TestRecord* Record = nullptr;

    void SetUp() override
    {
        SetModelCode(Model7800);
        ResetHardwareRegisters();
        WriteNovRamBlock(NovRamSerialNumber, reinterpret_cast<const uint8_t*>("750342"), 6);
        Registry.RegTarget = new TKroTarget("QTX7800", "qtx7x2x");
        std::strcpy(Registry.RegVersionText, "1.01.03V01");
        // Values 5 and 6 in a record therefore mean that the default file was read; an untouched
        // record holds 1 and 2.
        Root.WriteFile(DefaultFile, SettingsImage(5, 6));
        NewFile();
    }

    void TearDown() override
    {
        // File goes first, while the language file and the target still exist; the fresh Registry
        // at the end leaves no pointer to freed objects for the next test.
        delete File;
        delete Registry.RegLanguageFile;
        delete Registry.RegTarget;
        ReleaseHardwareTree();
        Registry = ObjectRegistry {};
    }

    // A settings file as the start-up makes it, with one registered record.
    void NewFile()
    {
        delete File;
        File = new TKroFileProgram(nullptr);
        Record = new TestRecord("rec");
        File->Register(Record);
    }

    // Sets both bank markers and the restore request together, so nothing remains from an earlier
    // case. In these tests 0xAA marks the newest bank, 0xC3 the older one, and 0x55 stands for an
    // unmarked one.
    void Markers(uint8_t bank1, uint8_t bank2, uint8_t restore = NovMarkerClear)
    {
        WriteNovRamByte(NovBankMarker1, bank1);
        WriteNovRamByte(NovBankMarker2, bank2);
        WriteNovRamByte(NovRestoreRequest, restore);
    }

    uint8_t NovRam(uint32_t address)
    {
        uint8_t value = 0;
        ReadNovRamByte(address, &value);
        return value;
    }

    void UseLanguageFile()
    {
        Registry.RegLanguageFile = new TKroFileLanguage("none.lan", "QTX", "1000", DefaultLanguageTable);
        Registry.RegLanguageFile->Load();
    }

    static std::vector<std::string> Lines(const std::string& text)
    {
        std::vector<std::string> lines;
        std::istringstream in(text);
        // getline drops the newline, so a closing newline adds no empty last line, while blank
        // lines inside the text are kept as empty strings.
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
};

TEST_F(SettingsFileTest, CheckXmlFileWantsACompleteImage)
{
    std::filesystem::create_directories(Root.HostPath("Simulator/SimDrives/RAMDrive/folder.xml"));
    // A complete image has its declaration at the very first byte and its closing data tag at the
    // end. Either kind of line end will do and the last one may be absent, but a byte-order mark
    // in front or a cut inside the closing tag gives 1. A folder also gives 1, not the answer for
    // a missing file.
    struct Case {
        const char* Name;
        const char* Content; // null: no file
        uint32_t Answer;
    } cases[] = {
        { "missing.xml", nullptr, XmlFileMissing },
        { "folder.xml", nullptr, 1 },
        { "empty.xml", "", 1 },
        { "good.xml", "<?xml version=\"1.0\"?>\n<data>\n</data>\n", 0 },
        { "crlf.xml", "<?xml version=\"1.0\"?>\r\n<data>\r\n</data>\r\n", 0 },
        { "unterminated.xml", "<?xml version=\"1.0\"?>\n<data>\n</data>", 0 },
        { "declaration.xml", "<?xml", 1 },
        { "plain.xml", "<data>\n</data>\n", 1 },
        { "bom.xml", "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<data>\n</data>\n", 1 },
        { "truncated.xml", "<?xml version=\"1.0\"?>\n<data>\n<rec>\n<a>1</a>\n", 1 },
        { "cut.xml", "<?xml version=\"1.0\"?>\n<data>\n</da", 1 },
        { "garbage.xml", "\x01\x02\xFF\xFE garbage \x00\x00", 1 },
    };
    for (const Case& c : cases) {
        std::string path = std::string("SimDrives\\RAMDrive\\") + c.Name;
        if (c.Content)
            Root.WriteFile("Simulator/SimDrives/RAMDrive/" + std::string(c.Name), c.Content);
        EXPECT_EQ(File->CheckXmlFile(path.c_str()), c.Answer) << c.Name;
    }
}

TEST_F(SettingsFileTest, StoreBankFollowsTheMarkers)
{
    // The store spares the newest bank: 0xAA in marker 1 sends it to bank 2, even if marker 2 says
    // the same, and otherwise 0xAA in marker 2 sends it to bank 1. Without a newest mark, 0xC3 in
    // marker 1 gives bank 2 and the remaining pairs give bank 1. If neither bank is marked,
    // MarkerReplaced is 0xFFFF, as there is no earlier mark to replace.
    struct Case {
        uint8_t Marker1;
        uint8_t Marker2;
        TKroFlashStoreTarget Target;
    } cases[] = {
        { 0xAA, 0xC3, { SettingsBank2, 52, 51 } },
        { 0xAA, 0xAA, { SettingsBank2, 52, 51 } },
        { 0xC3, 0xAA, { SettingsBank1, 51, 52 } },
        { 0x55, 0xAA, { SettingsBank1, 51, 52 } },
        { 0xC3, 0x55, { SettingsBank2, 52, 51 } },
        { 0xC3, 0xC3, { SettingsBank2, 52, 51 } },
        { 0x55, 0x55, { SettingsBank1, 51, 0xFFFF } },
        { 0x00, 0x00, { SettingsBank1, 51, 0xFFFF } },
        { 0x55, 0xC3, { SettingsBank1, 51, 52 } },
    };
    for (const Case& c : cases) {
        TKroFlashStoreTarget target = TKroFileProgram::ChooseStoreBank(c.Marker1, c.Marker2);
        // The int casts make the stream print numbers; a uint8_t would come out as a character.
        EXPECT_EQ(target.Bank, c.Target.Bank) << std::hex << int(c.Marker1) << " " << int(c.Marker2);
        EXPECT_EQ(target.MarkerWritten, c.Target.MarkerWritten) << std::hex << int(c.Marker1);
        EXPECT_EQ(target.MarkerReplaced, c.Target.MarkerReplaced) << std::hex << int(c.Marker1);
    }
}

TEST_F(SettingsFileTest, LoadTakesTheBestCompleteSource)
{
    const std::string bad[] = { "", "garbage\n", "<?xml version=\"1.0\"?>\n<data>\n<rec>\n<a>9", "<data>\n</data>\n" };
    // Each source holds its own value, so A tells which file was read: 71 to 75 a bank, 16 the
    // backup, 5 the default file, 1 none. A whole bank file is not enough: with both markers at
    // 0x55 it is passed over, and the default file gives result 32 and A 5.
    struct Case {
        const char* Name;
        uint8_t Marker1;
        uint8_t Marker2;
        std::string Bank;   // "" none
        std::string Backup; // "" none
        bool DefaultFile;
        uint32_t Result;
        int32_t A;
    } cases[] = {
        { "newest bank 1", 0xAA, 0xC3, SettingsImage(71, 0), "", true, 0, 71 },
        { "older bank 1", 0xC3, 0x55, SettingsImage(72, 0), SettingsImage(16, 0), true, 0, 72 },
        { "unmarked bank is not read", 0x55, 0x55, SettingsImage(73, 0), "", true, 32, 5 },
        { "backup before default", 0x55, 0x55, "", SettingsImage(16, 0), true, 16, 16 },
        { "empty bank", 0xAA, 0x55, bad[0] + " ", SettingsImage(16, 0), true, 16, 16 },
        { "garbage bank", 0xAA, 0x55, bad[1], "", true, 32, 5 },
        { "truncated bank", 0xAA, 0xC3, bad[2], "", true, 32, 5 },
        { "bank without declaration", 0xAA, 0x55, bad[3], "", true, 32, 5 },
        { "marked bank missing", 0xAA, 0x55, "", "", true, 32, 5 },
        // The simulator maps no file for reading bank 2; its mark falls through.
        { "bank 2 unreadable", 0x55, 0xAA, SettingsImage(74, 0), "", true, 32, 5 },
        { "newest bank 2 unreadable, older bank 1", 0xC3, 0xAA, SettingsImage(75, 0), SettingsImage(16, 0), true, 0,
            75 },
        { "backup with byte-order mark", 0x55, 0x55, "", "\xEF\xBB\xBF" + SettingsImage(16, 0), true, 32, 5 },
        { "backup of garbage", 0x55, 0x55, "", bad[1], true, 32, 5 },
        { "no source", 0x55, 0x55, "", "", false, 64, 1 },
        { "only a broken backup", 0x55, 0x55, "", bad[2], false, 64, 1 },
    };
    for (const Case& c : cases) {
        std::filesystem::remove(Root.HostPath(BankFile));
        std::filesystem::remove(Root.HostPath(BackupFile));
        std::filesystem::remove(Root.HostPath(WorkingCopy));
        // An empty Bank means no file, so the case for an empty file carries a single space, which
        // is turned back into an empty text here.
        if (!c.Bank.empty())
            Root.WriteFile(BankFile, c.Bank == bad[0] + " " ? "" : c.Bank);
        if (!c.Backup.empty())
            Root.WriteFile(BackupFile, c.Backup);
        if (c.DefaultFile)
            Root.WriteFile(DefaultFile, SettingsImage(5, 6));
        else
            std::filesystem::remove(Root.HostPath(DefaultFile));
        Markers(c.Marker1, c.Marker2);
        // Starts each case with an unparsed file and a record at its defaults; a value left from
        // the last case could otherwise pass for a loaded one.
        NewFile();

        EXPECT_EQ(File->LoadSettings(), c.Result) << c.Name;
        EXPECT_EQ(File->GetLoadResult(), c.Result) << c.Name;
        File->ApplyOne(Record);
        EXPECT_EQ(Record->A, c.A) << c.Name;
        if (c.Result == 64) {
            EXPECT_NE(File->Status, 0u) << c.Name;
            EXPECT_EQ(File->Root(), nullptr) << c.Name << ": nothing is parsed";
        } else {
            EXPECT_EQ(File->CheckXmlFile(TKroFileProgram::WorkingCopyPath), 0u) << c.Name;
        }
        // A source other than the banks is stored into bank 1 at once; a bad
        // bank is never written over by a load from it.
        if (c.Result == 16 || c.Result == 32) {
            EXPECT_EQ(Root.ReadFile(BankFile), Root.ReadFile(WorkingCopy)) << c.Name;
        }
        if (c.Result == 0) {
            EXPECT_EQ(Root.ReadFile(BankFile), c.Bank) << c.Name;
        }
        EXPECT_FALSE(Root.Exists(WorkingCopy + ".tmp")) << c.Name;
    }
}

TEST_F(SettingsFileTest, DefaultFileThatIsAFolderGivesNoSettings)
{
    // SetUp wrote a file of this name, and the folder cannot be created while it stands.
    std::filesystem::remove(Root.HostPath(DefaultFile));
    std::filesystem::create_directories(Root.HostPath(DefaultFile));
    Markers(0x55, 0x55);
    EXPECT_EQ(File->LoadSettings(), 64u);
    EXPECT_FALSE(Root.Exists(BankFile));
}

TEST_F(SettingsFileTest, SourceThatPassesTheCheckButCannotBeCopiedGivesNoSettings)
{
    Root.WriteFile(WorkingCopy, SettingsImage(44, 0));
    // This backup and the default file from SetUp are both complete, so 64 instead of 16 or 32
    // shows that it is the copy that failed.
    Root.WriteFile(BackupFile, SettingsImage(16, 0));
    // The copy is made beside the working copy; a folder that is not empty
    // in its place makes every copy fail.
    Root.WriteFile(WorkingCopy + ".tmp/keep", "x");
    Markers(0x55, 0x55);
    EXPECT_EQ(File->LoadSettings(), 64u);
    EXPECT_NE(File->Status, 0u);
    EXPECT_EQ(File->Root(), nullptr) << "an old working copy is not taken for settings";
    EXPECT_EQ(Root.ReadFile(WorkingCopy), SettingsImage(44, 0));
    EXPECT_FALSE(Root.Exists(BankFile));
}

TEST_F(SettingsFileTest, RestoreRequestWithoutAReadableImageFallsBackAndStays)
{
    Root.WriteFile(BankFile, SettingsImage(71, 0));
    // Only the request is set and no image to restore is laid out, so the load goes on to the
    // marked bank 1 and answers 0.
    Markers(0xAA, 0x55, NovMarkerSet);
    EXPECT_EQ(File->LoadSettings(), 0u);
    File->ApplyOne(Record);
    EXPECT_EQ(Record->A, 71);
    EXPECT_EQ(NovRam(NovRestoreRequest), NovMarkerSet) << "the request is kept until an image was restored";
    EXPECT_EQ(NovRam(NovBankMarker1), 0xAA) << "the settings file writes no marker";
    EXPECT_EQ(NovRam(NovBankMarker2), 0x55);
}

TEST_F(SettingsFileTest, LoadWritesNoMarker)
{
    Markers(0x55, 0x55);
    // This load stores the default file into bank 1, yet both markers stay at 0x55: marking a bank
    // is not part of loading.
    EXPECT_EQ(File->LoadSettings(), 32u);
    EXPECT_EQ(NovRam(NovBankMarker1), 0x55);
    EXPECT_EQ(NovRam(NovBankMarker2), 0x55);
    EXPECT_EQ(NovRam(NovResumeMarker), 0);
}

TEST_F(SettingsFileTest, ApplyOneLoadsOnlyWhileAParseExists)
{
    // The records of this test live on the stack and are not registered; ApplyOne fills them from
    // the parse all the same.
    TestRecord before("rec");
    File->ApplyOne(&before);
    EXPECT_EQ(before.A, 1) << "no parse before the load";
    EXPECT_EQ(File->LoadSettings(), 32u);
    TestRecord early("rec");
    File->ApplyOne(&early);
    EXPECT_EQ(early.A, 5);
    EXPECT_EQ(early.B, 6);
    // Initialise ends the life of the parse, so a record that is wanted earlier must be applied
    // between LoadSettings and this call.
    File->Initialise();
    EXPECT_EQ(File->Root(), nullptr);
    TestRecord late("rec");
    File->ApplyOne(&late);
    EXPECT_EQ(late.A, 1) << "the parse is freed by the initialisation";
}

TEST_F(SettingsFileTest, InitialiseLoadsEveryRecordAndRewritesTheWorkingCopy)
{
    // The input has carriage returns, indents, a rec without b and an element_list that no record
    // claims. The rewritten file has plain newlines, no indents, both values for each record in
    // the order of registration, and no element_list.
    Root.WriteFile(DefaultFile,
        "<?xml version=\"1.0\"?>\r\n<data>\r\n  <rec>\r\n<a>8</a>\r\n</rec>\r\n<other>\r\n<a>3</a>\r\n</other>\r\n"
        "<element_list>\r\n</element_list>\r\n</data>\r\n");
    auto* other = new TestRecord("other");
    File->Register(other);
    Markers(0x55, 0x55);
    ASSERT_EQ(File->LoadSettings(), 32u);
    File->Initialise();
    EXPECT_EQ(File->Status, 0u);
    EXPECT_EQ(Record->A, 8);
    EXPECT_EQ(Record->B, 2) << "a missing tag keeps the default";
    EXPECT_EQ(other->A, 3);
    EXPECT_EQ(Root.ReadFile(WorkingCopy),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<data>\n<rec>\n<a>8</a>\n<b>2</b>\n</rec>\n"
        "<other>\n<a>3</a>\n<b>2</b>\n</other>\n</data>\n");
    EXPECT_TRUE(Root.Exists(ReportFile));
}

TEST_F(SettingsFileTest, ReportLinesInTheirOrder)
{
    UseLanguageFile();
    // Kind 0 brings the seven OUT channels and kind 1 the eight IN channels. The boards are set
    // present before the groups are built from them.
    SetBoardPresent(0, 1);
    SetBoardPresent(1, 1);
    CreateGroupOfGroupsAndBoardList();
    CreateChannelGroups();
    CollectChannelGroups();
    CreateCircuitBoards(Model7800);
    Registry.RegHwGroup1->FirstChannel()->SetUser("LS1", "Level");
    File->Register(new TestRecord("second", 7, 8));

    ASSERT_EQ(File->WriteReport(), 0u);
    const std::string separator(53, '=');
    // Date and time end after the colon because no clock is registered here. A record gives one
    // line for each of its two values, both under the record's name.
    std::vector<std::string> expected {
        separator, "Start of report", separator, "",
        " Date               : ",
        " Time               : ",
        " Controller         : QTX7800",
        " Serial number      : 750342",
        " Software           : 1.01.03V01",
        "",
        " rec                : 1", " rec                : 2",
        " second             : 7", " second             : 8",
        "", separator, "Hardware", separator,
        "",
    };
    // Pads the name to 18 columns: OUT1 has 4 characters and gets 14 spaces before the separator.
    auto info = [](std::string name, const char* user) {
        return " " + name + std::string(18 - name.size(), ' ') + " : " + user;
    };
    for (int i = 1; i <= 7; ++i)
        expected.push_back(info("OUT" + std::to_string(i), ""));
    expected.push_back("");
    for (int i = 1; i <= 8; ++i)
        expected.push_back(info("IN" + std::to_string(i), i == 1 ? "LS1" : ""));
    // Each group is followed by an empty line, even a group without channels. Three follow TM1:
    // its own and one for each of the two empty 0-20 mA groups, the last of them supplied by the
    // next insert.
    expected.insert(expected.end(), { "", " CM1                : ", "", " TM1                : ", "", "" });
    expected.insert(expected.end(), { "", separator, "End of report", separator });
    EXPECT_EQ(Lines(Root.ReadFile(ReportFile)), expected);
    EXPECT_EQ(separator.size(), 53u);
}

TEST_F(SettingsFileTest, ReportListsTheChannelGroupsInTheirOrder)
{
    UseLanguageFile();
    // Kinds 3 and 4 bring the 0-20 mA inputs and outputs; kind 0 is left out, so the relay group
    // stays empty.
    for (auto [kind, position] : { std::pair { 1, 1 }, { 3, 1 }, { 4, 1 } })
        SetBoardPresent(kind, position);
    CreateGroupOfGroupsAndBoardList();
    CreateChannelGroups();
    CollectChannelGroups();
    CreateCircuitBoards(Model7800);

    ASSERT_EQ(File->WriteReport(), 0u);
    std::vector<std::string> lines = Lines(Root.ReadFile(ReportFile));
    auto hardware = std::find(lines.begin(), lines.end(), "Hardware");
    ASSERT_NE(hardware, lines.end());
    std::vector<std::string> names;
    // Skips the heading and the separator under it, and ends at the next line that begins with an
    // equals sign; rfind with position 0 looks only at the start of the line.
    for (auto line = hardware + 2; line != lines.end() && line->rfind("=", 0) != 0; ++line) {
        // An empty line becomes a bar, which keeps the group borders in the comparison. Other
        // lines are reduced to the name: for IN1 the next blank is at index 4, so 3 characters are
        // taken from index 1.
        if (line->empty())
            names.push_back("|");
        else
            names.push_back(line->substr(1, line->find(' ', 1) - 1));
    }
    // Relays (none fitted), inputs, conductivity, temperature, 0-20 mA
    // inputs, 0-20 mA outputs; the back-light is not listed.
    EXPECT_EQ(names, (std::vector<std::string> { "|", "|", "IN1", "IN2", "IN3", "IN4", "IN5", "IN6", "IN7", "IN8", "|",
                         "CM1", "|", "TM1", "|", "IN-mA1", "IN-mA2", "IN-mA3", "|", "OUT-mA1",
                         "OUT-mA2", "OUT-mA3", "|" }));
}

TEST_F(SettingsFileTest, ReportDatesItselfWithTheClockTexts)
{
    UseLanguageFile();
    int32_t* rtc = HostClockRegisters();
    // Year, month, day, hour, minute, second. The report shows them as 09-03-2026 and 14:07, with
    // leading zeros and without the seconds.
    const int32_t now[] = { 2026, 3, 9, 14, 7, 30 };
    std::copy(std::begin(now), std::end(now), rtc);
    uint8_t* ram = GetBatteryRam();
    DClock clock(ram + StoredClockHourOffset, ram + StoredClockMinuteOffset, ram + StoredClockYearOffset,
        ram + StoredClockMonthOffset, ram + StoredClockDayOffset);
    Registry.RegClock = &clock;

    ASSERT_EQ(File->WriteReport(), 0u);
    // The clock is a local object, so the Registry must let go of its address before the test
    // ends.
    Registry.RegClock = nullptr;
    std::vector<std::string> lines = Lines(Root.ReadFile(ReportFile));
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[4], " Date               : 09-03-2026");
    EXPECT_EQ(lines[5], " Time               : 14:07");
}

TEST_F(SettingsFileTest, SaveWritesTheRecordsAndReportsItsOwnResult)
{
    Record->A = 31;
    ASSERT_EQ(File->SaveXml(), 0u);
    EXPECT_EQ(Root.ReadFile(WorkingCopy), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<data>\n<rec>\n<a>31</a>\n"
                                          "<b>2</b>\n</rec>\n</data>\n");

    // An unwritable RAM drive: the save fails and the last working copy
    // stays whole; the next good save answers 0 again.
    std::filesystem::create_directories(Root.HostPath(WorkingCopy + ".tmp"));
    Record->A = 32;
    EXPECT_EQ(File->SaveXml(), 1u);
    EXPECT_EQ(File->Status, 1u);
    // The failed save of 32 leaves the image of the save before it, with 31 and 2.
    EXPECT_EQ(Root.ReadFile(WorkingCopy), SettingsImage(31, 2));
    EXPECT_EQ(File->WriteReport(), 0u) << "the report does not inherit the failure";
    std::filesystem::remove(Root.HostPath(WorkingCopy + ".tmp"));
    EXPECT_EQ(File->SaveXml(), 0u);
    EXPECT_EQ(File->Status, 0u);
}

TEST_F(SettingsFileTest, BackupStoresOnlyASuccessfulSave)
{
    Root.WriteFile(BankFile, SettingsImage(71, 0));
    Markers(0xAA, 0x55);
    ASSERT_EQ(File->LoadSettings(), 0u);
    File->ApplyOne(Record);
    Record->A = 81;
    EXPECT_EQ(File->Backup(), 0u);
    // Backup saves the record to the working copy, stores that copy into the bank byte for byte
    // and also writes the report.
    EXPECT_EQ(Root.ReadFile(BankFile), Root.ReadFile(WorkingCopy));
    EXPECT_NE(Root.ReadFile(BankFile).find("<a>81</a>"), std::string::npos);
    EXPECT_TRUE(Root.Exists(ReportFile));

    std::filesystem::create_directories(Root.HostPath(WorkingCopy + ".tmp"));
    Record->A = 82;
    EXPECT_EQ(File->Backup(), 1u);
    EXPECT_NE(Root.ReadFile(BankFile).find("<a>81</a>"), std::string::npos) << "a failed save is not stored";

    std::filesystem::remove(Root.HostPath(WorkingCopy + ".tmp"));
    EXPECT_EQ(File->Backup(), 0u) << "each save reports its own result";
    EXPECT_NE(Root.ReadFile(BankFile).find("<a>82</a>"), std::string::npos);
}

TEST_F(SettingsFileTest, BackupSaysSoWhenTheFlashStoreFails)
{
    Root.WriteFile(BankFile, SettingsImage(71, 0));
    Markers(0xAA, 0x55);
    ASSERT_EQ(File->LoadSettings(), 0u);
    Record->A = 83;
    // The bank is replaced through a file beside it; a folder that is not
    // empty in its place makes the store fail.
    Root.WriteFile(BankFile + ".tmp/keep", "x");
    // Result 1 covers the whole chain: the working copy and the report are written, and only the
    // store failed.
    EXPECT_EQ(File->Backup(), 1u);
    EXPECT_EQ(Root.ReadFile(BankFile), SettingsImage(71, 0));
    EXPECT_NE(Root.ReadFile(WorkingCopy).find("<a>83</a>"), std::string::npos) << "the working copy is saved";
    EXPECT_TRUE(Root.Exists(ReportFile));
}

TEST_F(SettingsFileTest, StoreRefusesAnIncompleteWorkingCopy)
{
    Root.WriteFile(BankFile, SettingsImage(71, 0));
    // The closing tags are absent, so StoreToFlash has to refuse the copy before it touches the
    // bank. Its failure value is -1, where SaveXml and Backup answer 1.
    Root.WriteFile(WorkingCopy, "<?xml version=\"1.0\"?>\n<data>\n<rec>\n");
    Markers(0xAA, 0x55);
    EXPECT_EQ(File->StoreToFlash(), -1);
    EXPECT_EQ(Root.ReadFile(BankFile), SettingsImage(71, 0));
}

} // namespace
