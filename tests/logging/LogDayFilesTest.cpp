#include "LogDeviceFixture.h"
#include "support/XmlCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

const std::string XmlDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// A complete XML day file: the header, only records of the day, the footer.
void ExpectCompleteXml(const std::string& text, const std::string& date, int records)
{
    const std::vector<std::string> lines = SplitLines(text);
    ASSERT_GE(lines.size(), 3u) << text;
    EXPECT_EQ(lines[0], XmlDeclaration) << text;
    EXPECT_EQ(lines[1], "<data>") << text;
    EXPECT_EQ(lines.back(), "</data>") << text;
    EXPECT_EQ(CountLines(lines, "<data>"), 1) << text;
    EXPECT_EQ(CountLines(lines, "</data>"), 1) << text;
    EXPECT_EQ(CountLines(lines, "  <object Date=\"" + date + "\""), records) << text;
    EXPECT_EQ(lines.size(), size_t(records) + 3) << text;
}

// An XML day file that logging goes on in: the header and the records, no
// footer yet.
void ExpectOpenXml(const std::string& text, const std::string& date, int records)
{
    const std::vector<std::string> lines = SplitLines(text);
    ASSERT_GE(lines.size(), 2u) << text;
    EXPECT_EQ(lines[0], XmlDeclaration) << text;
    EXPECT_EQ(CountLines(lines, "<data>"), 1) << text;
    EXPECT_EQ(CountLines(lines, "</data>"), 0) << text;
    EXPECT_EQ(CountLines(lines, "  <object Date=\"" + date + "\""), records) << text;
    EXPECT_EQ(lines.size(), size_t(records) + 2) << text;
}

} // namespace

class LogDayFilesTest : public LogDeviceTest {
protected:
    void SetUp() override
    {
        LogDeviceTest::SetUp();
        NextLogSettings.AlarmFormat = LogFormatXmlIndex;
        NextLogSettings.ComponentFormat = LogFormatXmlIndex;
    }
    // The alarm comes and goes: two records.
    void AlarmEdges()
    {
        StatusAlarm(true);
        StatusAlarm(false);
    }
};

// A day of records, then the first records of the next day: the file of the
// first day is complete (header, records, footer) in every format, the next
// day's file begins with its header. (Ten ticks are one second.)
TEST_F(LogDayFilesTest, ADayChangeLeavesACompleteFilePerDay)
{
    SetClock(2026, 12, 16, 23, 58, 30);
    Start();
    AlarmEdges();
    Ticks(900); // 00:00:03, a component record at 23:59:30
    AlarmEdges();
    Ticks(300); // a component record at 00:00:30

    const std::string alarms16 = LogFile("alarm/AL261216.XML");
    ExpectCompleteXml(alarms16, "16-12-2026", 3); // start-up and two edges
    ExpectOpenXml(LogFile("alarm/AL261217.XML"), "17-12-2026", 2);
    ExpectCompleteXml(LogFile("data/VL261216.XML"), "16-12-2026", 1);
    ExpectOpenXml(LogFile("data/VL261217.XML"), "17-12-2026", 1);

    const std::vector<std::string> process16 = SplitLines(LogFile("process/PL261216.TXT"));
    EXPECT_EQ(CountLines(process16, "Power failure : "), 1);
    EXPECT_EQ(CountLines(process16, "16-12-2026  "), int(process16.size()) - 3);
    const std::vector<std::string> process17 = SplitLines(LogFile("process/PL261217.TXT"));
    EXPECT_FALSE(process17.empty()); // production began again after the alarm
    EXPECT_EQ(CountLines(process17, "17-12-2026  "), int(process17.size()));

    // Stopping closes today's files; yesterday's stay as they are.
    Medium()->Activate(false);
    ExpectCompleteXml(LogFile("alarm/AL261217.XML"), "17-12-2026", 2);
    ExpectCompleteXml(LogFile("data/VL261217.XML"), "17-12-2026", 1);
    EXPECT_EQ(LogFile("alarm/AL261216.XML"), alarms16);
}

// The CSV formats have no footer; the component CSV file of a new day begins
// with its column header.
TEST_F(LogDayFilesTest, CsvDayFilesBeginAgainAtADayChange)
{
    NextLogSettings.AlarmFormat = LogFormatCsv;
    NextLogSettings.ComponentFormat = LogFormatCsv;
    SetClock(2026, 12, 16, 23, 58, 30);
    Start();
    Ticks(1300); // component records at 23:59:30 and 00:00:30
    AlarmEdges();

    // The start-up record carries the time the device went off.
    EXPECT_EQ(LogFile("alarm/AL261216.CSV"),
        "02-11-2009,12:00,On  ,Power failure\n16-12-2026,23:58,Off ,Power failure\n");
    const std::vector<std::string> alarms17 = SplitLines(LogFile("alarm/AL261217.CSV"));
    ASSERT_EQ(alarms17.size(), 2u);
    EXPECT_EQ(alarms17[0].substr(0, 23), "17-12-2026,00:00,On  ,S");
    const std::string header = "dd-mm-yyyy,hh:mm,IV,PU,FV,RO,FL1";
    EXPECT_EQ(LogFile("data/VL261216.CSV"), header + "\n16-12-2026,23:59,1,1,0,Production,0.0\n");
    EXPECT_EQ(LogFile("data/VL261217.CSV"), header + "\n17-12-2026,00:00,1,1,0,Production,0.0\n");
}

// A restart on the same day goes on in the same files: no record is lost,
// no footer stands between the records of the two runs.
TEST_F(LogDayFilesTest, ARestartOnTheSameDayGoesOnInTheSameFiles)
{
    SetClock(2026, 12, 16, 10, 0, 0);
    Start();
    AlarmEdges();
    Ticks(600);
    ReleaseDevice();
    SetClock(2026, 12, 16, 11, 0, 0);
    Restart();
    AlarmEdges();
    Ticks(600);

    ExpectOpenXml(LogFile("alarm/AL261216.XML"), "16-12-2026", 6); // per run: start-up and two edges
    ExpectOpenXml(LogFile("data/VL261216.XML"), "16-12-2026", 2);
    const std::vector<std::string> process = SplitLines(LogFile("process/PL261216.TXT"));
    EXPECT_EQ(CountLines(process, "Power failure : 16-12-2026 10:01 - 16-12-2026 11:00"), 1);
    EXPECT_EQ(CountLines(process, "Power failure : "), 2);

    Medium()->Activate(false);
    ExpectCompleteXml(LogFile("alarm/AL261216.XML"), "16-12-2026", 6);
    ExpectCompleteXml(LogFile("data/VL261216.XML"), "16-12-2026", 2);
}

// The device went off while logging and starts on a later day: the file of
// the day it went off is completed from the working copy, then a new file
// begins.
TEST_F(LogDayFilesTest, ARestartOnALaterDayCompletesTheOldDaysFile)
{
    SetClock(2026, 12, 16, 10, 0, 0);
    Start();
    AlarmEdges();
    Ticks(600);
    ReleaseDevice();
    SetClock(2026, 12, 18, 9, 0, 0);
    Restart();
    AlarmEdges();

    ExpectCompleteXml(LogFile("alarm/AL261216.XML"), "16-12-2026", 3);
    ExpectCompleteXml(LogFile("data/VL261216.XML"), "16-12-2026", 1);
    ExpectOpenXml(LogFile("alarm/AL261218.XML"), "18-12-2026", 3);
    EXPECT_FALSE(LogFileExists("alarm/AL261217.XML"));
}

// Setting the clock back to a day that has a file keeps that file's records:
// logging goes on in it, and the file of the later day is completed.
TEST_F(LogDayFilesTest, SettingTheClockBackKeepsTheRecordsOfThatDay)
{
    SetClock(2026, 12, 16, 10, 0, 0);
    Start();
    AlarmEdges();
    SetClock(2026, 12, 17, 10, 0, 0);
    AlarmEdges();
    SetClock(2026, 12, 16, 12, 0, 0);
    AlarmEdges();

    ExpectCompleteXml(LogFile("alarm/AL261217.XML"), "17-12-2026", 2);
    ExpectOpenXml(LogFile("alarm/AL261216.XML"), "16-12-2026", 5);
    Medium()->Activate(false);
    ExpectCompleteXml(LogFile("alarm/AL261216.XML"), "16-12-2026", 5);
}

// Logging stopped and started again on the same day: the stop closes the
// day file; when logging runs again the footer is taken away, so that the
// new records follow the old ones; the next stop closes it again. The file
// is well-formed after each step (while logging, once its footer is added).
TEST_F(LogDayFilesTest, StoppingAndStartingOnTheSameDayKeepsOneFooterAtTheEnd)
{
    Start();
    StatusAlarm(true);
    Medium()->Activate(false);
    const std::string stopped = LogFile("alarm/AL261216.XML");
    ExpectCompleteXml(stopped, "16-12-2026", 2); // the power failure went, the alarm came
    EXPECT_EQ(XmlCheck::Problem(stopped), "") << stopped;
    StatusAlarm(false); // not logging: not written
    Medium()->Activate(true);
    const std::string reopened = LogFile("alarm/AL261216.XML");
    ExpectOpenXml(reopened, "16-12-2026", 2);
    EXPECT_EQ(XmlCheck::Problem(reopened + "</data>\n"), "") << reopened;
    StatusAlarm(true);
    const std::string running = LogFile("alarm/AL261216.XML");
    EXPECT_GT(running.size(), reopened.size());
    EXPECT_EQ(running.substr(0, reopened.size()), reopened);
    EXPECT_EQ(XmlCheck::Problem(running + "</data>\n"), "") << running;
    Medium()->Activate(false);
    const std::string closed = LogFile("alarm/AL261216.XML");
    EXPECT_EQ(XmlCheck::Problem(closed), "") << closed;
    EXPECT_EQ(closed, running + "</data>\n");
}

// A card whose log folders lack their "temp" folders keeps no working copy,
// so no record is written: the card's status shows the failure, the alarm
// records wait for their retry, and no day file is left open, over a day
// change and a restart. Once the folders are there, the waiting records are
// written and the files close complete.
TEST_F(LogDayFilesTest, ACardWithoutWorkingCopyFoldersShowsTheFailure)
{
    for (const char* folder : { "alarm/temp", "data/temp", "process/temp" })
        std::filesystem::remove_all(Root.HostPath(std::string(LogFolder) + folder));
    SetClock(2026, 12, 16, 23, 58, 0);
    Start();
    StatusAlarm(true);
    EXPECT_EQ(Medium()->Card.Status, StreamWriteFailed);
    EXPECT_TRUE(Medium()->AlarmLog->DialogFlags & AlarmLogRetry);
    Ticks(1300); // over midnight
    ReleaseDevice();
    Restart();
    StatusAlarm(false);
    EXPECT_EQ(Medium()->Card.Status, StreamWriteFailed);
    for (const char* file : { "alarm/AL261216.XML", "alarm/AL261217.XML", "data/VL261216.XML", "data/VL261217.XML",
             "process/PL261216.TXT", "process/PL261217.TXT" })
        EXPECT_FALSE(LogFileExists(file)) << file;

    for (const char* folder : { "alarm/temp", "data/temp", "process/temp" })
        std::filesystem::create_directories(Root.HostPath(std::string(LogFolder) + folder));
    StatusAlarm(true);
    Ticks(50); // the retry of the record that failed
    EXPECT_EQ(Medium()->Card.Status, StreamOk);
    Medium()->Activate(false);
    const std::string alarms = LogFile("alarm/AL261217.XML");
    EXPECT_EQ(XmlCheck::Problem(alarms), "") << alarms;
    ExpectCompleteXml(alarms, "17-12-2026", 2);
}

// A day file that does not take lines (a folder in its place) while the
// working copy does: the header and every record go into the working copy
// once, the card's status shows the failure meanwhile, and once the day file
// can be written it is made again from the working copy. (The other logs are
// off: a line they write would be a write that succeeds.)
TEST_F(LogDayFilesTest, ADayFileThatRefusesLinesIsMadeAgainFromTheWorkingCopy)
{
    NextLogSettings.ComponentProp = LogReady;
    NextLogSettings.ProcessProp = LogReady;
    const std::string day = Root.HostPath(std::string(LogFolder) + "alarm/AL261216.XML");
    std::filesystem::create_directories(day + "/in-its-place");
    Start();
    for (int i = 0; i < 3; ++i) {
        AlarmEdges();
        Ticks(60); // time for the retries of records that failed
        EXPECT_EQ(Medium()->Card.Status, StreamWriteFailed);
    }
    ExpectOpenXml(LogFile("alarm/temp/XML.tmp"), "16-12-2026", 7); // the power failure went, three alarms

    std::filesystem::remove_all(day);
    AlarmEdges();
    EXPECT_EQ(Medium()->Card.Status, StreamOk);
    const std::string copy = LogFile("alarm/temp/XML.tmp");
    ExpectOpenXml(copy, "16-12-2026", 9);
    EXPECT_EQ(LogFile("alarm/AL261216.XML"), copy);
    Medium()->Activate(false);
    EXPECT_EQ(LogFile("alarm/AL261216.XML"), copy + "</data>\n");
}

// A day file still refused when its day ends: its working copy, the only copy
// of its records, stays, and the new day's log is not ready (as without a
// card) until that file can be made; then each day's file holds its own
// records.
TEST_F(LogDayFilesTest, ADayFileStillRefusedAtTheDayChangeKeepsItsRecords)
{
    NextLogSettings.ComponentProp = LogReady;
    NextLogSettings.ProcessProp = LogReady;
    const std::string day = Root.HostPath(std::string(LogFolder) + "alarm/AL261216.XML");
    std::filesystem::create_directories(day + "/in-its-place");
    SetClock(2026, 12, 16, 23, 58, 30);
    Start();
    AlarmEdges();
    Ticks(900); // 00:00:03
    AlarmEdges();
    EXPECT_EQ(Medium()->Card.Status, StreamWriteFailed);
    ExpectOpenXml(LogFile("alarm/temp/XML.tmp"), "16-12-2026", 3); // the power failure went, one alarm
    EXPECT_FALSE(LogFileExists("alarm/AL261217.XML"));

    std::filesystem::remove_all(day);
    AlarmEdges();
    EXPECT_EQ(Medium()->Card.Status, StreamOk);
    ExpectCompleteXml(LogFile("alarm/AL261216.XML"), "16-12-2026", 3);
    ExpectOpenXml(LogFile("alarm/AL261217.XML"), "17-12-2026", 2);
}

// Without a working copy, today's XML file is taken up again: its footer is
// left out of the rebuilt working copy and of the day file.
TEST_F(LogDayFilesTest, TodaysFileWithoutAWorkingCopyIsTakenUpAgain)
{
    const std::string old = XmlDeclaration + "\n<data>\n  <object Date=\"16-12-2026\" Time=\"07:00\" Alarm=\"On\" "
                                             "Message=\"Status \" />\n</data>\n";
    Root.WriteFile(std::string(LogFolder) + "alarm/AL261216.XML", old);
    Start();
    ExpectOpenXml(LogFile("alarm/AL261216.XML"), "16-12-2026", 1);
    EXPECT_EQ(LogFile("alarm/temp/XML.tmp"), LogFile("alarm/AL261216.XML"));
    StatusAlarm(true);
    Medium()->Activate(false);
    const std::string text = LogFile("alarm/AL261216.XML");
    ExpectCompleteXml(text, "16-12-2026", 3); // and the power failure went
    const size_t kept = old.size() - std::string("</data>\n").size();
    EXPECT_EQ(text.substr(0, kept), old.substr(0, kept));
}

// Changing the format closes the old format's file with its footer and
// begins the new format's day file.
TEST_F(LogDayFilesTest, ChangingTheFormatClosesTheOldFormatsFile)
{
    Start();
    StatusAlarm(true);
    TKroAlarmLog* log = Medium()->AlarmLog;
    log->Format = LogFormatCsv;
    log->GetLog()->SetMode(log->Prop, log->Format);
    ExpectCompleteXml(LogFile("alarm/AL261216.XML"), "16-12-2026", 2);
    StatusAlarm(false);
    // The start-up record went to the first format, CSV.
    const std::vector<std::string> csv = SplitLines(LogFile("alarm/AL261216.CSV"));
    ASSERT_EQ(csv.size(), 2u);
    EXPECT_EQ(csv[0], "02-11-2009,12:00,On  ,Power failure");
    EXPECT_EQ(csv[1].substr(0, 26), "16-12-2026,08:00,Off ,Stat");
}

// Day files are named by the device's clock, whatever the host's date is,
// and only the letters and digits of the serial number enter the path.
TEST_F(LogDayFilesTest, PathsTakeOnlyLettersAndDigitsOfTheIdentity)
{
    Host.PresetHardware(Model7800);
    WriteNovRamBlock(NovRamSerialNumber, reinterpret_cast<const uint8_t*>("..\\x/1"), NovRamSerialLength);
    TKroFormatAlarmCSV csv;
    TKroFormatComponentXML xml;
    char path[TKroLogFormat::PathSize];
    csv.BuildDayPath(path, sizeof path, 2031, 2, 3);
    EXPECT_STREQ(path, "\\QTX7800\\log\\x1\\alarm\\AL310203.CSV");
    xml.BuildTempPath(path, sizeof path);
    EXPECT_STREQ(path, "\\QTX7800\\log\\x1\\data\\temp\\XML.tmp");
}
