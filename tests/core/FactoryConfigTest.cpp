#include "core/TKroFactoryConfig.h"
#include "support/TestDataRoot.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

const std::string ConfigPath = "Simulator/SimDrives/FlashKRO/c_factory.cfg";
const std::string KeyHex = "000102030405060708090a0b0c0d0e0f101112131415161718191A1B1C1D1E1F";

class FactoryConfigTest : public ::testing::Test {
protected:
    TestDataRoot Root;
    TKroFactoryConfig Config;
};

TEST_F(FactoryConfigTest, ReadsKeyAndBothCodes)
{
    Root.WriteFile(ConfigPath, "# made at the factory\r\nkey=" + KeyHex + "\r\nmaster=0123456\r\n\r\ncode=0815\r\n");
    ASSERT_TRUE(Config.Read());
    for (size_t i = 0; i < TKroSecretBoxSeal::KeySize; ++i)
        EXPECT_EQ(Config.Key[i], i);
    EXPECT_EQ(Config.MasterCode, 123456u);
    EXPECT_EQ(Config.DefaultCode, 815);
}

TEST_F(FactoryConfigTest, AnEmptyZeroOrMissingMasterCodeMeansNone)
{
    for (const char* master : { "master=\n", "master=0\n", "master=0000000\n", "" }) {
        SCOPED_TRACE(master);
        Root.WriteFile(ConfigPath, std::string("code=1234\n") + master + "key=" + KeyHex);
        ASSERT_TRUE(Config.Read());
        EXPECT_EQ(Config.MasterCode, 0u);
        EXPECT_EQ(Config.DefaultCode, 1234);
    }
}

TEST_F(FactoryConfigTest, AGarbledFileIsRefusedWhole)
{
    const std::string key = "key=" + KeyHex + "\n";
    for (const std::string& content : {
             std::string("code=1234\nmaster=1234567\n"),
             key + "master=1234567\n",
             "key=" + KeyHex.substr(1) + "\ncode=1234\n",
             "key=" + KeyHex + "0\ncode=1234\n",
             "key=g" + KeyHex.substr(1) + "\ncode=1234\n",
             key + "code=123\n",
             key + "code=12345\n",
             key + "code=+123\n",
             key + "code=12a4\n",
             key + "code=1234\nmaster=12345678\n",
             key + "code=1234\nmaster=-1\n",
             key + "code=1234\ncode=4321\n",
             key + key + "code=1234\n",
             key + "code=1234\nserial=1\n",
             key + "code=1234\ngarbage\n",
             key + "code = 1234\n",
             key + "code=1234\n" + std::string(300, 'x') + "\n",
             std::string(),
         }) {
        SCOPED_TRACE(content);
        Root.WriteFile(ConfigPath, content);
        EXPECT_FALSE(Config.Read());
        EXPECT_EQ(Config.MasterCode, 0u);
        EXPECT_EQ(Config.DefaultCode, 0);
        for (unsigned char byte : Config.Key)
            EXPECT_EQ(byte, 0);
    }
}

TEST_F(FactoryConfigTest, AMissingFileIsRefused)
{
    std::remove(Root.HostPath(ConfigPath).c_str());
    EXPECT_FALSE(Config.Read());
}

} // namespace
