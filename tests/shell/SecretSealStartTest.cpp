/*
 * Starts and releases the device on a data root of its own and checks that a seal is installed
 * only between the two, and only when the factory file is usable. SecretSeal() and the registry
 * entry are checked side by side, as both must name the same object and both must be null after
 * the release.
 */
#include "core/ObjectRegistry.h"
#include "core/TKroFactoryConfig.h"
#include "core/TKroSecretBoxSeal.h"
#include "hardware/HardwareAccess.h"
#include "shell/ReleaseDevice.h"
#include "shell/StartDevice.h"
#include "support/TestDataRoot.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class SecretSealStartTest : public ::testing::Test {
protected:
    TestDataRoot Root;
    void SetUp() override
    {
        // The model code and the registers are global, so they are set again before each test.
        SetModelCode(Model7800);
        ResetHardwareRegisters();
    }
    // Both tests have already released the device when this runs, so ReleaseDevice must bear a
    // second call.
    void TearDown() override { ReleaseDevice(); }
};

TEST_F(SecretSealStartTest, TheStartInstallsTheSealOfTheDeviceKey)
{
    StartDevice();
    ASSERT_NE(SecretSeal(), nullptr);
    EXPECT_EQ(SecretSeal(), Registry.RegSecretSeal);

    // What the device seals opens under the key of the factory file.
    char token[100] = {};
    ASSERT_TRUE(SecretSeal()->Seal(reinterpret_cast<const unsigned char*>("4711"), 4, token, sizeof token));
    TKroFactoryConfig config;
    ASSERT_TRUE(config.Read());
    TKroSecretBoxSeal fileSeal(config.Key);
    unsigned char plain[8];
    size_t length = 0;
    ASSERT_TRUE(fileSeal.Open(token, plain, sizeof plain, &length));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(plain), length), "4711");

    ReleaseDevice();
    EXPECT_EQ(SecretSeal(), nullptr);
    EXPECT_EQ(Registry.RegSecretSeal, nullptr);
}

TEST_F(SecretSealStartTest, WithoutAUsableFactoryFileNoSealIsInstalled)
{
    // The first round has no factory file, the second one whose key is just two hex digits. The
    // release at the end of a round lets the next start begin from nothing.
    for (bool present : { false, true }) {
        SCOPED_TRACE(present);
        if (present)
            Root.WriteFile("Simulator/SimDrives/FlashKRO/c_factory.cfg", "key=00\ncode=1234\n");
        else
            std::remove(Root.HostPath("Simulator/SimDrives/FlashKRO/c_factory.cfg").c_str());
        StartDevice();
        EXPECT_EQ(SecretSeal(), nullptr);
        EXPECT_EQ(Registry.RegSecretSeal, nullptr);
        ReleaseDevice();
    }
}

} // namespace
