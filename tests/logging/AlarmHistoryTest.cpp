/*
 * Runs the device with a power detector, a pressure switch and a hard disk medium, and follows
 * each alarm edge into the history file and its saved image. While the device runs the two hold
 * the same text; at a start the marker byte decides whether the image is restored or the history
 * begins empty, and the start-up record is then added. Tests therefore put image, settings or
 * language files in place before Start or Restart, and count the start-up record and the end of
 * the power failure among the lines they expect.
 */
#include "MediaDeviceFixture.h"

#include "core/TKroStringItem.h"
#include "hardware/DeviceWriteCut.h"
#include "logging/TKroAlarmLog.h"
#include "logging/TKroFileLogAlarm.h"
#include "logging/TKroHardDisk.h"
#include "logging/TKroLog.h"

#include <string>
#include <vector>

namespace {

// Only text closed by a newline counts as a line: "a\nb\n" gives two, an empty text none, and a
// tail without a newline is left out. A history cut off in mid-line would thus come out short.
std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// Twenty lines in the history's form, numbered 1 to 20.
std::string TwentyLines()
{
    std::string text;
    // The number serves as minute and as text, padded to two digits so the columns hold: 7 gives
    // "01-01-2026,08:07  ,1,On  ,old 7".
    for (int i = 1; i <= 20; ++i)
        text += "01-01-2026,08:" + std::string(i < 10 ? "0" : "") + std::to_string(i) + "  ,1,On  ,old "
            + std::to_string(i) + "\n";
    return text;
}

// The start-up record: the power failure, stamped with the time the device
// went off.
const std::string StartLine = "02-11-2009,12:00  ,1,On  ,Power failure";

class AlarmHistoryTest : public MediaDeviceTest {
protected:
    const std::string Elements = PowerDetector() + PressureSwitch() + Medium("HD", 74, 2, 0);

    // Null when the registered object is absent or of another type; the first test asserts on that
    // before the others rely on it.
    TKroHardDisk* HardDisk() { return dynamic_cast<TKroHardDisk*>(Registry.RegHardDisk); }
    std::vector<std::string> History() { return SplitLines(Root.ReadFile(HistoryFile)); }
};

TEST_F(AlarmHistoryTest, EveryEdgeAddsALineInFixedColumnsAndSavesTheImage)
{
    Start(Elements);
    ASSERT_NE(HardDisk(), nullptr);
    EXPECT_TRUE(IsLogging(HardDisk()->GetAlarmLog()->Prop)) << "the history is always on";
    // A first start: no image, so the history starts empty; its first line
    // is the start-up record.
    EXPECT_EQ(History(), std::vector<std::string> { StartLine });

    Alarm(true);
    Alarm(false);
    const std::vector<std::string> lines = History();
    ASSERT_EQ(lines.size(), 4u);
    for (const std::string& line : lines) {
        // A line of 27 characters has at least one character of alarm text at column 26, and it
        // keeps the substr calls below within range.
        ASSERT_GE(line.size(), 27u) << line;
        EXPECT_EQ(line.substr(2, 1), "-") << line;
        EXPECT_EQ(line.substr(10, 1), ",") << line;
        EXPECT_EQ(line.substr(18, 1), ",") << line;
        EXPECT_EQ(line.substr(20, 1), ",") << line;
        EXPECT_EQ(line.substr(25, 1), ",") << line;
    }
    // The power failure goes in the first pass; then the switch comes and
    // goes.
    EXPECT_EQ(lines[1], "05-01-2026,08:00  ,0,Off ,Power failure");
    EXPECT_EQ(lines[2].substr(0, 19), "05-01-2026,08:00  ,");
    // Twenty characters from column 19 cover digit, comma, padded word, comma and the 13 letters
    // of the switch's name: 1 + 1 + 4 + 1 + 13.
    EXPECT_EQ(lines[2].substr(19, 20), "1,On  ,Press. switch");
    EXPECT_EQ(lines[3].substr(19, 20), "0,Off ,Press. switch");
    EXPECT_EQ(Root.ReadFile(HistoryImage), Root.ReadFile(HistoryFile));
    EXPECT_EQ(HardDisk()->GetHistory()->GetLineCount(), 4);
    EXPECT_FALSE(Root.Exists(std::string(HistoryFile) + ".tmp"));
}

TEST_F(AlarmHistoryTest, LongerOnAndOffTextsKeepTheColumns)
{
    // The language file is changed before Start, so that the device loads the longer words.
    std::string language = Root.ReadFile("FlashDrive/c_english.lan");
    const size_t general = language.find("[General]\nActivate\nOn\nOff\n");
    ASSERT_NE(general, std::string::npos);
    language.replace(general, 31, "[General]\nActivate\nMarche\nArret\n");
    Root.WriteFile("FlashDrive/c_english.lan", language);
    Start(Elements);
    Alarm(true);
    const std::vector<std::string> lines = History();
    ASSERT_EQ(lines.size(), 3u);
    // The words are cut to their four columns, Marche to Marc and Arret to Arre, so the alarm text
    // still begins at column 26.
    EXPECT_EQ(lines[0].substr(18), ",1,Marc,Power failure");
    EXPECT_EQ(lines[1].substr(18), ",0,Arre,Power failure");
    EXPECT_EQ(lines[2].substr(26, 13), "Press. switch");
}

TEST_F(AlarmHistoryTest, TheHistoryComesBackFromItsImageAndTheTwentyFirstLineDropsTheOldest)
{
    Root.WriteFile(HistoryImage, TwentyLines());
    Start(Elements);
    // The host marks an existing image; the start-up record is the 21st
    // line and drops the oldest.
    const std::vector<std::string> old = SplitLines(TwentyLines());
    std::vector<std::string> lines = History();
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines.front(), old[1]);
    EXPECT_EQ(lines[18], old[19]);
    EXPECT_EQ(lines.back(), StartLine);
    EXPECT_EQ(HardDisk()->GetHistory()->GetLineCount(), 20);

    Alarm(true);
    lines = History();
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines.front(), old[3]);
    EXPECT_EQ(lines[17], StartLine);
    EXPECT_EQ(lines[18].substr(19), "0,Off ,Power failure");
    EXPECT_EQ(lines.back().substr(19, 20), "1,On  ,Press. switch");
    EXPECT_EQ(Root.ReadFile(HistoryImage), Root.ReadFile(HistoryFile));
}

TEST_F(AlarmHistoryTest, MarkerByte53IsReadBeforeAnythingWritesIt)
{
    // An image whose marker says it is not valid is not restored: the
    // history starts empty (then gets this start's record) and replaces the
    // image.
    Root.WriteFile(HistoryImage, TwentyLines());
    Root.WriteFile(HistoryFile, "stale\n");
    // This test goes through Restart alone in order to choose the marker itself, so it has to
    // supply the settings that carry the elements.
    Root.WriteFile("FlashDrive/c_qtx7x2x.dft", MediaSettingsFile(Elements));
    Restart(NovMarkerClear);
    EXPECT_EQ(History(), std::vector<std::string> { StartLine });
    EXPECT_EQ(Root.ReadFile(HistoryImage), Root.ReadFile(HistoryFile));
    EXPECT_EQ(HardDisk()->GetHistory()->GetLineCount(), 1);
    uint8_t marker = 0;
    ReadNovRamByte(NovAlarmLogMarker, &marker);
    EXPECT_EQ(marker, NovMarkerClear) << "the start-up leaves the marker as the host preset it";

    // Marked: the image replaces whatever the RAM drive held.
    Root.WriteFile(HistoryImage, "kept\n");
    Root.WriteFile(HistoryFile, "stale\n");
    // "kept" comes from the image and "stale" from the history file, so the first expected line
    // shows which of the two was used.
    Restart(NovMarkerSet);
    EXPECT_EQ(History(), (std::vector<std::string> { "kept", StartLine }));
    EXPECT_EQ(HardDisk()->GetHistory()->GetLineCount(), 2);
}

TEST_F(AlarmHistoryTest, ResetEmptiesTheHistoryAndItsImageOnly)
{
    Root.WriteFile(HistoryImage, TwentyLines());
    Start(Elements + Medium("SD", 72, 3, 1, "", Sub(3)));
    // The folders have to exist before the alarm comes, so that the card gets a log whose text can
    // be compared after the reset.
    MakeCardLogFolders();
    Alarm(true);
    const std::string card = CardAlarmFile();
    ASSERT_FALSE(card.empty());

    HardDisk()->GetAlarmLog()->Reset();
    EXPECT_EQ(Root.ReadFile(HistoryFile), "");
    EXPECT_EQ(Root.ReadFile(HistoryImage), "");
    EXPECT_EQ(HardDisk()->GetHistory()->GetLineCount(), 0);
    EXPECT_EQ(CardAlarmFile(), card) << "the card's log is not touched";

    // Logging goes on after a reset. Only the switch's own line appears, since the power failure
    // had already ended during the first alarm.
    Alarm(false);
    ASSERT_EQ(History().size(), 1u);
    EXPECT_EQ(History()[0].substr(19, 20), "0,Off ,Press. switch");
}

TEST_F(AlarmHistoryTest, ACutAtAnyWriteStepLeavesTheOldOrTheNewHistoryWhole)
{
    std::string old;
    // Brings the device to the point just before the write, from the same image each time. The
    // result in old must be the same in each round, because added is taken once, from the first
    // run.
    auto prepare = [&] {
        Root.WriteFile(HistoryImage, TwentyLines());
        Start(Elements);
        Host.SetDigitalInput(3, true);
        Ticks(9); // the record is written in the next tick
        old = Root.ReadFile(HistoryFile);
    };
    prepare();
    // A run with 0 counts the steps and cuts nothing, as the finished history and image below
    // confirm.
    ArmDeviceWriteCut(0);
    Ticks(1);
    const long steps = DeviceWriteSteps();
    DisarmDeviceWriteCut();
    const std::string added = Root.ReadFile(HistoryFile);
    ASSERT_NE(added, old);
    ASSERT_EQ(Root.ReadFile(HistoryImage), added);
    ASSERT_GE(steps, 6) << "the history file and its image are both written";

    for (long k = 1; k <= steps; ++k) {
        const std::string where = "cut at step " + std::to_string(k);
        prepare();
        ArmDeviceWriteCut(k);
        Ticks(1);
        EXPECT_TRUE(DeviceWriteCutHappened()) << where;
        DisarmDeviceWriteCut();
        const std::string file = Root.ReadFile(HistoryFile);
        const std::string image = Root.ReadFile(HistoryImage);
        // File and image are judged separately: a cut between the two writes may leave one new and
        // the other old.
        EXPECT_TRUE(file == old || file == added) << where << ": the history holds\n" << file;
        EXPECT_TRUE(image == old || image == added) << where << ": the image holds\n" << image;

        // The power comes back: the history is one of the two, whole, and
        // this start's record follows it.
        Restart();
        std::vector<std::string> restored = History();
        ASSERT_EQ(restored.size(), 20u) << where;
        EXPECT_EQ(restored.back(), StartLine) << where;
        // The restart added its own record as the 21st line and so dropped the oldest. Taking off
        // the last line here and the first line of both candidates leaves 19 lines on each side to
        // compare.
        restored.pop_back();
        std::vector<std::string> fromOld = SplitLines(old);
        std::vector<std::string> fromAdded = SplitLines(added);
        fromOld.erase(fromOld.begin());
        fromAdded.erase(fromAdded.begin());
        EXPECT_TRUE(restored == fromOld || restored == fromAdded) << where;
    }
}

} // namespace
