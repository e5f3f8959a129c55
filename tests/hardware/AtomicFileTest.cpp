/*
 * Checks that an atomic file either replaces its destination completely or leaves it as it was.
 * Writing goes through device paths, and the result is read back from the matching host file under
 * a test data root. The write cut makes a chosen write step fail, which shows what a broken-off
 * write leaves behind.
 */
#include "hardware/DeviceFile.h"
#include "hardware/DeviceWriteCut.h"
#include "hardware/HKroAtomicFile.h"
#include "support/TestDataRoot.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// The same file as HostFile, named the way the device code names it.
const char* const Destination = "SimDrives\\RAMDrive\\only.txt";
const std::string HostFile = "Simulator/SimDrives/RAMDrive/only.txt";

class AtomicFileTest : public ::testing::Test {
protected:
    TestDataRoot Root;
    // The cut is shared by all device writes, so it is disarmed here even when an assertion ends a
    // test early.
    void TearDown() override { DisarmDeviceWriteCut(); }
};

TEST_F(AtomicFileTest, CommitReplacesTheDestinationWhole)
{
    Root.WriteFile(HostFile, "old\n");
    HKroAtomicFile file(Destination);
    ASSERT_EQ(file.Begin(), 0);
    EXPECT_EQ(file.WriteLine("new"), 0);
    EXPECT_EQ(Root.ReadFile(HostFile), "old\n") << "nothing reaches the destination before the commit";
    EXPECT_EQ(file.Commit(), 0);
    EXPECT_EQ(Root.ReadFile(HostFile), "new\n");
    EXPECT_FALSE(Root.Exists(HostFile + ".tmp"));
}

TEST_F(AtomicFileTest, FailuresAndAbortKeepTheOldDestination)
{
    Root.WriteFile(HostFile, "old\n");
    {
        // The block ends the object's life without a commit, so its destructor has to drop the
        // temporary file.
        HKroAtomicFile file(Destination);
        ASSERT_EQ(file.Begin(), 0);
        file.WriteLine("dropped");
    }
    EXPECT_EQ(Root.ReadFile(HostFile), "old\n") << "a file never committed is dropped";
    EXPECT_FALSE(Root.Exists(HostFile + ".tmp"));

    // A directory standing where the temporary file should go makes the open fail. Every later
    // call then fails too, and the destination is not touched.
    std::filesystem::create_directories(Root.HostPath(HostFile + ".tmp"));
    HKroAtomicFile blocked(Destination);
    EXPECT_EQ(blocked.Begin(), 1);
    EXPECT_EQ(blocked.Write("x"), 1);
    EXPECT_EQ(blocked.Status, uint32_t(StreamWriteFailed));
    EXPECT_EQ(blocked.Commit(), 1);
    EXPECT_EQ(Root.ReadFile(HostFile), "old\n");
}

TEST_F(AtomicFileTest, WriteCutCountsStepsAndStopsAtTheCut)
{
    // Open, two writes, close and rename: five steps.
    ArmDeviceWriteCut(0);
    HKroAtomicFile file(Destination);
    ASSERT_EQ(file.Begin(), 0);
    file.Write("abcd");
    file.Write("efgh");
    ASSERT_EQ(file.Commit(), 0);
    EXPECT_EQ(DeviceWriteSteps(), 5);
    EXPECT_FALSE(DeviceWriteCutHappened());
    DisarmDeviceWriteCut();
    EXPECT_EQ(Root.ReadFile(HostFile), "abcdefgh");

    // A cut in the second write keeps half of it in the temporary file and
    // fails everything after it.
    ArmDeviceWriteCut(3);
    HKroAtomicFile cut(Destination);
    ASSERT_EQ(cut.Begin(), 0);
    EXPECT_EQ(cut.Write("1234"), 0);
    // Open is step 1 and the first write step 2, so this is step 3. Half of "5678" gets through,
    // which gives "123456".
    EXPECT_EQ(cut.Write("5678"), 1);
    EXPECT_TRUE(DeviceWriteCutHappened());
    EXPECT_EQ(cut.Commit(), 1);
    // Once cut, even a rename unrelated to the atomic file fails.
    EXPECT_EQ(DeviceFileRename("SimDrives\\RAMDrive\\only.txt", "SimDrives\\RAMDrive\\other.txt"), -1);
    DisarmDeviceWriteCut();
    EXPECT_EQ(Root.ReadFile(HostFile), "abcdefgh");
    EXPECT_EQ(Root.ReadFile(HostFile + ".tmp"), "123456") << "the cut leaves what was written";

    // A cut at the open truncates and fails; reads are not counted.
    ArmDeviceWriteCut(1);
    EXPECT_EQ(DeviceFileOpen("SimDrives\\RAMDrive\\only.txt", "w"), nullptr);
    // Succeeds although the cut has already happened.
    FILE* read = DeviceFileOpen("SimDrives\\RAMDrive\\only.txt", "r");
    ASSERT_NE(read, nullptr);
    std::fclose(read);
    DisarmDeviceWriteCut();
    EXPECT_EQ(Root.ReadFile(HostFile), "");
}

} // namespace
