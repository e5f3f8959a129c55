#include "MediaDeviceFixture.h"
#include "simulator/HeadlessRun.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <string>
#include <vector>

namespace {

std::vector<std::string> SplitText(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// The alarm history and the RS485 output through the headless host: every
// run of ro-headless is a start of the device.
TEST(HeadlessMediaTest, TheHistoryAndTheSerialOutputGoOnOverARestart)
{
    TestDataRoot root;
    root.WriteFile("FlashDrive/c_qtx7x2x.dft",
        MediaSettingsFile(PowerDetector() + PressureSwitch() + Medium("485", 71, 2, 0, "", Sub(1))
            + Medium("HD", 74, 3, 0)));
    const std::string alarm = "input 3 open\ntick 12\ninput 3 closed\ntick 12\n";

    HeadlessResult result = RunHeadless(root.Path(), "clock 2026-12-16 10:00:00\nstart\n" + alarm);
    ASSERT_EQ(result.ExitCode, 0) << result.Output;
    const std::vector<std::string> serial = SplitText(root.ReadFile("Simulator/rs485.txt"));
    ASSERT_EQ(serial.size(), 4u);
    EXPECT_EQ(serial[0], "02-11-2009,12:00,On  ,Power failure");
    EXPECT_EQ(serial[1], "16-12-2026,10:00,Off ,Power failure");
    EXPECT_EQ(serial[2].rfind("16-12-2026,10:00,On  ,Press. switch", 0), 0u) << serial[2];
    EXPECT_EQ(serial[3].rfind("16-12-2026,10:00,Off ,Press. switch", 0), 0u) << serial[3];
    const std::string history = root.ReadFile("Simulator/SimDrives/RAMDrive/a_alarm.log");
    EXPECT_EQ(SplitText(history).size(), 4u);
    EXPECT_EQ(root.ReadFile("Simulator/SimDrives/FlashKRO/c_alarm.log"), history);

    // The next start restores the history from its image and adds its own
    // start-up record; the power failure goes in its first pass.
    result = RunHeadless(root.Path(), "clock 2026-12-16 11:00:00\nstart\ntick 2\n");
    ASSERT_EQ(result.ExitCode, 0) << result.Output;
    const std::vector<std::string> restored = SplitText(root.ReadFile("Simulator/SimDrives/RAMDrive/a_alarm.log"));
    ASSERT_EQ(restored.size(), 6u);
    EXPECT_EQ(history, root.ReadFile("Simulator/SimDrives/RAMDrive/a_alarm.log").substr(0, history.size()));
    EXPECT_EQ(restored[4].substr(18), ",1,On  ,Power failure");
    EXPECT_EQ(restored[5].substr(18), ",0,Off ,Power failure");
    EXPECT_EQ(SplitText(root.ReadFile("Simulator/rs485.txt")).size(), 6u);
}

// Media, SD card on the device's screen: activating the card starts its
// logs' day files; switching its alarm log off closes the XML day file with
// its footer.
TEST(HeadlessMediaTest, TheCardIsActivatedAndItsAlarmLogSwitchedOffOnTheScreen)
{
    TestDataRoot root;
    root.WriteFile("FlashDrive/c_qtx7x2x.dft",
        MediaSettingsFile(PowerDetector() + PressureSwitch() + Medium("SD", 72, 3, 0, "", Sub(1, 1) + Sub(1) + Sub(1))));
    const std::string logs = "Simulator/SimDrives/SD_Card/QTX7800/log/750342/";
    for (const char* folder : { "alarm", "data", "process" })
        std::filesystem::create_directories(root.HostPath(logs + folder + "/temp"));
    // Menu, Media, the card, Properties, "Activate", Close.
    const std::string activate = "tap 70 459\ntap 101 310\ntap 301 70\ntap 301 70\ntap 461 77\ntap 600 432\n";
    // The alarm log's row, "Activate", Close.
    const std::string alarmLogOff = "tap 301 110\ntap 461 77\ntap 600 432\n";

    HeadlessResult result = RunHeadless(root.Path(),
        "clock 2026-12-16 10:00:00\nstart\n" + activate + "input 3 open\ntick 12\n" + alarmLogOff);
    ASSERT_EQ(result.ExitCode, 0) << result.Output;
    EXPECT_TRUE(std::filesystem::exists(root.HostPath(logs + "process/PL261216.TXT")));
    const std::string alarms = root.ReadFile(logs + "alarm/AL261216.XML");
    EXPECT_NE(alarms.find("Press. switch"), std::string::npos) << alarms;
    ASSERT_GE(alarms.size(), 8u);
    EXPECT_EQ(alarms.substr(alarms.size() - 8), "</data>\n");
}

} // namespace
