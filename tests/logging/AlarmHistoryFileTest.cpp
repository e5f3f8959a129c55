/*
 * Exercises the alarm history file on its own, without a running device: lines are added or
 * loaded, then the lines in memory are compared with the text on disk. The two must agree after
 * each successful write, with at most 20 lines and the oldest dropped first. The last test
 * interrupts a write at each of its steps in turn and accepts only the complete text from before
 * or after it.
 */
#include "core/TKroStringItem.h"
#include "hardware/DeviceWriteCut.h"
#include "logging/TKroFileLogAlarm.h"
#include "support/TestDataRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// One file under two names: the device path goes to the class under test, the host path to Root,
// which reads and writes the file behind its back.
const char* const HistoryPath = "SimDrives\\RAMDrive\\a_alarm.log";
const std::string HistoryFile = "Simulator/SimDrives/RAMDrive/a_alarm.log";

std::vector<std::string> Lines(TKroFileLogAlarm& file)
{
    std::vector<std::string> lines;
    // The lines hang in a chain through Link, oldest first; the cast relies on each item being a
    // string item.
    for (TKroObject* item = file.First; item; item = item->Link)
        lines.emplace_back(static_cast<TKroStringItem*>(item)->Text());
    return lines;
}

std::string Joined(int from, int to)
{
    std::string text;
    for (int i = from; i <= to; ++i)
        text += "line " + std::to_string(i) + "\n";
    return text;
}

class AlarmHistoryFileTest : public ::testing::Test {
protected:
    TestDataRoot Root;
    // A failed assertion leaves a test early, so the cut is disarmed here as well; otherwise it
    // would stay armed for the next test.
    void TearDown() override { DisarmDeviceWriteCut(); }
};

TEST_F(AlarmHistoryFileTest, TheTwentyFirstLineDropsTheOldest)
{
    TKroFileLogAlarm file(HistoryPath, 20);
    for (int i = 1; i <= 20; ++i)
        ASSERT_EQ(file.AddLine(("line " + std::to_string(i)).c_str()), 0);
    EXPECT_EQ(file.GetLineCount(), 20);
    EXPECT_EQ(Root.ReadFile(HistoryFile), Joined(1, 20));

    ASSERT_EQ(file.AddLine("line 21"), 0);
    EXPECT_EQ(file.GetLineCount(), 20);
    EXPECT_EQ(Root.ReadFile(HistoryFile), Joined(2, 21));
    EXPECT_EQ(Lines(file).front(), "line 2");
    EXPECT_FALSE(Root.Exists(HistoryFile + ".tmp"));
}

TEST_F(AlarmHistoryFileTest, LoadKeepsTheNewestLinesOfAFileOfAnySize)
{
    // Longer than any line buffer and than the 1500 bytes the device once
    // had room for: the file still loads, its last 20 lines whole.
    std::string text;
    // With the unfinished line below this makes 31 lines and over 6000 bytes. The newest 20 are
    // numbers 12 to 30, which are 19 lines, plus that last one, so index 18 holds number 30. The
    // carriage returns must not survive in the loaded text.
    for (int i = 1; i <= 30; ++i)
        text += std::to_string(i) + std::string(200, 'x') + "\r\n";
    text += "last without end";
    Root.WriteFile(HistoryFile, text);

    TKroFileLogAlarm file(HistoryPath, 20);
    ASSERT_EQ(file.Load(), 0u);
    const std::vector<std::string> lines = Lines(file);
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(file.GetLineCount(), 20);
    EXPECT_EQ(lines.front(), "12" + std::string(200, 'x'));
    EXPECT_EQ(lines[18], "30" + std::string(200, 'x'));
    EXPECT_EQ(lines.back(), "last without end");

    // Loading again replaces the lines; the count follows.
    Root.WriteFile(HistoryFile, "a\nb\n");
    ASSERT_EQ(file.Load(), 0u);
    EXPECT_EQ(Lines(file), (std::vector<std::string> { "a", "b" }));
    EXPECT_EQ(file.GetLineCount(), 2);

    TKroFileLogAlarm missing("SimDrives\\RAMDrive\\none.log", 20);
    EXPECT_EQ(missing.Load(), 1u);
}

TEST_F(AlarmHistoryFileTest, AFailedWriteKeepsTheLineForTheNextWrite)
{
    TKroFileLogAlarm file("SimDrives\\Gone\\a_alarm.log", 20);
    // The folder does not exist yet, so the write fails and 1 comes back, but the line stays in
    // memory. Once the folder is there, the next AddLine writes both lines.
    EXPECT_EQ(file.AddLine("first"), 1);
    EXPECT_EQ(file.GetLineCount(), 1);

    std::filesystem::create_directories(Root.HostPath("Simulator/SimDrives/Gone"));
    EXPECT_EQ(file.AddLine("second"), 0);
    EXPECT_EQ(Root.ReadFile("Simulator/SimDrives/Gone/a_alarm.log"), "first\nsecond\n");
}

TEST_F(AlarmHistoryFileTest, TruncateEmptiesTheLinesAndTheFile)
{
    TKroFileLogAlarm file(HistoryPath, 20);
    file.AddLine("one");
    file.AddLine("two");
    file.Truncate();
    EXPECT_EQ(file.GetLineCount(), 0);
    EXPECT_EQ(file.First, nullptr);
    // The file stays in place with no content; it is not deleted.
    EXPECT_TRUE(Root.Exists(HistoryFile));
    EXPECT_EQ(Root.ReadFile(HistoryFile), "");
}

TEST_F(AlarmHistoryFileTest, ACutLeavesTheOldOrTheNewHistoryWhole)
{
    const std::string old = Joined(1, 20);
    const std::string added = Joined(2, 21);
    // An assertion inside a lambda returns from the lambda only, so a failed Load here is reported
    // but does not stop the test. Writing the old text again matters because an earlier round may
    // have left the new one.
    auto prepare = [&](TKroFileLogAlarm& file) {
        Root.WriteFile(HistoryFile, old);
        ASSERT_EQ(file.Load(), 0u);
    };

    long steps = 0;
    {
        TKroFileLogAlarm file(HistoryPath, 20);
        prepare(file);
        // Armed with 0, nothing is cut and the steps are merely counted, which gives the range for
        // the loop below.
        ArmDeviceWriteCut(0);
        file.AddLine("line 21");
        steps = DeviceWriteSteps();
        DisarmDeviceWriteCut();
    }
    ASSERT_GT(steps, 3);
    for (long k = 1; k <= steps; ++k) {
        TKroFileLogAlarm file(HistoryPath, 20);
        prepare(file);
        ArmDeviceWriteCut(k);
        file.AddLine("line 21");
        // Asked before disarming, to prove that step k was really reached and the write did not
        // simply run to its end.
        EXPECT_TRUE(DeviceWriteCutHappened()) << "step " << k;
        DisarmDeviceWriteCut();
        const std::string text = Root.ReadFile(HistoryFile);
        EXPECT_TRUE(text == old || text == added) << "cut at step " << k << " left:\n" << text;
    }
}

} // namespace
