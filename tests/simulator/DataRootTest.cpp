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
        fs::remove(root.HostPath(CardFolder));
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

TEST(DataRootTest, ANewWorkingDirectoryGetsACard)
{
    TestDataRoot root;
    fs::remove_all(root.HostPath("Simulator"));
    std::string message;
    ASSERT_TRUE(PrepareDataRoot(root.Path(), RO_FLASHDRIVE_SEED, false, message)) << message;
    EXPECT_TRUE(fs::is_directory(root.HostPath(CardFolder)));
}

} // namespace
