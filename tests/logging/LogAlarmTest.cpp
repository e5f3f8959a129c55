#include "LogDeviceFixture.h"
#include "logging/TKroAlarmItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char* const AlarmFile = "alarm/AL261216.CSV";

} // namespace

class LogAlarmTest : public LogDeviceTest {
protected:
    // Started, and the power failure has gone (the second record).
    void StartQuiet()
    {
        Start();
        Ticks(20);
        ASSERT_EQ(SplitLines(LogFile(AlarmFile)).size(), 2u);
    }
    bool RetryWaiting() { return Medium()->AlarmLog->DialogFlags & AlarmLogRetry; }
    // Opens the status switch's input and runs passes until its record failed.
    void FailAlarmRecord()
    {
        Medium()->Card.FailWrites = true;
        Input(3, true);
        for (int i = 0; i < 30 && !RetryWaiting(); ++i)
            Ticks(1);
        ASSERT_TRUE(RetryWaiting());
        Medium()->Card.FailWrites = false;
    }
    // Passes until the alarm file has more than `lines` lines; the passes run.
    int TicksUntilWritten(size_t lines, int limit)
    {
        for (int i = 1; i <= limit; ++i) {
            Ticks(1);
            if (SplitLines(LogFile(AlarmFile)).size() > lines)
                return i;
        }
        return -1;
    }
};

// An alarm that comes while the card is out is never written; nothing is
// retried for it.
TEST_F(LogAlarmTest, AnEdgeWhileTheCardIsOutIsNotWritten)
{
    StartQuiet();
    Medium()->Card.Pulled = true;
    StatusAlarm(true);
    Medium()->Card.Pulled = false;
    Ticks(100);
    EXPECT_EQ(SplitLines(LogFile(AlarmFile)).size(), 2u);
    EXPECT_FALSE(RetryWaiting());
    StatusAlarm(false);
    const std::vector<std::string> lines = SplitLines(LogFile(AlarmFile));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2].substr(0, 26), "16-12-2026,08:00,Off ,Stat");
}

// A failed record is written again 5 s after the failure (five second ticks,
// that is 41 to 50 passes), with what the alarm is at the retry.
TEST_F(LogAlarmTest, AFailedRecordIsWrittenFiveSecondsLater)
{
    StartQuiet();
    FailAlarmRecord();
    const int passes = TicksUntilWritten(2, 60);
    EXPECT_GE(passes, 41);
    EXPECT_LE(passes, 50);
    const std::vector<std::string> lines = SplitLines(LogFile(AlarmFile));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2].substr(0, 26), "16-12-2026,08:00,On  ,Stat");
    EXPECT_FALSE(RetryWaiting());
    // Its working copy got the same line.
    EXPECT_EQ(LogFile("alarm/temp/CSV.tmp"), LogFile(AlarmFile));
}

// A record stays pending as long as its write has not succeeded: while the
// card is out the retry waits, and once it is back the record is written.
TEST_F(LogAlarmTest, APendingRecordWaitsWhileTheCardIsOut)
{
    StartQuiet();
    FailAlarmRecord();
    Medium()->Card.Pulled = true;
    Ticks(200);
    EXPECT_EQ(SplitLines(LogFile(AlarmFile)).size(), 2u);
    EXPECT_TRUE(RetryWaiting());
    Medium()->Card.Pulled = false;
    const int passes = TicksUntilWritten(2, 60);
    EXPECT_GT(passes, 0);
    EXPECT_LE(passes, 50);
    EXPECT_FALSE(RetryWaiting());
}

// A write that keeps failing keeps the record pending and retries every 5 s.
TEST_F(LogAlarmTest, ARecordThatKeepsFailingIsRetriedEveryFiveSeconds)
{
    StartQuiet();
    FailAlarmRecord();
    Medium()->Card.FailWrites = true;
    int retries = 0;
    for (int i = 0; i < 200; ++i) {
        const uint8_t before = Medium()->AlarmLog->RetryCountdown;
        Ticks(1);
        retries += before <= 1 && Medium()->AlarmLog->RetryCountdown == TKroAlarmLog::RetrySeconds;
    }
    EXPECT_EQ(retries, 4);
    Medium()->Card.FailWrites = false;
    EXPECT_GT(TicksUntilWritten(2, 50), 0);
}

// The start-up record carries the time the device went off, the next
// records the current time; after a restart the time of the last run's end.
TEST_F(LogAlarmTest, TheStartUpRecordCarriesTheTimeTheDeviceWentOff)
{
    Start();
    Ticks(620);
    std::vector<std::string> lines = SplitLines(LogFile(AlarmFile));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "02-11-2009,12:00,On  ,Power failure");
    EXPECT_EQ(lines[1], "16-12-2026,08:00,Off ,Power failure");
    ReleaseDevice();
    SetClock(2026, 12, 16, 9, 30, 0);
    Restart();
    Ticks(20);
    lines = SplitLines(LogFile(AlarmFile));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2], "16-12-2026,08:01,On  ,Power failure");
    EXPECT_EQ(lines[3], "16-12-2026,09:30,Off ,Power failure");
}

// Only the start-up record carries the time the device went off: a log
// switched on later stamps its first record with the time the alarm came.
TEST_F(LogAlarmTest, TheFirstRecordOfALogSwitchedOnLaterCarriesTheTimeTheAlarmCame)
{
    NextLogSettings.AlarmProp = 0;
    Start();
    Ticks(700);
    EXPECT_FALSE(LogFileExists(AlarmFile));
    Medium()->AlarmLog->Prop = LogOn;
    Medium()->Activate(true);
    StatusAlarm(true);
    StatusAlarm(false);
    const std::vector<std::string> lines = SplitLines(LogFile(AlarmFile));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].substr(0, 26), "16-12-2026,08:01,On  ,Stat");
    EXPECT_EQ(lines[1].substr(0, 26), "16-12-2026,08:01,Off ,Stat");
}

// A log that is on while its medium is not active writes nothing (as saved
// after the medium was deactivated: LogOn without LogReady).
TEST_F(LogAlarmTest, LogsWriteOnlyWhileOnAndTheMediumIsActive)
{
    NextLogSettings.Activated = false;
    NextLogSettings.AlarmProp = LogOn;
    NextLogSettings.ComponentProp = LogOn;
    NextLogSettings.ProcessProp = LogOn;
    Start();
    StatusAlarm(true);
    Ticks(700);
    EXPECT_EQ(Medium()->AlarmLog->Prop, LogOn);
    EXPECT_FALSE(LogFileExists(AlarmFile));
    EXPECT_FALSE(LogFileExists("data/VL261216.CSV"));
    EXPECT_FALSE(LogFileExists("process/PL261216.TXT"));
}

// The process log: the first line after a start is preceded by the
// power-failure block with the stored and the current time; a line names
// the relay components that are on, none without " : ".
TEST_F(LogAlarmTest, TheProcessLogBeginsEveryRunWithThePowerFailureBlock)
{
    Start();
    Ticks(620);
    ReleaseDevice();
    SetClock(2026, 12, 16, 9, 30, 0);
    Restart();
    Ticks(10);
    const std::string rule(53, '=');
    const std::vector<std::string> lines = SplitLines(LogFile("process/PL261216.TXT"));
    ASSERT_GE(lines.size(), 10u);
    EXPECT_EQ(lines[0], rule);
    EXPECT_EQ(lines[1], "Power failure : 02-11-2009 12:00 - 16-12-2026 08:00");
    EXPECT_EQ(lines[2], rule);
    EXPECT_EQ(lines[3], "16-12-2026  08:00   Installation: Standby         ");
    EXPECT_EQ(lines[4], "16-12-2026  08:00   Installation: Production       :  IV   ");
    EXPECT_EQ(lines[5], "16-12-2026  08:00   Installation: Production       :  IV    PU   ");
    size_t second = 6;
    while (second < lines.size() && lines[second] != rule)
        ++second;
    ASSERT_LT(second + 2, lines.size());
    EXPECT_EQ(lines[second + 1], "Power failure : 16-12-2026 08:01 - 16-12-2026 09:30");
    EXPECT_EQ(lines[second + 2], rule);
}

// The power-failure block runs from the time the device went off to the time
// it started, whether the process log was on at the start or switched on
// minutes later.
TEST_F(LogAlarmTest, ThePowerFailureBlockEndsWhenTheDeviceStarted)
{
    for (const int minutesLater : { 0, 7 }) {
        SCOPED_TRACE(minutesLater);
        NextLogSettings.ProcessProp = minutesLater ? LogReady : LogOn | LogReady;
        SetClock(2026, 12, 16, 10, 36, 0);
        Start();
        Ticks(minutesLater * 600);
        if (minutesLater) {
            TKroProcessLog* log = Medium()->ProcessLog;
            log->Prop |= LogOn;
            log->GetLog()->SetMode(log->Prop, log->Format);
        }
        Ticks(10);
        const std::vector<std::string> lines = SplitLines(LogFile("process/PL261216.TXT"));
        ASSERT_GE(lines.size(), 4u);
        EXPECT_EQ(lines[1], "Power failure : 02-11-2009 12:00 - 16-12-2026 10:36");
        EXPECT_EQ(lines[3].substr(0, 17), minutesLater ? "16-12-2026  10:43" : "16-12-2026  10:36");
        ReleaseDevice();
        std::filesystem::remove_all(Root.HostPath(std::string(LogFolder) + "process"));
        std::filesystem::create_directories(Root.HostPath(std::string(LogFolder) + "process/temp"));
    }
}
