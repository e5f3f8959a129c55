/*
 * Checks how the factory configuration comes into being: preparing a data root writes one with
 * random values if there is none and leaves an existing one alone, even a damaged one.
 * TestDataRoot has already prepared its root when a test begins, so Prepare stands for a later
 * start on the same folder. The tests change or remove the file in between and compare its text
 * before and after.
 */
#include "core/TKroFactoryConfig.h"
#include "hardware/DeviceFile.h"
#include "simulator/DataRoot.h"
#include "simulator/FactoryConfigFile.h"
#include "support/TestDataRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const std::string ConfigPath = "Simulator/SimDrives/FlashKRO/c_factory.cfg";

class FactoryConfigFileTest : public ::testing::Test {
protected:
    TestDataRoot Root;

    void Prepare()
    {
        std::string message;
        ASSERT_TRUE(PrepareDataRoot(Root.Path(), RO_FLASHDRIVE_SEED, false, message)) << message;
    }
};

TEST_F(FactoryConfigFileTest, ANewRootGetsAPrivateConfigurationOfRandomValues)
{
    ASSERT_TRUE(Root.Exists(ConfigPath));
    struct stat status {};
    ASSERT_EQ(stat(Root.HostPath(ConfigPath).c_str(), &status), 0);
    // The mask drops the file type bits; what remains must be read and write for the owner alone.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    // No file under this second name may be left beside the finished one.
    EXPECT_FALSE(Root.Exists(ConfigPath + ".new"));

    TKroFactoryConfig config;
    ASSERT_TRUE(config.Read());
    // The master code has seven digits and the default code four, neither with a leading zero.
    EXPECT_GE(config.MasterCode, 1000000u);
    EXPECT_LE(config.MasterCode, 9999999u);
    EXPECT_GE(config.DefaultCode, 1000);
    EXPECT_LE(config.DefaultCode, 9999);

    // A second root gets values of its own.
    TestDataRoot other;
    TKroFactoryConfig otherConfig;
    ASSERT_TRUE(otherConfig.Read());
    // Compared over the full size of the array, since a random key may contain zero bytes.
    EXPECT_NE(std::string(reinterpret_cast<const char*>(config.Key), sizeof config.Key),
        std::string(reinterpret_cast<const char*>(otherConfig.Key), sizeof otherConfig.Key));
    EXPECT_NE(Root.ReadFile(ConfigPath), other.ReadFile(ConfigPath));
}

TEST_F(FactoryConfigFileTest, LaterStartsReuseTheConfiguration)
{
    const std::string first = Root.ReadFile(ConfigPath);
    Prepare();
    EXPECT_EQ(Root.ReadFile(ConfigPath), first);
}

TEST_F(FactoryConfigFileTest, ADamagedConfigurationIsKeptAsItIs)
{
    Root.WriteFile(ConfigPath, "key=12\n");
    // The file is unusable but present, so it stays. A new key could not open anything sealed
    // under the old one.
    Prepare();
    EXPECT_EQ(Root.ReadFile(ConfigPath), "key=12\n");
}

TEST_F(FactoryConfigFileTest, ARemovedConfigurationIsMadeAnew)
{
    const std::string first = Root.ReadFile(ConfigPath);
    fs::remove(Root.HostPath(ConfigPath));
    Prepare();
    ASSERT_TRUE(Root.Exists(ConfigPath));
    EXPECT_NE(Root.ReadFile(ConfigPath), first);
    TKroFactoryConfig config;
    EXPECT_TRUE(config.Read());
}

TEST_F(FactoryConfigFileTest, AnUnwritableFlashFolderIsReported)
{
    fs::remove(Root.HostPath(ConfigPath));
    fs::permissions(Root.HostPath("Simulator/SimDrives/FlashKRO"), fs::perms::owner_read | fs::perms::owner_exec);
    std::string message;
    const bool written = EnsureFactoryConfig(Root.Path(), message);
    // Given back before any check or skip can leave the test, so the folder can be cleaned up
    // afterwards.
    fs::permissions(Root.HostPath("Simulator/SimDrives/FlashKRO"), fs::perms::owner_all);
    if (geteuid() == 0)
        GTEST_SKIP() << "the super-user writes into any folder";
    EXPECT_FALSE(written);
    EXPECT_NE(message.find("c_factory.cfg"), std::string::npos) << message;
}

} // namespace
