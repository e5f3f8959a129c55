#include "HeadlessChanges.h"
#include "LogDeviceFixture.h"
#include "simulator/HeadlessRun.h"
#include "support/XmlCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The memory card (element 8, activated) with its alarm log and component
// log in XML, the component log writing every minute, and its process log.
const std::string Card = "<element>\n<ttl>SD</ttl>\n<eid>72</eid>\n<rf>8</rf>\n<prop>1</prop>\n<sublist>\n"
                         "<sub>\n<prop>3</prop>\n<format>1</format>\n</sub>\n"
                         "<sub>\n<prop>3</prop>\n<format>1</format>\n<time>1</time>\n</sub>\n"
                         "<sub>\n<prop>3</prop>\n<format>3</format>\n</sub>\n"
                         "</sublist>\n</element>\n";

const std::string AlarmEdges = "input 3 open\ntick 12\ninput 3 closed\ntick 12\n";

constexpr const char* CardFolder = "Simulator/SimDrives/SD_Card";
constexpr const char* LogFolder = "/QTX7800/log/750342/";

// The device's date text of a day file's name ("AL310316.XML": 16-03-2031).
std::string DayOfFile(const std::string& name)
{
    return name.substr(6, 2) + "-" + name.substr(4, 2) + "-20" + name.substr(2, 2);
}

// Every day file of a card's logs: it is dated with its day, each record
// carries the day of its file (the CSV start-up record carries the time the
// device went off), an XML file that is closed is well-formed, and the XML
// files of the days before the last day are closed. The names of the day
// files.
std::vector<std::string> ExpectEveryRecordInItsDaysFile(const std::string& card, const std::string& lastDay)
{
    std::vector<std::string> names;
    for (const char* log : { "alarm", "data", "process" }) {
        for (const auto& entry : fs::directory_iterator(card + LogFolder + log)) {
            const std::string name = entry.path().filename().string();
            if (!entry.is_regular_file() || name[0] == '.')
                continue;
            names.push_back(name);
            const std::string day = DayOfFile(name);
            std::ifstream record(entry.path().parent_path() / ("." + name + ".date"));
            std::string recorded;
            std::getline(record, recorded);
            EXPECT_EQ(recorded, "20" + name.substr(2, 2) + "-" + name.substr(4, 2) + "-" + name.substr(6, 2)) << name;
            std::ifstream file(entry.path());
            const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            for (const std::string& line : SplitLines(text)) {
                if (line.rfind("  <object ", 0) == 0) {
                    EXPECT_EQ(line.substr(0, 27), "  <object Date=\"" + day + "\"") << name << "\n" << text;
                } else if (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0]))
                    && line != "02-11-2009,12:00,On  ,Power failure") {
                    EXPECT_EQ(line.substr(0, 10), day) << name << "\n" << text;
                }
            }
            if (name.substr(9) != "XML")
                continue;
            const bool closed = text.size() >= 8 && text.substr(text.size() - 8) == "</data>\n";
            if (closed) {
                EXPECT_EQ(XmlCheck::Problem(text), "") << name << "\n" << text;
            }
            EXPECT_TRUE(closed || name.substr(2, 6) == lastDay) << name << " is left open\n" << text;
        }
    }
    return names;
}

} // namespace

// The memory card through the headless host, changed or changed under the
// device while it logs. The days are far from the computer's, so that a file
// dated by its host time shows.
class HeadlessCardChangeTest : public ::testing::Test {
protected:
    HeadlessCardChangeTest() { Root.WriteFile("FlashDrive/c_qtx7x2x.dft", LogPlantSettings(Card)); }

    void Run(const TestDataRoot& root, const std::string& script)
    {
        const HeadlessResult result = RunHeadless(root.Path(), script);
        ASSERT_EQ(result.ExitCode, 0) << result.Output;
    }
    void RunWithChange(const std::vector<std::string>& parts, const std::function<void(size_t)>& change)
    {
        ASSERT_EQ(RunHeadlessWithChanges(Root.Path(), parts, change), 0) << Root.ReadFile("output.txt");
    }

    TestDataRoot Root;
};

// A spare card that a device left logging on the 14th is put in on the 16th
// while the device logs, and the device starts again on the 17th: the spare
// card's files of the 14th are closed with the 14th's records, its files of
// the 16th hold only the 16th's; the card taken out keeps the 16th's.
TEST_F(HeadlessCardChangeTest, ACardChangedWhileLoggingKeepsEveryRecordInItsDaysFile)
{
    TestDataRoot spare;
    spare.WriteFile("FlashDrive/c_qtx7x2x.dft", LogPlantSettings(Card));
    Run(spare, "clock 2031-03-14 10:00:00\nstart\ntick 20\n" + AlarmEdges + "tick 620\n");
    ASSERT_TRUE(spare.Exists(std::string(CardFolder) + LogFolder + "alarm/temp/XML.tmp"));

    const std::string card = Root.HostPath(CardFolder);
    RunWithChange({ "clock 2031-03-16 10:00:00\nstart\ntick 20\n" + AlarmEdges + "tick 620\n",
                      "tick 20\n" + AlarmEdges + "tick 620\n" },
        [&](size_t) {
            fs::rename(card, card + ".out");
            fs::copy(spare.HostPath(CardFolder), card, fs::copy_options::recursive);
        });
    Run(Root, "clock 2031-03-17 09:00:00\nstart\ntick 20\n");

    std::vector<std::string> names = ExpectEveryRecordInItsDaysFile(card, "310317");
    for (const char* name : { "AL310314.XML", "AL310316.XML", "AL310317.XML", "VL310314.XML", "VL310316.XML" })
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    names = ExpectEveryRecordInItsDaysFile(card + ".out", "310316");
    EXPECT_NE(std::find(names.begin(), names.end(), "AL310316.XML"), names.end());
    EXPECT_EQ(XmlCheck::Problem(Root.ReadFile(std::string(CardFolder) + LogFolder + "alarm/AL310316.XML")), "");
}

// The folders of the working copies removed and made again while the device
// logs, and a start on the next day: the working copies made again are of
// their day, so the day's files are closed with the day's records.
TEST_F(HeadlessCardChangeTest, WorkingCopyFoldersMadeAgainWhileLoggingKeepTheirDay)
{
    const std::string logs = Root.HostPath(std::string(CardFolder) + LogFolder);
    RunWithChange({ "clock 2031-03-16 10:00:00\nstart\ntick 20\n" + AlarmEdges + "tick 620\n",
                      "tick 20\n" + AlarmEdges + "tick 620\n" },
        [&](size_t) {
            for (const char* log : { "alarm", "data", "process" }) {
                fs::remove_all(logs + log + "/temp");
                fs::create_directory(logs + log + "/temp");
            }
        });
    Run(Root, "clock 2031-03-17 09:00:00\nstart\ntick 20\n");

    const std::vector<std::string> names = ExpectEveryRecordInItsDaysFile(Root.HostPath(CardFolder), "310317");
    for (const std::string& name : names)
        EXPECT_TRUE(name.substr(2, 6) == "310316" || name.substr(2, 6) == "310317") << name;
    const std::string alarms = Root.ReadFile(std::string(CardFolder) + LogFolder + "alarm/AL310316.XML");
    EXPECT_EQ(CountLines(SplitLines(alarms), "  <object Date=\"16-03-2031\""), 5) << alarms;
}
