/*
 * Checks that the device keeps its service code and password sealed in the files it writes, and
 * what it does when a token or the factory file is unusable. SetUp gives the data root a factory
 * file with known codes and builds DeviceSeal on the same key, so the tests can make tokens for
 * the device and open the ones it writes. A test then plants a security record in the flash bank
 * with WriteSettings, lets RunDevice start the host as a process of its own, and reads the result
 * from the working copy. The order matters: the bank has to be written before the run that is to
 * read it.
 */
#include "HeadlessRun.h"
#include "core/TKroFactoryConfig.h"
#include "core/TKroSecretBoxSeal.h"
#include "support/TestDataRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// These paths are relative to the data root. The bank is what the tests write as input; the
// working copy and the report are what the device writes.
const std::string FactoryPath = "Simulator/SimDrives/FlashKRO/c_factory.cfg";
const std::string BankPath = "Simulator/SimDrives/FlashKRO/c_program.xml";
const std::string WorkingCopyPath = "Simulator/SimDrives/RAMDrive/a_program.xml";
const std::string ReportPath = "Simulator/SimDrives/RAMDrive/a_program.txt";

// The scan of the root searches for both values as whole words, so neither may occur in a file for
// another reason.
const std::string Password = "zqxjkvbwpfmtgnr";
const int32_t Code = 8642;

std::string Seal(TKroSecretSeal& seal, const std::string& plain)
{
    char token[100] = {};
    // EXPECT rather than ASSERT, since an ASSERT cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(seal.Seal(reinterpret_cast<const unsigned char*>(plain.data()), plain.size(), token, sizeof token));
    return token;
}

// The plain text of a token; "<closed>" when it does not open.
std::string Open(TKroSecretSeal& seal, const std::string& token)
{
    unsigned char plain[64];
    size_t length = 0;
    if (!seal.Open(token.c_str(), plain, sizeof plain, &length))
        return "<closed>";
    return std::string(reinterpret_cast<const char*>(plain), length);
}

// Gives the text of the first element with this tag. The angle brackets are part of the search, so
// code does not match codx.
std::string ValueOf(const std::string& text, const std::string& tag)
{
    const size_t start = text.find("<" + tag + ">");
    if (start == std::string::npos)
        return "<missing>";
    // The 2 covers the angle brackets: in <pw>?</pw> the value starts at 0 + 2 + 2 = 4 and is one
    // character long. Without a closing tag the rest of the text is returned.
    const size_t value = start + tag.size() + 2;
    return text.substr(value, text.find("</" + tag + ">", value) - value);
}

// True when text holds word with no token or number character on either
// side, so that a run of digits inside a sealed token does not count.
bool HoldsWord(const std::string& text, const std::string& word)
{
    auto isTokenChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_'; };
    // A rejected match does not end the search: in "a8642 8642" the match at 1 follows a letter
    // and is skipped, and the one at 6 counts.
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const bool left = at == 0 || !isTokenChar(text[at - 1]);
        const bool right = at + word.size() == text.size() || !isTokenChar(text[at + word.size()]);
        if (left && right)
            return true;
    }
    return false;
}

// A settings run of ro-headless on a data root whose flash bank holds a
// settings image with the given security record.
class HeadlessSecretsTest : public ::testing::Test {
protected:
    TestDataRoot Root;
    TKroFactoryConfig Factory;
    // Can only be built once SetUp has read the key, hence the pointer.
    std::unique_ptr<TKroSecretBoxSeal> DeviceSeal;

    void SetUp() override
    {
        // Codes of their own, so that the scan below looks for numbers that
        // no other file of the root holds by chance.
        ASSERT_TRUE(Factory.Read());
        char keyHex[2 * TKroSecretBoxSeal::KeySize + 1] = {};
        // Each call writes two digits and a terminator, which the next call overwrites; the last
        // terminator takes the extra byte of the buffer.
        for (size_t i = 0; i < TKroSecretBoxSeal::KeySize; ++i)
            std::snprintf(keyHex + 2 * i, 3, "%02x", Factory.Key[i]);
        // Keeps the key that was read and replaces only the two codes.
        Root.WriteFile(FactoryPath, std::string("key=") + keyHex + "\nmaster=7319264\ncode=5821\n");
        ASSERT_TRUE(Factory.Read());
        // Shows that the second Read took its values from the file just written, the one the host
        // will use.
        ASSERT_EQ(Factory.MasterCode, 7319264u);
        DeviceSeal = std::make_unique<TKroSecretBoxSeal>(Factory.Key);
    }

    // The lines go into the record as they are, so each element has to bring its own line end.
    void WriteSettings(const std::string& securityLines)
    {
        Root.WriteFile(BankPath,
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<data>\n"
            "<sec_codes>\n<codx>9</codx>\n"
                + securityLines + "<menu>0</menu>\n<proc>0</proc>\n</sec_codes>\n</data>\n");
    }

    // A failed ASSERT in here leaves only this helper; the calling test goes on.
    void RunDevice()
    {
        const HeadlessResult result = RunHeadless(Root.Path(), "start\ntick 3\n");
        ASSERT_EQ(result.ExitCode, 0) << result.Output;
    }
};

TEST_F(HeadlessSecretsTest, SecretsAreStoredSealedAndNeverInTheClear)
{
    WriteSettings("<code>" + Seal(*DeviceSeal, std::to_string(Code)) + "</code>\n<pw>" + Seal(*DeviceSeal, Password)
        + "</pw>\n");
    RunDevice();

    // The device rewrote its working copy: the secrets come back exactly.
    const std::string saved = Root.ReadFile(WorkingCopyPath);
    EXPECT_EQ(Open(*DeviceSeal, ValueOf(saved, "code")), std::to_string(Code)) << saved;
    EXPECT_EQ(Open(*DeviceSeal, ValueOf(saved, "pw")), Password) << saved;
    EXPECT_TRUE(Root.Exists(ReportPath));

    // No file of the run, the report included, holds a secret in the clear.
    char keyHex[2 * TKroSecretBoxSeal::KeySize + 1] = {};
    for (size_t i = 0; i < TKroSecretBoxSeal::KeySize; ++i)
        std::snprintf(keyHex + 2 * i, 3, "%02x", Factory.Key[i]);
    // The key is searched for in its hexadecimal form, the form the factory file uses.
    const std::vector<std::string> secrets { Password, std::to_string(Code), std::to_string(Factory.MasterCode),
        std::to_string(Factory.DefaultCode), keyHex };
    int scanned = 0;
    for (const auto& entry : fs::recursive_directory_iterator(Root.Path())) {
        // The factory file holds the key and the codes in plain text by design, so it is the one
        // file left out.
        if (!entry.is_regular_file() || entry.path() == fs::path(Root.HostPath(FactoryPath)))
            continue;
        std::ifstream file(entry.path(), std::ios::binary);
        std::ostringstream content;
        content << file.rdbuf();
        ++scanned;
        for (const std::string& secret : secrets)
            EXPECT_FALSE(HoldsWord(content.str(), secret)) << entry.path() << " holds " << secret;
    }
    // Keeps the scan from passing because it saw too little. The bank, the working copy, the
    // report and the script stored by RunHeadless already make four.
    EXPECT_GT(scanned, 3);
}

TEST_F(HeadlessSecretsTest, SecretsSurviveARestart)
{
    WriteSettings("<code>" + Seal(*DeviceSeal, "17") + "</code>\n<pw>" + Seal(*DeviceSeal, "a") + "</pw>\n");
    RunDevice();
    // The second process has only the files of the first to start from. Had it sealed a token
    // again instead of its content, Open would give back a token here and not 17.
    RunDevice();
    const std::string saved = Root.ReadFile(WorkingCopyPath);
    EXPECT_EQ(Open(*DeviceSeal, ValueOf(saved, "code")), "17");
    EXPECT_EQ(Open(*DeviceSeal, ValueOf(saved, "pw")), "a");
}

TEST_F(HeadlessSecretsTest, TokensThatDoNotOpenKeepTheDefaults)
{
    // A valid key, but not the device's: its tokens are well formed and still must not open.
    const unsigned char otherKey[TKroSecretBoxSeal::KeySize] = { 1, 2, 3 };
    TKroSecretBoxSeal foreign(otherKey);
    std::string tampered = Seal(*DeviceSeal, std::to_string(Code));
    // Changes the character whatever it was: an A becomes a B, anything else an A.
    tampered[5] = tampered[5] == 'A' ? 'B' : 'A';
    // Covers an altered token, tokens of another key, secrets in plain text, and a record without
    // a password. Plain text is refused like a bad token.
    const std::string cases[] = {
        "<code>" + tampered + "</code>\n<pw>" + Seal(foreign, Password) + "</pw>\n",
        "<code>" + Seal(foreign, std::to_string(Code)) + "</code>\n<pw>" + Password + "</pw>\n",
        "<code>" + std::to_string(Code) + "</code>\n",
    };
    for (const std::string& lines : cases) {
        SCOPED_TRACE(lines);
        WriteSettings(lines);
        RunDevice();
        const std::string saved = Root.ReadFile(WorkingCopyPath);
        EXPECT_EQ(Open(*DeviceSeal, ValueOf(saved, "code")), std::to_string(Factory.DefaultCode)) << saved;
        // An unset password is stored as a bare question mark and not as a token, so it is read
        // without Open.
        EXPECT_EQ(ValueOf(saved, "pw"), "?");
        // Only the secrets are dropped; the rest of the record is still taken from the bank.
        EXPECT_EQ(ValueOf(saved, "codx"), "9");
    }
}

TEST_F(HeadlessSecretsTest, TheFactoryFileIsMadeOnceAndReused)
{
    const std::string fresh = Root.HostPath("fresh");
    ASSERT_EQ(RunHeadless(fresh.c_str(), "start\n").ExitCode, 0);
    const std::string first = Root.ReadFile("fresh/" + FactoryPath);
    ASSERT_FALSE(first.empty());
    ASSERT_EQ(RunHeadless(fresh.c_str(), "start\n").ExitCode, 0);
    EXPECT_EQ(Root.ReadFile("fresh/" + FactoryPath), first);
    // The new root has values of its own and not those that SetUp wrote.
    EXPECT_NE(Root.ReadFile(FactoryPath), first);
}

// The headless host refuses to start on a factory file it cannot use, exits
// with 2 and leaves both the file and the settings untouched.
TEST_F(HeadlessSecretsTest, AnUnusableFactoryFileStopsTheHostWithExitCode2)
{
    WriteSettings("<code>" + Seal(*DeviceSeal, std::to_string(Code)) + "</code>\n");
    const std::string bank = Root.ReadFile(BankPath);
    Root.WriteFile(FactoryPath, "key=0123\ncode=5821\n");
    const HeadlessResult result = RunHeadless(Root.Path(), "clock 2026-02-03 04:05:06\nstart\nprint relays\n");
    EXPECT_EQ(result.ExitCode, 2) << result.Output;
    EXPECT_NE(result.Output.find("ro-headless: the factory configuration " + Root.HostPath(FactoryPath)
                  + " cannot be used: line 1: the key is not 64 hexadecimal digits."),
        std::string::npos)
        << result.Output;
    EXPECT_NE(result.Output.find("Remove the file to get new values"), std::string::npos) << result.Output;
    EXPECT_EQ(result.Output.find("relays"), std::string::npos) << "the script stops";
    EXPECT_EQ(Root.ReadFile(FactoryPath), "key=0123\ncode=5821\n");
    EXPECT_EQ(Root.ReadFile(BankPath), bank);
    EXPECT_FALSE(Root.Exists(WorkingCopyPath)) << "the device did not start";

    // Removing the file mends it: new values, and the sealed code falls back
    // to the new default.
    fs::remove(Root.HostPath(FactoryPath));
    ASSERT_EQ(RunHeadless(Root.Path(), "start\ntick 3\n").ExitCode, 0);
    TKroFactoryConfig fresh;
    ASSERT_TRUE(fresh.Read());
    // DeviceSeal still has the old key and could not open what the device writes now.
    TKroSecretBoxSeal freshSeal(fresh.Key);
    EXPECT_EQ(Open(freshSeal, ValueOf(Root.ReadFile(WorkingCopyPath), "code")), std::to_string(fresh.DefaultCode));
}

} // namespace
