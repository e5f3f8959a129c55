#include "core/ObjectRegistry.h"
#include "core/TKroTarget.h"
#include "hardware/DeviceFile.h"
#include "hardware/HKroSMTP_Port.h"
#include "hardware/HKroStreamDisk.h"
#include "hardware/HKroStreamMMC.h"
#include "hardware/HardwareAccess.h"
#include "support/TestDataRoot.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>

namespace {

constexpr const char* RamDrive = "SimDrives\\RAMDrive";
constexpr const char* RamHost = "Simulator/SimDrives/RAMDrive/";

class StreamDiskTest : public ::testing::Test {
protected:
    TestDataRoot Root;
    HKroStreamDisk Disk { RamDrive };
};

TEST_F(StreamDiskTest, FirstPathIsPresetAndNamesGoBelowTheBaseFolder)
{
    EXPECT_STREQ(Disk.FirstPath(), "DMP");
    EXPECT_EQ(Disk.SetName("\\log.txt"), 0);
    Disk.SetName2("\\second.txt");
    EXPECT_STREQ(Disk.FirstPath(), "SimDrives\\RAMDrive\\log.txt");
    EXPECT_STREQ(Disk.SecondPath(), "SimDrives\\RAMDrive\\second.txt");
}

TEST_F(StreamDiskTest, WritesAppendToTheirFiles)
{
    Disk.SetName("\\one.txt");
    Disk.SetName2("\\two.txt");
    EXPECT_EQ(Disk.Write("a"), 0);
    EXPECT_EQ(Disk.WriteLine("b"), 0);
    EXPECT_EQ(Disk.WriteLine2("c"), 0);
    EXPECT_EQ(Disk.WriteLine("d"), 0);
    EXPECT_EQ(Root.ReadFile(std::string(RamHost) + "one.txt"), "ab\nd\n");
    EXPECT_EQ(Root.ReadFile(std::string(RamHost) + "two.txt"), "c\n");
    EXPECT_EQ(Disk.Status, StreamOk);
}

// A failed append stays the status through the medium's checks and the
// lines the working copy takes, until an append to the first file succeeds.
TEST_F(StreamDiskTest, FailedAppendIsAStatusUntilAnAppendSucceeds)
{
    Disk.SetName("\\missing\\folder\\x.txt");
    Disk.SetName2("\\w.tmp");
    EXPECT_EQ(Disk.WriteLine("x"), 1);
    EXPECT_EQ(Disk.Status, StreamWriteFailed);
    EXPECT_EQ(Disk.Check(), StreamOk);
    EXPECT_EQ(Disk.Status, StreamWriteFailed);
    EXPECT_EQ(Disk.WriteLine2("w"), 0);
    EXPECT_EQ(Disk.Status, StreamWriteFailed);
    Disk.SetName("\\x.txt");
    EXPECT_EQ(Disk.WriteLine("x"), 0);
    EXPECT_EQ(Disk.Status, StreamOk);
}

TEST_F(StreamDiskTest, ExistsAndDelete)
{
    EXPECT_EQ(Disk.Exists("\\e.txt"), 0);
    Root.WriteFile(std::string(RamHost) + "e.txt", "1\n");
    EXPECT_EQ(Disk.Exists("\\e.txt"), 1);
    Disk.SetName("\\e.txt");
    Disk.Delete();
    EXPECT_FALSE(Root.Exists(std::string(RamHost) + "e.txt"));

    Root.WriteFile(std::string(RamHost) + "f.txt", "1\n");
    Disk.SetName2("\\f.txt");
    Disk.Delete2();
    EXPECT_FALSE(Root.Exists(std::string(RamHost) + "f.txt"));
}

TEST_F(StreamDiskTest, CopyBackCopiesTheSecondFileOverTheFirst)
{
    Root.WriteFile(std::string(RamHost) + "first.txt", "old\n");
    Root.WriteFile(std::string(RamHost) + "second.txt", "new\nlines\n");
    Disk.SetName("\\first.txt");
    Disk.SetName2("\\second.txt");
    Disk.CopyBack();
    EXPECT_EQ(Root.ReadFile(std::string(RamHost) + "first.txt"), "new\nlines\n");
}

struct FilterCase {
    const char* Name;
    const char* Prefix;
    std::string Expected;
};

class CopyFilteredTest : public StreamDiskTest, public ::testing::WithParamInterface<FilterCase> {};

const std::string FilterSource = "Alpha\nbeta A\nAnother\n\ngamma\r\n" + std::string(2000, 'A') + "\nlast\n";

TEST_P(CopyFilteredTest, KeepsTheLinesThatDoNotBeginWithThePrefix)
{
    Root.WriteFile(std::string(RamHost) + "src.txt", FilterSource);
    Disk.SetName("\\src.txt");
    Disk.SetName2("\\dst.txt");
    EXPECT_EQ(Disk.CopyFiltered(GetParam().Prefix), 0);
    EXPECT_EQ(Root.ReadFile(std::string(RamHost) + "dst.txt"), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Prefixes, CopyFilteredTest,
    ::testing::Values(FilterCase { "OneLetter", "A", "beta A\n\ngamma\r\nlast\n" },
        FilterCase { "Word", "An", "Alpha\nbeta A\n\ngamma\r\n" + std::string(2000, 'A') + "\nlast\n" },
        // A line longer than one read keeps or drops all of its pieces.
        FilterCase { "LongLineKept", "g", "Alpha\nbeta A\nAnother\n\n" + std::string(2000, 'A') + "\nlast\n" },
        FilterCase { "EmptyPrefixCopiesAll", "", FilterSource }),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(StreamDiskTest, CopyFilteredOfAMissingSourceLeavesAnEmptyCopy)
{
    Root.WriteFile(std::string(RamHost) + "dst.txt", "stale\n");
    Disk.SetName("\\none.txt");
    Disk.SetName2("\\dst.txt");
    EXPECT_EQ(Disk.CopyFiltered("A"), -1);
    EXPECT_EQ(Root.ReadFile(std::string(RamHost) + "dst.txt"), "");

    Disk.SetName2("\\no\\such\\dst.txt");
    EXPECT_EQ(Disk.CopyFiltered("A"), -1);
}

TEST_F(StreamDiskTest, FileDateOfAnExistingAndAMissingFile)
{
    Root.WriteFile(std::string(RamHost) + "d.txt", "x");
    int year = -1, month = -1, day = -1;
    EXPECT_EQ(Disk.GetFileDate("\\d.txt", &year, &month, &day), 0);
    std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    EXPECT_EQ(year, local.tm_year + 1900);
    EXPECT_GE(month, 1);
    EXPECT_LE(month, 12);
    EXPECT_GE(day, 1);

    year = month = day = -7;
    EXPECT_EQ(Disk.GetFileDate("\\gone.txt", &year, &month, &day), 1);
    EXPECT_EQ(year, -7);
    EXPECT_EQ(month, -7);
    EXPECT_EQ(day, -7);
}

// A file the stream wrote is of the device clock's day, kept in data the
// simulator writes: a changed host file time (a copied data root) does not
// move it to another day, also at a later start. Removed through the device,
// its date goes with it.
TEST_F(StreamDiskTest, AWrittenFileKeepsItsDayWhenItsHostTimeChanges)
{
    ResetHardwareRegisters();
    int32_t year = 2026, month = 12, day = 16, hour = 10, minute = 0, second = 0;
    SetRtcRegisters(&year, &month, &day, &hour, &minute, &second);
    Disk.SetName2("\\w.tmp");
    ASSERT_EQ(Disk.WriteLine2("x"), 0);
    const std::string host = Root.HostPath(std::string(RamHost) + "w.tmp");
    std::filesystem::last_write_time(host, std::filesystem::file_time_type::clock::now() + std::chrono::hours(9600));
    HKroStreamDisk later { RamDrive };
    for (HKroStreamDisk* stream : { &Disk, &later }) {
        int y = 0, m = 0, d = 0;
        EXPECT_EQ(stream->GetFileDate("\\w.tmp", &y, &m, &d), 0);
        EXPECT_EQ(y * 10000 + m * 100 + d, 20261216);
    }
    Disk.Delete2();
    EXPECT_EQ(std::filesystem::directory_iterator(Root.HostPath(RamHost)), std::filesystem::directory_iterator());
}

// The device's clock on a day (the clock registers are bound to these).
int32_t DeviceClock[6];

void SetDeviceDay(int32_t year, int32_t month, int32_t day)
{
    int32_t* r = DeviceClock;
    r[0] = year;
    r[1] = month;
    r[2] = day;
    r[3] = 10;
    r[4] = r[5] = 0;
    SetRtcRegisters(&r[0], &r[1], &r[2], &r[3], &r[4], &r[5]);
}

// A file the stream wrote on the 16th, then changed as the row says: the day
// the stream answers for it on the 17th, and the date record beside it after
// the stream appended to it on the 17th. A file is of the day its records
// began with; only a file without a date (made by someone else) takes the
// day of the write. The days are far from the computer's, so that a file
// that goes by its host time shows.
struct ChangeCase {
    const char* Name;
    void (*Change)(TestDataRoot& root, HKroStreamDisk& disk);
    int Answered;
    const char* Record;
};

constexpr const char* WorkingCopy = "Simulator/SimDrives/RAMDrive/temp/w.tmp";
constexpr const char* WorkingCopyRecord = "Simulator/SimDrives/RAMDrive/temp/.w.tmp.date";

// Another day's file with its date record put in the working copy's place,
// as a card changed for a spare one brings it.
void ReplaceByAnotherDaysFile(TestDataRoot& root, HKroStreamDisk&)
{
    root.WriteFile(WorkingCopy, "<?xml version=\"1.0\"?>\n<data>\n  <object Date=\"14-03-2030\" />\n");
    root.WriteFile(WorkingCopyRecord, "2030-03-14\n");
}

const ChangeCase ChangeCases[] = {
    { "Untouched", [](TestDataRoot&, HKroStreamDisk&) {}, 20300316, "2030-03-16\n" },
    { "ReplacedByACopyOfAnotherDaysFile", ReplaceByAnotherDaysFile, 20300314, "2030-03-14\n" },
    { "RemovedAndMadeAgainBySomeoneElse",
        [](TestDataRoot& root, HKroStreamDisk&) {
            std::filesystem::remove_all(root.HostPath("Simulator/SimDrives/RAMDrive/temp"));
            // Its host time is of the 10th; it has no date record.
            root.WriteFile(WorkingCopy, "x\n");
            ASSERT_EQ(DeviceFileSetDate("SimDrives\\RAMDrive\\temp\\w.tmp", 2030, 3, 10), 0);
            std::filesystem::remove(root.HostPath(WorkingCopyRecord));
        },
        20300310, "2030-03-17\n" },
    { "RewrittenByTheStream",
        [](TestDataRoot& root, HKroStreamDisk& disk) {
            ReplaceByAnotherDaysFile(root, disk);
            root.WriteFile("Simulator/SimDrives/RAMDrive/day.txt", "a\n");
            disk.SetName("\\day.txt");
            ASSERT_EQ(disk.CopyFiltered(""), 0);
        },
        20300316, "2030-03-16\n" },
};

class FileChangeTest : public StreamDiskTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(FileChangeTest, TheDayOfAFileIsItsOwnAfterAChange)
{
    ResetHardwareRegisters();
    SetDeviceDay(2030, 3, 16);
    std::filesystem::create_directories(Root.HostPath("Simulator/SimDrives/RAMDrive/temp"));
    Disk.SetName2("\\temp\\w.tmp");
    ASSERT_EQ(Disk.WriteLine2("first"), 0);
    GetParam().Change(Root, Disk);

    SetDeviceDay(2030, 3, 17);
    int year = 0, month = 0, day = 0;
    EXPECT_EQ(Disk.GetFileDate("\\temp\\w.tmp", &year, &month, &day), 0);
    EXPECT_EQ(year * 10000 + month * 100 + day, GetParam().Answered);
    ASSERT_EQ(Disk.WriteLine2("next"), 0);
    EXPECT_EQ(Root.ReadFile(WorkingCopyRecord), GetParam().Record);
    HKroStreamDisk later { RamDrive };
    EXPECT_EQ(later.GetFileDate("\\temp\\w.tmp", &year, &month, &day), 0);
    EXPECT_EQ(std::string(GetParam().Record).substr(0, 10),
        std::to_string(year) + "-" + (month < 10 ? "0" : "") + std::to_string(month) + "-" + (day < 10 ? "0" : "")
            + std::to_string(day));
}

INSTANTIATE_TEST_SUITE_P(Changes, FileChangeTest, ::testing::ValuesIn(ChangeCases),
    [](const auto& info) { return std::string(info.param.Name); });

// A day file made again from its working copy on a later day (and closed
// there) is of the working copy's day.
TEST_F(StreamDiskTest, ACopyOfTheWorkingCopyIsOfItsDay)
{
    ResetHardwareRegisters();
    SetDeviceDay(2030, 3, 16);
    Disk.SetName("\\day.txt");
    Disk.SetName2("\\w.tmp");
    ASSERT_EQ(Disk.WriteLine2("record"), 0);
    SetDeviceDay(2030, 3, 17);
    Disk.CopyBack();
    ASSERT_EQ(Disk.WriteLine("footer"), 0);
    EXPECT_EQ(Root.ReadFile(std::string(RamHost) + "day.txt"), "record\nfooter\n");
    EXPECT_EQ(Root.ReadFile(std::string(RamHost) + ".day.txt.date"), "2030-03-16\n");
}

// A medium that has gone.
class AbsentDisk : public HKroStreamDisk {
public:
    using HKroStreamDisk::HKroStreamDisk;
    int IsPresent() override { return 0; }
};

TEST_F(StreamDiskTest, MissingMediumGivesStatus4AndWritesNothing)
{
    AbsentDisk absent(RamDrive);
    absent.SetName("\\absent.txt");
    EXPECT_EQ(absent.Check(), StreamNoMedium);
    EXPECT_EQ(absent.WriteLine("x"), int(StreamNoMedium));
    EXPECT_EQ(absent.Status, StreamNoMedium);
    EXPECT_FALSE(Root.Exists(std::string(RamHost) + "absent.txt"));
    EXPECT_EQ(Disk.Check(), StreamOk);
}

class StreamMmcTest : public ::testing::Test {
protected:
    StreamMmcTest() { Registry.RegTarget = &Target; }
    ~StreamMmcTest() override { Registry.RegTarget = nullptr; }

    TestDataRoot Root;
    TKroTarget Target { "QTX7800", "qtx7800" };
    HKroStreamMMC Card { "SimDrives\\SD_Card" };
};

TEST_F(StreamMmcTest, IsTheMediumThatKeepsFiles)
{
    EXPECT_EQ(Card.KeepsFiles(), 1);
    EXPECT_EQ(Card.IsPresent(), 1);
    EXPECT_EQ(Card.IsWritable(), 1);
    HKroStreamDisk disk("SimDrives\\RAMDrive");
    EXPECT_EQ(disk.KeepsFiles(), 0);
}

TEST_F(StreamMmcTest, SoftwareFoldersOnTheCardAreItsStatus)
{
    Card.SetName("\\t.txt");
    EXPECT_EQ(Card.WriteLine("x"), 0);

    Root.WriteFile("Simulator/SimDrives/SD_Card/QTX7800/SOFTWARE/OEM/readme.txt", "");
    EXPECT_EQ(Card.Check(), StreamOemSoftware);

    Root.WriteFile("Simulator/SimDrives/SD_Card/QTX7800/SOFTWARE/ORIGINAL/readme.txt", "");
    EXPECT_EQ(Card.WriteLine("y"), int(StreamOriginalSoftware));
    EXPECT_EQ(Card.WriteLine("z"), int(StreamOriginalSoftware));
    EXPECT_EQ(Root.ReadFile("Simulator/SimDrives/SD_Card/t.txt"), "x\ny\nz\n");
}

// A mail client that writes down what it is handed.
class RecordingMailPort : public HKroSMTP_Port {
public:
    using HKroSMTP_Port::HKroSMTP_Port;
    int Write(const char* text) override
    {
        Handed.push_back(text);
        return HKroSMTP_Port::Write(text);
    }
    std::vector<std::string> Handed;
};

int NoMail(void*, const char*) { return 0; }

TEST(SmtpPortTest, DisabledPortSwallowsLinesEnabledHandsThemOverInOnePiece)
{
    int context = 0;
    RecordingMailPort port(NoMail, &context, "alarm");
    EXPECT_EQ(port.MailCallback(), &NoMail);
    EXPECT_EQ(port.MailContext(), &context);
    EXPECT_STREQ(port.MailText(), "alarm");

    EXPECT_EQ(port.WriteLine("first"), 0);
    EXPECT_TRUE(port.Handed.empty());

    port.Enable();
    EXPECT_EQ(port.WriteLine("second"), 0);
    EXPECT_EQ(port.Handed, (std::vector<std::string> { "second\n" }));
    port.Send();
}

} // namespace
