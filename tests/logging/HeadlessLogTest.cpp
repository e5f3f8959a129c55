#include "LogDeviceFixture.h"
#include "simulator/HeadlessRun.h"
#include "support/XmlCheck.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

// The memory card (element 8, activated) with its alarm log and component
// log in XML, the component log writing every minute, and its process log.
const std::string Card = "<element>\n<ttl>SD</ttl>\n<eid>72</eid>\n<rf>8</rf>\n<prop>1</prop>\n<sublist>\n"
                         "<sub>\n<prop>3</prop>\n<format>1</format>\n</sub>\n"
                         "<sub>\n<prop>3</prop>\n<format>1</format>\n<time>1</time>\n</sub>\n"
                         "<sub>\n<prop>3</prop>\n<format>3</format>\n</sub>\n"
                         "</sublist>\n</element>\n";

// The same card with its alarm and component logs in CSV.
const std::string CsvCard = "<element>\n<ttl>SD</ttl>\n<eid>72</eid>\n<rf>8</rf>\n<prop>1</prop>\n<sublist>\n"
                            "<sub>\n<prop>3</prop>\n<format>0</format>\n</sub>\n"
                            "<sub>\n<prop>3</prop>\n<format>0</format>\n<time>1</time>\n</sub>\n"
                            "<sub>\n<prop>3</prop>\n<format>3</format>\n</sub>\n"
                            "</sublist>\n</element>\n";

const std::string AlarmEdges = "input 3 open\ntick 12\ninput 3 closed\ntick 12\n";

const std::string XmlHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<data>\n";

// The records of an XML day file, checking that it is one complete file
// (closed) or one file that logging goes on in.
std::vector<std::string> XmlRecords(const std::string& text, bool closed)
{
    EXPECT_EQ(text.substr(0, XmlHead.size()), XmlHead) << text;
    std::vector<std::string> records;
    for (const std::string& line : SplitLines(text.substr(std::min(text.size(), XmlHead.size())))) {
        if (line != "</data>")
            records.push_back(line);
    }
    EXPECT_EQ(CountLines(SplitLines(text), "</data>"), closed ? 1 : 0) << text;
    EXPECT_EQ(text.size() >= 8 && text.substr(text.size() - 8) == "</data>\n", closed) << text;
    return records;
}

} // namespace

// The memory card through the headless host: every run of ro-headless is a
// start of the device. Ten ticks are one second.
class HeadlessLogTest : public ::testing::Test {
protected:
    static constexpr const char* Folder = "Simulator/SimDrives/SD_Card/QTX7800/log/750342/";

    // The data root is new: the simulator made the card with its log folders.
    HeadlessLogTest() { Root.WriteFile("FlashDrive/c_qtx7x2x.dft", LogPlantSettings(Card)); }

    void Run(const std::string& script) { RunOn(Root, script); }
    static void RunOn(const TestDataRoot& root, const std::string& script)
    {
        const HeadlessResult result = RunHeadless(root.Path(), script);
        ASSERT_EQ(result.ExitCode, 0) << result.Output;
    }
    std::string File(const std::string& name) { return Root.ReadFile(std::string(Folder) + name); }
    bool Exists(const std::string& name) { return Root.Exists(std::string(Folder) + name); }
    // The names of the day files of a log folder ("alarm").
    std::set<std::string> DayFiles(const TestDataRoot& root, const std::string& log)
    {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(root.HostPath(std::string(Folder) + log))) {
            const std::string name = entry.path().filename().string();
            if (entry.is_regular_file() && name[0] != '.')
                names.insert(name);
        }
        return names;
    }

    TestDataRoot Root;
};

// A day of records, a day change while running, a restart on the same day
// and a restart two days later: every day's file is complete and holds every
// record of its day; nothing is lost over the restarts.
TEST_F(HeadlessLogTest, DayFilesStayCompleteOverDayChangesAndRestarts)
{
    Run("clock 2026-12-16 23:58:30\nstart\ntick 20\n" + AlarmEdges + "tick 900\n" + AlarmEdges + "tick 300\n");
    const std::string alarms16 = File("alarm/AL261216.XML");
    const std::vector<std::string> records16 = XmlRecords(alarms16, true);
    ASSERT_EQ(records16.size(), 3u); // the power failure went, the alarm came and went
    EXPECT_EQ(records16[1], "  <object Date=\"16-12-2026\" Time=\"23:58\" Alarm=\"On\" "
                            "Message=\"Status ,Installation: Production\" />");
    EXPECT_EQ(XmlRecords(File("alarm/AL261217.XML"), false).size(), 2u);
    EXPECT_EQ(XmlRecords(File("data/VL261216.XML"), true).size(), 1u);
    EXPECT_EQ(XmlRecords(File("data/VL261217.XML"), false).size(), 1u);
    // The start-up record goes through the first format.
    EXPECT_EQ(File("alarm/AL261216.CSV"), "02-11-2009,12:00,On  ,Power failure\n");

    Run("clock 2026-12-17 09:00:00\nstart\ntick 20\n" + AlarmEdges + "tick 620\n");
    std::vector<std::string> records17 = XmlRecords(File("alarm/AL261217.XML"), false);
    ASSERT_EQ(records17.size(), 5u);
    EXPECT_EQ(records17[2].substr(0, 52), "  <object Date=\"17-12-2026\" Time=\"09:00\" Alarm=\"Off\"");
    EXPECT_EQ(XmlRecords(File("data/VL261217.XML"), false).size(), 2u);
    const std::vector<std::string> process17 = SplitLines(File("process/PL261217.TXT"));
    EXPECT_EQ(CountLines(process17, "Power failure : 02-11-2009 12:00 - 17-12-2026 09:00"), 1);
    EXPECT_EQ(CountLines(process17, "17-12-2026  00:00"), CountLines(process17, "17-12-2026  00:0"));
    EXPECT_GT(CountLines(process17, "17-12-2026  00:00"), 0);
    EXPECT_GT(CountLines(process17, "17-12-2026  09:00"), 0);

    Run("clock 2026-12-19 10:00:00\nstart\ntick 20\n");
    EXPECT_EQ(File("alarm/AL261216.XML"), alarms16);
    records17 = XmlRecords(File("alarm/AL261217.XML"), true);
    EXPECT_EQ(records17.size(), 5u);
    EXPECT_EQ(XmlRecords(File("data/VL261217.XML"), true).size(), 2u);
    EXPECT_FALSE(Exists("alarm/AL261218.XML"));
    EXPECT_EQ(XmlRecords(File("alarm/AL261219.XML"), false).size(), 1u);
}

// A run with the card pulled writes nothing on it; its records are not
// written later either.
TEST_F(HeadlessLogTest, ARunWithTheCardOutWritesNothing)
{
    Run("clock 2026-12-16 10:00:00\nstart\ntick 20\n");
    const std::string before = File("alarm/AL261216.XML");
    const std::string card = Root.HostPath("Simulator/SimDrives/SD_Card");
    std::filesystem::rename(card, card + ".out");
    Run("clock 2026-12-16 11:00:00\nstart\ntick 20\n" + AlarmEdges + "tick 700\n");
    EXPECT_FALSE(std::filesystem::exists(card));
    std::filesystem::rename(card + ".out", card);
    EXPECT_EQ(File("alarm/AL261216.XML"), before);
    Run("clock 2026-12-16 12:00:00\nstart\ntick 20\n");
    const std::vector<std::string> records = XmlRecords(File("alarm/AL261216.XML"), false);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].substr(0, 40), "  <object Date=\"16-12-2026\" Time=\"12:00\"");
}

// The CSV day files at a day change while running: each day's files hold
// the records of that day; the component file begins again with its header.
TEST_F(HeadlessLogTest, CsvDayFilesBeginAgainAtADayChange)
{
    Root.WriteFile("FlashDrive/c_qtx7x2x.dft", LogPlantSettings(CsvCard));
    Run("clock 2026-12-16 23:58:30\nstart\ntick 20\n" + AlarmEdges + "tick 900\n" + AlarmEdges + "tick 300\n");
    EXPECT_EQ(File("alarm/AL261216.CSV"),
        "02-11-2009,12:00,On  ,Power failure\n"
        "16-12-2026,23:58,Off ,Power failure\n"
        "16-12-2026,23:58,On  ,Status ,Installation: Production\n"
        "16-12-2026,23:58,Off ,Status ,Installation: Alarm\n");
    EXPECT_EQ(File("alarm/AL261217.CSV"),
        "17-12-2026,00:00,On  ,Status ,Installation: Production\n"
        "17-12-2026,00:00,Off ,Status ,Installation: Alarm\n");
    const std::string header = "dd-mm-yyyy,hh:mm,IV,PU,FV,RO,FL1\n";
    EXPECT_EQ(File("data/VL261216.CSV"), header + "16-12-2026,23:59,1,1,0,Production,0.0\n");
    EXPECT_EQ(File("data/VL261217.CSV"), header + "17-12-2026,00:00,1,1,0,Production,0.0\n");
}

// The clock set back to a day that has files, while running and at a
// restart: the records go on after the ones the file holds, and the later
// day's file keeps its own.
TEST_F(HeadlessLogTest, TheClockSetBackKeepsTheRecordsOfThatDay)
{
    Root.WriteFile("FlashDrive/c_qtx7x2x.dft", LogPlantSettings(CsvCard));
    Run("clock 2026-12-16 10:00:00\nstart\ntick 20\n" + AlarmEdges);
    const std::string sixteenth = File("alarm/AL261216.CSV");
    ASSERT_EQ(SplitLines(sixteenth).size(), 4u);
    Run("clock 2026-12-17 10:00:00\nstart\ntick 20\n" + AlarmEdges + "clock 2026-12-16 12:00:00\n" + AlarmEdges);
    Run("clock 2026-12-16 13:00:00\nstart\ntick 20\n" + AlarmEdges);
    EXPECT_EQ(File("alarm/AL261216.CSV"),
        sixteenth
            + "16-12-2026,12:00,On  ,Status ,Installation: Production\n"
              "16-12-2026,12:00,Off ,Status ,Installation: Alarm\n"
              "02-11-2009,12:00,On  ,Power failure\n"
              "16-12-2026,13:00,Off ,Power failure\n"
              "16-12-2026,13:00,On  ,Status ,Installation: Production\n"
              "16-12-2026,13:00,Off ,Status ,Installation: Alarm\n");
    EXPECT_EQ(File("alarm/AL261217.CSV"),
        "02-11-2009,12:00,On  ,Power failure\n"
        "17-12-2026,10:00,Off ,Power failure\n"
        "17-12-2026,10:00,On  ,Status ,Installation: Production\n"
        "17-12-2026,10:00,Off ,Status ,Installation: Alarm\n");
}

// The card activated in its menu on a new data root, run over a day change
// and a restart: every closed XML day file is well-formed and ends with its
// footer; the CSV file of the start-up record and the TXT files hold their
// records.
TEST_F(HeadlessLogTest, TheCardActivatedInItsMenuLogsOnANewDataRoot)
{
    const std::string inactive = Card.substr(0, Card.find("<prop>1</prop>")) + "<prop>0</prop>"
        + Card.substr(Card.find("<prop>1</prop>") + 14);
    Root.WriteFile("FlashDrive/c_qtx7x2x.dft", LogPlantSettings(inactive));
    // Menu, Media, the card, Properties, "Activate", Close; the menus of the
    // card, of the media and the main menu closed (the settings are saved).
    const std::string activate = "tap 70 459\ntap 101 310\ntap 301 70\ntap 301 70\ntap 461 77\ntap 600 432\n"
                                 "tap 301 432\ntap 301 432\ntap 101 432\ntick 60\n";
    Run("clock 2026-12-16 23:58:00\nstart\ntick 20\n" + activate + AlarmEdges + "tick 1200\n" + AlarmEdges);
    Run("clock 2026-12-17 09:00:00\nstart\ntick 20\n" + AlarmEdges + "tick 620\n");
    Run("clock 2026-12-18 10:00:00\nstart\ntick 20\n");

    for (const char* name : { "alarm/AL261216.XML", "alarm/AL261217.XML", "data/VL261216.XML", "data/VL261217.XML" }) {
        const std::string text = File(name);
        EXPECT_EQ(XmlCheck::Problem(text), "") << name << "\n" << text;
        EXPECT_GE(XmlRecords(text, true).size(), 1u) << name;
    }
    EXPECT_EQ(XmlRecords(File("alarm/AL261216.XML"), true).size(), 2u); // the alarm came and went
    EXPECT_EQ(XmlRecords(File("alarm/AL261217.XML"), true).size(), 5u); // two edges, a start, two edges
    // The start-up records of the later runs go through the first format.
    EXPECT_EQ(SplitLines(File("alarm/AL261217.CSV")), std::vector<std::string> { "02-11-2009,12:00,On  ,Power failure" });
    EXPECT_GT(CountLines(SplitLines(File("process/PL261216.TXT")), "16-12-2026  23:5"), 0);
    EXPECT_GT(CountLines(SplitLines(File("process/PL261217.TXT")), "17-12-2026  0"), 0);
}

// A data root copied with its files' times changed and started again: the
// working copies keep their own day, so every record stays in the day file
// of its date, and the day's file is completed at the next day.
TEST_F(HeadlessLogTest, ACopiedDataRootKeepsEveryRecordInItsDaysFile)
{
    Run("clock 2026-12-16 10:00:00\nstart\ntick 20\n" + AlarmEdges + "tick 620\n");
    TestDataRoot copy;
    std::filesystem::remove_all(copy.Path());
    std::filesystem::copy(Root.Path(), copy.Path(), std::filesystem::copy_options::recursive);
    const auto otherDay = std::filesystem::file_time_type::clock::now() + std::chrono::hours(24 * 400);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(copy.Path())) {
        if (entry.is_regular_file())
            std::filesystem::last_write_time(entry.path(), otherDay);
    }
    RunOn(copy, "clock 2026-12-16 11:00:00\nstart\ntick 20\n" + AlarmEdges + "tick 620\n");
    RunOn(copy, "clock 2026-12-17 09:00:00\nstart\ntick 20\n");

    EXPECT_EQ(DayFiles(copy, "alarm"),
        (std::set<std::string> { "AL261216.CSV", "AL261216.XML", "AL261217.CSV", "AL261217.XML" }));
    EXPECT_EQ(DayFiles(copy, "data"), (std::set<std::string> { "VL261216.XML" }));
    const std::string alarms = copy.ReadFile(std::string(Folder) + "alarm/AL261216.XML");
    EXPECT_EQ(XmlCheck::Problem(alarms), "") << alarms;
    const std::vector<std::string> records = XmlRecords(alarms, true);
    EXPECT_EQ(records.size(), 6u) << alarms; // per run: the power failure went, the alarm came and went
    EXPECT_EQ(CountLines(records, "  <object Date=\"16-12-2026\""), 6) << alarms;
    EXPECT_EQ(XmlRecords(copy.ReadFile(std::string(Folder) + "data/VL261216.XML"), true).size(), 2u);
}

// The alarm log switched on in the card's menu while the device runs: its
// first record carries the time the alarm came; only a start-up record
// carries the time the device went off.
TEST_F(HeadlessLogTest, TheFirstRecordOfALogSwitchedOnInTheMenuCarriesTheTimeTheAlarmCame)
{
    std::string alarmLogOff = CsvCard;
    const std::string on = "<sub>\n<prop>3</prop>";
    alarmLogOff.replace(alarmLogOff.find(on), on.size(), "<sub>\n<prop>0</prop>");
    Root.WriteFile("FlashDrive/c_qtx7x2x.dft", LogPlantSettings(alarmLogOff));
    // Menu, Media, the card, its alarm log, "Activate", Close.
    const std::string alarmLogOn = "tap 70 459\ntap 101 310\ntap 301 70\ntap 301 110\ntap 461 77\ntap 600 432\n";
    Run("clock 2026-12-16 10:00:00\nstart\ntick 600\n" + alarmLogOn + AlarmEdges);
    EXPECT_EQ(File("alarm/AL261216.CSV"),
        "16-12-2026,10:01,On  ,Status ,Installation: Production\n"
        "16-12-2026,10:01,Off ,Status ,Installation: Alarm\n");
}

// The card without the folders of its working copies: no record is written,
// and the failure does not stay silent: the card's status becomes an alarm
// ("SD:Error"), which the alarm history keeps.
TEST_F(HeadlessLogTest, ACardWithoutWorkingCopyFoldersRaisesTheCardAlarm)
{
    const std::string history = "<element>\n<ttl>HD</ttl>\n<eid>74</eid>\n<rf>9</rf>\n</element>\n";
    Root.WriteFile("FlashDrive/c_qtx7x2x.dft", LogPlantSettings(Card + history));
    for (const char* folder : { "alarm/temp", "data/temp", "process/temp" })
        std::filesystem::remove_all(Root.HostPath(std::string(Folder) + folder));
    Run("clock 2026-12-16 10:00:00\nstart\ntick 20\n" + AlarmEdges + "tick 100\n");
    EXPECT_TRUE(DayFiles(Root, "alarm").empty());
    const std::string alarms = Root.ReadFile("Simulator/SimDrives/RAMDrive/a_alarm.log");
    EXPECT_NE(alarms.find(",1,On  ,SD:Error"), std::string::npos) << alarms;
}

// The card without the folders of its working copies, its alarm log off and
// its value and process logs on, for ten minutes: every value record fails,
// and the failure stays the card's status between the card's checks, so the
// card alarm comes once and stays; the alarm history keeps the one card
// alarm beside the others.
TEST_F(HeadlessLogTest, TheCardAlarmOfLastingWriteFailuresComesOnceAndStays)
{
    std::string alarmLogOff = Card;
    const std::string on = "<sub>\n<prop>3</prop>";
    alarmLogOff.replace(alarmLogOff.find(on), on.size(), "<sub>\n<prop>2</prop>");
    const std::string history = "<element>\n<ttl>HD</ttl>\n<eid>74</eid>\n<rf>9</rf>\n</element>\n";
    Root.WriteFile("FlashDrive/c_qtx7x2x.dft", LogPlantSettings(alarmLogOff + history));
    for (const char* folder : { "alarm/temp", "data/temp", "process/temp" })
        std::filesystem::remove_all(Root.HostPath(std::string(Folder) + folder));
    std::string script = "clock 2026-12-16 10:00:00\nstart\n";
    for (int second = 0; second < 600; second += 5)
        script += "tick 50\nprint monitor 8\n";
    const HeadlessResult result = RunHeadless(Root.Path(), script);
    ASSERT_EQ(result.ExitCode, 0) << result.Output;

    // "monitor 8 1 <armed> <active> <text>" every 5 s: once active, always.
    const std::vector<std::string> states = SplitLines(result.Output);
    ASSERT_EQ(states.size(), 120u) << result.Output;
    size_t came = states.size();
    for (size_t i = 0; i < states.size(); ++i) {
        if (came == states.size() && states[i].rfind("monitor 8 1 1 1 ", 0) == 0)
            came = i;
        if (came < states.size()) {
            EXPECT_EQ(states[i].substr(0, 16), "monitor 8 1 1 1 ") << "after " << (i + 1) * 5 << " s";
        }
    }
    EXPECT_LE(came, 15u) << "the first value record fails after a minute";
    const std::vector<std::string> alarms = SplitLines(Root.ReadFile("Simulator/SimDrives/RAMDrive/a_alarm.log"));
    int cardLines = 0;
    for (const std::string& line : alarms)
        cardLines += line.find("SD:") != std::string::npos;
    EXPECT_EQ(cardLines, 1) << Root.ReadFile("Simulator/SimDrives/RAMDrive/a_alarm.log");
}
