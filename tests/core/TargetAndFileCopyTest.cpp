/*
 * Checks the names and serial number a target reports, and the plain and atomic file copies on a
 * temporary data root. To see when data reaches the disk, the program's fsync is replaced by one
 * that records the path and size of each flushed file in SyncedFiles and then does the real flush.
 * The copy tests compare both the answer and the files left behind, above all when a copy fails.
 */
#include "core/FileCopy.h"
#include "core/TKroTarget.h"
#include "hardware/HardwareAccess.h"
#include "hardware/NovRamMap.h"
#include "support/TestDataRoot.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// The files flushed to the disk (fsync) by this program: the host path and
// the size each had then.
std::vector<std::pair<std::string, long>> SyncedFiles;

} // namespace

// Every fsync of the program comes here: it is recorded and then done.
extern "C" int fsync(int descriptor)
{
    char path[512] = "";
    // On Linux this link names the file behind an open descriptor, which fsync itself isn't told.
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    // readlink writes no terminator and answers -1 on failure, so the path is built from the
    // length, and is empty if there is none.
    const ssize_t length = readlink(link.c_str(), path, sizeof path - 1);
    struct stat info {};
    fstat(descriptor, &info);
    SyncedFiles.emplace_back(std::string(path, length > 0 ? size_t(length) : 0), long(info.st_size));
    // Calls the kernel directly, since a call to fsync would come back to this function without
    // end.
    return int(syscall(SYS_fsync, descriptor));
}

namespace {

TEST(TargetTest, NamesAndSerialNumberFromNovRam)
{
    ResetHardwareRegisters();
    // Nine digits are stored, but the target reports the first six.
    WriteNovRamBlock(NovRamSerialNumber, reinterpret_cast<const uint8_t*>("123456789"), 9);
    TKroTarget target("QTX7800", "qtx7x2x");
    EXPECT_STREQ(target.Name(), "QTX7800");
    EXPECT_STREQ(target.FilePrefix(), "qtx7x2x");
    EXPECT_STREQ(target.SerialNumber(), "123456");
}

class FileCopyTest : public ::testing::Test {
protected:
    TestDataRoot Root;
};

TEST_F(FileCopyTest, CopiesInBlocksIncludingPartialLastBlock)
{
    std::string content;
    // The repeating alphabet makes a lost or misplaced block show up in the comparison.
    for (int i = 0; i < 1300; ++i)
        content += char('a' + i % 26);
    Root.WriteFile("Simulator/SimDrives/RAMDrive/source.txt", content);
    EXPECT_EQ(CopyFile("SimDrives\\RAMDrive\\copy.txt", "SimDrives\\RAMDrive\\source.txt"), 0);
    EXPECT_EQ(Root.ReadFile("Simulator/SimDrives/RAMDrive/copy.txt"), content);
}

TEST_F(FileCopyTest, MissingSourceLeavesAnEmptyDestination)
{
    Root.WriteFile("Simulator/SimDrives/RAMDrive/copy.txt", "old");
    // The old content is gone although nothing was copied: the plain copy empties its destination
    // even if it finds no source.
    EXPECT_EQ(CopyFile("SimDrives\\RAMDrive\\copy.txt", "SimDrives\\RAMDrive\\missing.txt"), -1);
    EXPECT_TRUE(Root.Exists("Simulator/SimDrives/RAMDrive/copy.txt"));
    EXPECT_EQ(Root.ReadFile("Simulator/SimDrives/RAMDrive/copy.txt"), "");
}

TEST_F(FileCopyTest, UnopenableDestinationFails)
{
    Root.WriteFile("Simulator/SimDrives/RAMDrive/source.txt", "x");
    EXPECT_EQ(CopyFile("NoSuchFolder\\copy.txt", "SimDrives\\RAMDrive\\source.txt"), -1);
}

TEST_F(FileCopyTest, AtomicCopyKeepsTheOldFileWhenTheSourceIsMissing)
{
    Root.WriteFile("Simulator/SimDrives/FlashKRO/bank.xml", "good image");
    EXPECT_EQ(CopyFileAtomically("SimDrives\\FlashKRO\\bank.xml", "SimDrives\\RAMDrive\\missing.xml"), -1);
    EXPECT_EQ(Root.ReadFile("Simulator/SimDrives/FlashKRO/bank.xml"), "good image");
    // A failed copy must not leave its temporary file behind either.
    EXPECT_FALSE(Root.Exists("Simulator/SimDrives/FlashKRO/bank.xml.tmp"));

    Root.WriteFile("Simulator/SimDrives/RAMDrive/new.xml", "new image");
    EXPECT_EQ(CopyFileAtomically("SimDrives\\FlashKRO\\bank.xml", "SimDrives\\RAMDrive\\new.xml"), 0);
    EXPECT_EQ(Root.ReadFile("Simulator/SimDrives/FlashKRO/bank.xml"), "new image");
}

// The temporary copy is flushed to the disk whole before it replaces the
// file, so that a power loss of the computer cannot leave an empty file.
TEST_F(FileCopyTest, AtomicCopyFlushesTheTemporaryToTheDiskFirst)
{
    Root.WriteFile("Simulator/SimDrives/RAMDrive/new.xml", std::string(1300, 'n'));
    // Forgets earlier flushes, so the single entry expected below belongs to this copy.
    SyncedFiles.clear();
    EXPECT_EQ(CopyFileAtomically("SimDrives\\FlashKRO\\bank.xml", "SimDrives\\RAMDrive\\new.xml"), 0);
    ASSERT_EQ(SyncedFiles.size(), 1u);
    EXPECT_EQ(SyncedFiles[0].first, Root.HostPath("Simulator/SimDrives/FlashKRO/bank.xml.tmp"));
    // The size was taken at the moment of the flush, so 1300 shows that the whole content had been
    // written by then.
    EXPECT_EQ(SyncedFiles[0].second, 1300);
    EXPECT_EQ(Root.ReadFile("Simulator/SimDrives/FlashKRO/bank.xml"), std::string(1300, 'n'));
}

TEST_F(FileCopyTest, FolderCopyIsNotMadeButReportedDone)
{
    // The answer 1 stands for done, although neither folder exists in this test.
    EXPECT_EQ(CopyDirectory("a", "*.*", "b", "", ""), 1);
}

} // namespace
