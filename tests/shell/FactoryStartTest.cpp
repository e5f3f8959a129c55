/*
 * Checks what the start-up builds from the factory file, the settings and the language file: the
 * seal, the security codes, the network password and the language records. Each test puts its
 * files in place before StartDevice and then looks at the global registry and StartFlags. Expected
 * values come from a TKroFactoryConfig that the test reads itself, independently of the started
 * device.
 */
#include "core/ObjectRegistry.h"
#include "core/TKroFactoryConfig.h"
#include "core/TKroFileLanguage.h"
#include "core/TKroTarget.h"
#include "core/TKroSecretBoxSeal.h"
#include "hardware/HardwareAccess.h"
#include "service/DAlias.h"
#include "service/DSecurityCodes.h"
#include "service/DServiceNumber.h"
#include "shell/DLanguage.h"
#include "shell/ReleaseDevice.h"
#include "shell/StartDevice.h"
#include "support/Device7800Test.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

using FactoryStartTest = Device7800Test;

TEST_F(FactoryStartTest, TheStartInstallsTheSealOfTheDeviceKey)
{
    StartDevice();
    ASSERT_NE(SecretSeal(), nullptr);
    EXPECT_EQ(SecretSeal(), Registry.RegSecretSeal);

    // What the device seals opens under the key of the factory file.
    char token[100] = {};
    // Sealed by the installed seal and opened below by a second one built from the file's key.
    // Using one object for both would pass with whatever key it held. Only the 4 characters are
    // sealed, without a terminator, so the text is rebuilt from the returned length.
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

TEST_F(FactoryStartTest, WithoutAUsableFactoryFileNoSealIsInstalled)
{
    // The first round runs with the file removed, the second with a file whose key is unusable.
    // ReleaseDevice ends each round so that the next start begins without a running device.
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

TEST_F(FactoryStartTest, TheSecurityRecordGetsTheFactoryCodes)
{
    StartDevice();
    TKroFactoryConfig config;
    ASSERT_TRUE(config.Read());
    ASSERT_NE(Registry.RegSecurityCodes, nullptr);
    EXPECT_EQ(Registry.RegSecurityCodes->AccessCode, config.DefaultCode);
    EXPECT_EQ(Registry.RegSecurityCodes->MasterCode(), config.MasterCode);
    // The master code is accepted beside the access code, while 0 is refused even though a usable
    // file was read.
    EXPECT_TRUE(Registry.RegSecurityCodes->AcceptsCode(config.MasterCode));
    EXPECT_FALSE(Registry.RegSecurityCodes->AcceptsCode(0));
}

TEST_F(FactoryStartTest, WithoutAUsableFactoryFileNoCodeIsBuiltIn)
{
    Root.WriteFile("Simulator/SimDrives/FlashKRO/c_factory.cfg", "garbled\n");
    StartDevice();
    ASSERT_NE(Registry.RegSecurityCodes, nullptr);
    // Without factory codes the access code is still a four-digit number, 1000 to 9999. The master
    // code is then 0, and because AcceptsCode refuses 0, a missing master code cannot be entered
    // as one.
    const int32_t code = Registry.RegSecurityCodes->AccessCode;
    EXPECT_GE(code, 1000);
    EXPECT_LE(code, 9999);
    EXPECT_EQ(Registry.RegSecurityCodes->MasterCode(), 0u);
    EXPECT_FALSE(Registry.RegSecurityCodes->AcceptsCode(0));
}

TEST_F(FactoryStartTest, TheNetworkLayerGetsACopyOfTheStoredPassword)
{
    TKroFactoryConfig config;
    ASSERT_TRUE(config.Read());
    TKroSecretBoxSeal seal(config.Key);
    char token[100] = {};
    // The settings hold the password in sealed form, so it is sealed here with the factory key,
    // the same key the device's seal uses after the start.
    ASSERT_TRUE(seal.Seal(reinterpret_cast<const unsigned char*>("abcdefghijklmno"), 15, token, sizeof token));
    Root.WriteFile("FlashDrive/c_program.xml",
        std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<data>\n<sec_codes>\n<pw>") + token
            + "</pw>\n</sec_codes>\n</data>\n");
    StartDevice();
    // Masked, so other start flags do not affect the check.
    EXPECT_EQ(StartFlags & StartSettingsFromBackup, StartSettingsFromBackup);
    EXPECT_STREQ(Registry.RegSecurityCodes->InternetPassword, "abcdefghijklmno");
    EXPECT_STREQ(Registry.RegInternetPassword, "abcdefghijklmno");
}

// The records of the settings file and the language file, made by the
// start-up in their registry entries.
TEST_F(FactoryStartTest, TheStartMakesTheRecordsAndOpensTheChosenLanguageFile)
{
    StartDevice();
    ASSERT_NE(Registry.RegLanguage, nullptr);
    EXPECT_STREQ(Registry.RegLanguage->File, "c_english.lan");
    ASSERT_NE(Registry.RegLanguageFile, nullptr);
    EXPECT_STREQ(Registry.RegLanguageFile->FileName(), "c_english.lan");
    EXPECT_EQ(StartFlags & StartLanguageFailed, 0u);
    EXPECT_NE(Registry.RegServiceNumber, nullptr);
    EXPECT_NE(Registry.RegAlias, nullptr);
    EXPECT_STREQ(Registry.RegInternetPassword, "");
}

TEST_F(FactoryStartTest, AMissingLanguageFileLeavesTheBuiltInTexts)
{
    std::remove(Root.HostPath("FlashDrive/c_english.lan").c_str());
    StartDevice();
    EXPECT_EQ(StartFlags & StartLanguageFailed, StartLanguageFailed);
    ASSERT_NE(Registry.RegLanguageFile, nullptr);
    // The language file object exists even though loading failed, and its sections then come from
    // the built-in texts.
    EXPECT_NE(Registry.RegLanguageFile->FindSection("[ID]"), nullptr);
}

} // namespace
