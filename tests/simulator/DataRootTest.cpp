#include "simulator/DataRoot.h"
#include "support/TestDataRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

const char* const CardFolder = "Simulator/SimDrives/SD_Card";

// Removing the card folder pulls the card: a later start must not put it back,
// whatever else it lays out again.
TEST(DataRootTest, APulledCardStaysPulledAtLaterStarts)
{
    struct Case {
        const char* Name;
        bool Refresh;
        bool RemoveFlashDrive;
    };
    const Case cases[] = {
        { "root given by the caller", false, false },
        { "default root, refreshed at every start", true, false },
        { "flash drive removed as well", false, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TestDataRoot root;
        ASSERT_TRUE(fs::is_directory(root.HostPath(CardFolder)));
        fs::remove_all(root.HostPath(CardFolder));
        if (c.RemoveFlashDrive)
            fs::remove_all(root.HostPath("FlashDrive"));

        for (int start = 0; start < 2; ++start) {
            std::string message;
            ASSERT_TRUE(PrepareDataRoot(root.Path(), RO_FLASHDRIVE_SEED, c.Refresh, message)) << message;
            EXPECT_FALSE(root.Exists(CardFolder));
            EXPECT_TRUE(root.Exists("FlashDrive/c_sw.ini"));
            EXPECT_TRUE(fs::is_directory(root.HostPath("Simulator/SimDrives/RAMDrive")));
        }
    }
}

// A new card holds the folders the device's logs write in (the device makes
// no folders): each log's folder and its working-copy folder "temp".
TEST(DataRootTest, ANewWorkingDirectoryGetsACardWithTheLogFolders)
{
    TestDataRoot root;
    fs::remove_all(root.HostPath("Simulator"));
    std::string message;
    ASSERT_TRUE(PrepareDataRoot(root.Path(), RO_FLASHDRIVE_SEED, false, message)) << message;
    EXPECT_TRUE(fs::is_directory(root.HostPath(CardFolder)));
    for (const char* log : { "alarm", "data", "process" })
        EXPECT_TRUE(fs::is_directory(root.HostPath(std::string(CardFolder) + "/QTX7800/log/750342/" + log + "/temp")))
            << log;
}

} // namespace
