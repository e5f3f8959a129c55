/*
 * Checks how the factory configuration reader takes the key, the master code and the access code
 * from a file. The tests put the file into a test data root or remove it, call Config.Read and
 * look at what it left in Config. A refused file must name its fault and line and leave the key
 * and both codes zero.
 */
#include "core/TKroFactoryConfig.h"
#include "support/TestDataRoot.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

const std::string ConfigPath = "Simulator/SimDrives/FlashKRO/c_factory.cfg";
// 64 digits for 32 bytes, where byte i has the value i, so a swapped or shifted byte shows up in
// the comparison. Lower and upper case digits are mixed on purpose of coverage: both must be read.
const std::string KeyHex = "000102030405060708090a0b0c0d0e0f101112131415161718191A1B1C1D1E1F";

// GoogleTest builds the fixture anew for each test, but the cases looped over within one test
// share a single Config, so values left from an earlier read would show.
class FactoryConfigTest : public ::testing::Test {
protected:
    TestDataRoot Root;
    TKroFactoryConfig Config;
};

TEST_F(FactoryConfigTest, ReadsKeyAndBothCodes)
{
    // Leading zeros do not make a code octal: 0123456 reads as 123456 and 0815 as 815. The
    // comment, the blank line and the CRLF endings must be accepted too.
    Root.WriteFile(ConfigPath, "# made at the factory\r\nkey=" + KeyHex + "\r\nmaster=0123456\r\n\r\ncode=0815\r\n");
    ASSERT_TRUE(Config.Read());
    for (size_t i = 0; i < TKroSecretBoxSeal::KeySize; ++i)
        EXPECT_EQ(Config.Key[i], i);
    EXPECT_EQ(Config.MasterCode, 123456u);
    EXPECT_EQ(Config.DefaultCode, 815);
}

TEST_F(FactoryConfigTest, AnEmptyZeroOrMissingMasterCodeMeansNone)
{
    // The last case leaves the master line out altogether. The code comes before the key here and
    // the final line has no line break, so neither the order nor a closing newline may matter.
    for (const char* master : { "master=\n", "master=0\n", "master=0000000\n", "" }) {
        SCOPED_TRACE(master);
        Root.WriteFile(ConfigPath, std::string("code=1234\n") + master + "key=" + KeyHex);
        ASSERT_TRUE(Config.Read());
        EXPECT_EQ(Config.MasterCode, 0u);
        EXPECT_EQ(Config.DefaultCode, 1234);
    }
}

TEST_F(FactoryConfigTest, AGarbledFileIsRefusedWholeAndTheFaultIsNamed)
{
    const std::string key = "key=" + KeyHex + "\n";
    struct Case {
        std::string Content;
        const char* Fault;
        int Line;
    };
    const char* const badKey = "the key is not 64 hexadecimal digits";
    const char* const badCode = "the access code is not 4 decimal digits";
    const char* const badMaster = "the master code is not up to 7 decimal digits";
    const char* const badName = "the name is unknown or given twice";
    const char* const notAPair = "the line is not of the form name=value";
    const Case cases[] = {
        { "code=1234\nmaster=1234567\n", "the key is missing", 0 },
        { key + "master=1234567\n", "the access code is missing", 0 },
        { "key=" + KeyHex.substr(1) + "\ncode=1234\n", badKey, 1 },
        { "key=" + KeyHex + "0\ncode=1234\n", badKey, 1 },
        { "key=g" + KeyHex.substr(1) + "\ncode=1234\n", badKey, 1 },
        { key + "code=123\n", badCode, 2 },
        { key + "code=12345\n", badCode, 2 },
        { key + "code=+123\n", badCode, 2 },
        { key + "code=12a4\n", badCode, 2 },
        { key + "code=1234\nmaster=12345678\n", badMaster, 3 },
        { key + "# comment\n\ncode=1234\nmaster=-1\n", badMaster, 5 },
        { key + "code=1234\ncode=4321\n", badName, 3 },
        { key + key + "code=1234\n", badName, 2 },
        { key + "code=1234\nserial=1\n", badName, 3 },
        { key + "code=1234\ngarbage\n", notAPair, 3 },
        { key + "code = 1234\n", badName, 2 },
        { key + "code=1234\n" + std::string(300, 'x') + "\n", "the line is too long", 3 },
        { std::string(), "the key is missing", 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Content);
        Root.WriteFile(ConfigPath, c.Content);
        EXPECT_FALSE(Config.Read());
        EXPECT_EQ(Config.MasterCode, 0u);
        EXPECT_EQ(Config.DefaultCode, 0);
        for (unsigned char byte : Config.Key)
            EXPECT_EQ(byte, 0);
        ASSERT_NE(Config.Fault, nullptr);
        EXPECT_STREQ(Config.Fault, c.Fault);
        EXPECT_EQ(Config.FaultLine, c.Line);
    }
    // The last refused case has left a fault in Config, so the null check below proves that a good
    // read clears it.
    Root.WriteFile(ConfigPath, key + "code=1234\n");
    EXPECT_TRUE(Config.Read());
    EXPECT_EQ(Config.Fault, nullptr) << "a good read forgets the last fault";
}

TEST_F(FactoryConfigTest, AMissingFileIsRefused)
{
    // The result of remove is ignored, so the test holds whether or not the root came with such a
    // file.
    std::remove(Root.HostPath(ConfigPath).c_str());
    EXPECT_FALSE(Config.Read());
    EXPECT_STREQ(Config.Fault, "the file cannot be opened");
}

} // namespace
