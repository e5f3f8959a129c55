/*
 * Checks the security record on its own, without a screen: its defaults, its saved form, its lock
 * and code answers, and its printed report. Most tests set fields on the fixture's record and save
 * it to text, which they then inspect or load into a second record built with different values, so
 * that a match must come from loading. Saving and loading of the secrets depend on one global
 * seal, which the fixture sets before each test and takes away afterwards. A test that swaps the
 * seal has to put the fixture's back before it loads.
 */
#include "core/FTextGroup.h"
#include "core/TKroSecretBoxSeal.h"
#include "service/DSecurityCodes.h"
#include "support/RecordText.h"
#include "support/TestDataRoot.h"
#include "support/TestLanguage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

constexpr unsigned char DeviceKey[TKroSecretBoxSeal::KeySize] = { 7, 1, 7, 2, 7, 3, 7, 4, 7, 5, 7, 6, 7, 7, 7, 8, 7,
    9, 7, 10, 7, 11, 7, 12, 7, 13, 7, 14, 7, 15, 7, 16 };
// The first byte is given and the rest are zero, so this key already differs from DeviceKey at
// byte 0, 9 against 7.
constexpr unsigned char OtherKey[TKroSecretBoxSeal::KeySize] = { 9 };

// The line of tag in a saved record; "" when it has none.
std::string LineOf(const std::string& saved, const std::string& tag)
{
    const size_t start = saved.find("<" + tag + ">");
    if (start == std::string::npos)
        return {};
    // The newline is left out. If the record ends without one, find gives npos and substr simply
    // stops at the end of the text.
    return saved.substr(start, saved.find('\n', start) - start);
}

// Gives the text between the opening and closing tag. A missing tag and an empty value both give
// "", so callers can't tell them apart.
std::string ValueOf(const std::string& saved, const std::string& tag)
{
    const std::string line = LineOf(saved, tag);
    const size_t open = tag.size() + 2;
    // The opening tag takes open characters and the closing one open + 1. For "<pw>abc</pw>" open
    // is 4 and the line has 12 characters, so 12 - 8 - 1 = 3 are taken from position 4. The length
    // check keeps the unsigned subtraction from wrapping when the line is empty.
    return line.size() < 2 * open + 1 ? std::string() : line.substr(open, line.size() - 2 * open - 1);
}

// A security record under the device's seal, with the built-in texts.
class SecurityCodesTest : public ::testing::Test {
protected:
    // Members are built in this order, and Texts needs Root. Codes comes after the texts because
    // the first test reads its lines without calling LoadTexts.
    TestDataRoot Root;
    TestLanguage Texts { Root, RecordReportSections };
    TKroSecretBoxSeal Seal { DeviceKey };
    DSecurityCodes Codes { 7654321, 2468 };

    void SetUp() override { SetSecretSeal(&Seal); }
    // Runs before the members are destroyed, so the global pointer doesn't outlive Seal.
    void TearDown() override { SetSecretSeal(nullptr); }
};

TEST_F(SecurityCodesTest, DefaultsAndTheFactoryCodes)
{
    EXPECT_EQ(Codes.Flags, CodxInternetWrite);
    EXPECT_EQ(Codes.AccessCode, 2468);
    EXPECT_EQ(Codes.MenuLocks, 0);
    EXPECT_EQ(Codes.ProcessLocks, 0);
    EXPECT_STREQ(Codes.InternetPassword, "");
    ASSERT_NE(Codes.Texts(), nullptr);
    EXPECT_STREQ(Codes.Texts()->Line(0), "Pass word");
}

TEST_F(SecurityCodesTest, ReloadingTextsFollowsTheLanguageFile)
{
    TestLanguage german(Root, "[ID]\nQTX\n1000\n[]\n[SecurityCodes]\nPasswort\nAktivieren\n[]\n");
    Codes.LoadTexts();
    ASSERT_NE(Codes.Texts(), nullptr);
    EXPECT_STREQ(Codes.Texts()->Line(0), "Passwort");
}

TEST_F(SecurityCodesTest, SavesTheLeavesInOrderWithTheSecretsSealed)
{
    Codes.Flags = CodxActive | CodxInternetRead;
    Codes.AccessCode = 4711;
    Codes.MenuLocks = 5;
    Codes.ProcessLocks = 1;
    std::strcpy(Codes.InternetPassword, "riverpump");
    const std::string saved = SavedText(Codes);

    // Both tokens are read back from the saved text itself, so the comparison below fixes the
    // order of the leaves, the line breaks and the plain values. What the tokens look like is
    // checked separately in the loop.
    const std::string code = ValueOf(saved, "code");
    const std::string password = ValueOf(saved, "pw");
    EXPECT_EQ(saved,
        "<sec_codes>\n<codx>5</codx>\n<code>" + code + "</code>\n<menu>5</menu>\n<proc>1</proc>\n<pw>" + password
            + "</pw>\n</sec_codes>\n");
    for (const std::string& token : { code, password }) {
        EXPECT_GE(token.size(), 40u);
        EXPECT_EQ(token.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
            std::string::npos);
    }
    // Beside the values just set, the code the record was built with and the master code must not
    // appear either.
    EXPECT_EQ(saved.find("4711"), std::string::npos);
    EXPECT_EQ(saved.find("riverpump"), std::string::npos);
    EXPECT_EQ(saved.find("2468"), std::string::npos);
    EXPECT_EQ(saved.find("7654321"), std::string::npos);
}

TEST_F(SecurityCodesTest, SavedCodesAndPasswordsComeBackExactly)
{
    struct Case {
        int32_t Code;
        const char* Password;
    };
    // The cases run from code 0 with an empty password to a password of 15 letters, the longest
    // the Internet dialog's field takes.
    for (const Case& c : { Case { 0, "" }, Case { 7, "a" }, Case { 4711, "abc123" }, Case { 9999, "abcdefghijklmno" } }) {
        SCOPED_TRACE(c.Code);
        Codes.AccessCode = c.Code;
        std::strcpy(Codes.InternetPassword, c.Password);
        const std::string saved = SavedText(Codes);

        DSecurityCodes loaded(1, 1111);
        // Starting from "other" makes the empty password a real case: loading has to overwrite the
        // old text with "", not leave it standing.
        std::strcpy(loaded.InternetPassword, "other");
        LoadFrom(loaded, saved);
        EXPECT_EQ(loaded.AccessCode, c.Code);
        EXPECT_STREQ(loaded.InternetPassword, c.Password);
    }
}

TEST_F(SecurityCodesTest, SecretsThatDoNotOpenKeepTheirDefaults)
{
    Codes.AccessCode = 4711;
    std::strcpy(Codes.InternetPassword, "riverpump");
    const std::string saved = SavedText(Codes);
    const std::string code = ValueOf(saved, "code");
    const std::string password = ValueOf(saved, "pw");

    TKroSecretBoxSeal foreignSeal(OtherKey);
    // Saves the same secrets under another key, then restores the fixture's seal. Without the
    // restore the foreign record would open, and the global pointer would be left on a local
    // object.
    SetSecretSeal(&foreignSeal);
    const std::string foreign = SavedText(Codes);
    SetSecretSeal(&Seal);

    std::string tamperedCode = code;
    // Writes 'A', or 'B' where an 'A' already stands, so the character is sure to change.
    tamperedCode[10] = tamperedCode[10] == 'A' ? 'B' : 'A';
    std::string tamperedPassword = password;
    tamperedPassword.back() = tamperedPassword.back() == 'A' ? 'B' : 'A';

    struct Case {
        const char* Name;
        std::string Lines;
    };
    const Case cases[] = {
        { "tampered", "<sec_codes>\n<code>" + tamperedCode + "</code>\n<pw>" + tamperedPassword + "</pw>\n</sec_codes>\n" },
        { "foreign device", foreign },
        { "in the clear", "<sec_codes>\n<code>4711</code>\n<pw>riverpump</pw>\n</sec_codes>\n" },
        { "empty values", "<sec_codes>\n<code></code>\n<pw></pw>\n</sec_codes>\n" },
        { "missing", "<sec_codes>\n<codx>8</codx>\n</sec_codes>\n" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The fresh record's 1111 and empty password differ from the saved 4711 and "riverpump",
        // so a secret accepted by mistake would show. That includes the clear-text case, which
        // must be refused although it's readable.
        DSecurityCodes loaded(1, 1111);
        LoadFrom(loaded, c.Lines);
        EXPECT_EQ(loaded.AccessCode, 1111);
        EXPECT_STREQ(loaded.InternetPassword, "");
    }
}

TEST_F(SecurityCodesTest, MenuAndProcessLocks)
{
    struct Case {
        int32_t Flags;
        int32_t Menu;
        int32_t Process;
        int32_t Mask;
        int MenuAnswer;
        int ProcessAnswer;
    };
    // Both questions get the same mask and answer with the lock bits that fall in it, not with a
    // plain 1. With menu locks 15 and mask 4 the menu answer is 4, while process locks 1 give 1 &
    // 4 = 0. Without CodxActive both are 0. CodxDeactivatedTemp silences the menu locks but leaves
    // the process locks in force.
    const Case cases[] = {
        { CodxInternetWrite, 15, 1, 15, 0, 0 },
        { CodxActive, 15, 1, 4, 4, 0 },
        { CodxActive, 15, 1, 1, 1, 1 },
        { CodxActive, 8, 0, 8, 8, 0 },
        { CodxActive, 3, 1, 4, 0, 0 },
        { CodxActive | CodxDeactivatedTemp, 15, 1, 4, 0, 0 },
        { CodxActive | CodxDeactivatedTemp, 15, 1, 1, 0, 1 },
        { CodxDeactivatedTemp, 15, 1, 1, 0, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Flags << " " << c.Menu << " " << c.Process << " " << c.Mask);
        Codes.Flags = c.Flags;
        Codes.MenuLocks = c.Menu;
        Codes.ProcessLocks = c.Process;
        EXPECT_EQ(Codes.MenuProtected(c.Mask), c.MenuAnswer);
        EXPECT_EQ(Codes.ProcessProtected(c.Mask), c.ProcessAnswer);
    }
}

TEST_F(SecurityCodesTest, EndingTheTemporaryDeactivationClearsOnlyItsBit)
{
    Codes.Flags = CodxActive | CodxDeactivatedTemp | CodxInternetRead | CodxInternetWrite;
    Codes.EndTemporaryDeactivation();
    EXPECT_EQ(Codes.Flags, CodxActive | CodxInternetRead | CodxInternetWrite);
    // A second call must change nothing, which a mere toggle of the bit would fail.
    Codes.EndTemporaryDeactivation();
    EXPECT_EQ(Codes.Flags, CodxActive | CodxInternetRead | CodxInternetWrite);
}

// A temporary deactivation lasts until the main menu closes; a settings file
// that carries it must not lift the menu locks at the next start.
TEST_F(SecurityCodesTest, LoadingDropsTheTemporaryDeactivation)
{
    struct Case {
        int32_t Stored;
        int32_t Loaded;
    };
    const Case cases[] = {
        { CodxActive | CodxDeactivatedTemp, CodxActive },
        { CodxDeactivatedTemp, 0 },
        { CodxActive | CodxDeactivatedTemp | CodxInternetRead | CodxInternetWrite,
            CodxActive | CodxInternetRead | CodxInternetWrite },
        { CodxActive | CodxInternetRead, CodxActive | CodxInternetRead },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Stored);
        DSecurityCodes loaded(1, 1111);
        LoadFrom(loaded,
            "<sec_codes>\n<codx>" + std::to_string(c.Stored) + "</codx>\n<menu>15</menu>\n</sec_codes>\n");
        EXPECT_EQ(loaded.Flags, c.Loaded);
        // All menu locks are stored as 15, so a record loaded as active must answer with the
        // service bit straight away, even where the deactivation was stored.
        EXPECT_EQ(loaded.MenuProtected(MenuLockService), (c.Loaded & CodxActive) ? MenuLockService : 0);
    }
}

TEST_F(SecurityCodesTest, TheKeypadAcceptsTheAccessCodeAndTheMasterCode)
{
    struct Case {
        uint32_t Master;
        int32_t Code;
        uint64_t Entry;
        bool Accepted;
    };
    // Entries are compared in 64 bits: 4294967296 + 2468 has the same low 32 bits as 2468 and is
    // still refused, and so is 4294967295 against a code of -1. A master code of 0 counts as none,
    // so entry 0 passes just when the access code itself is 0.
    const Case cases[] = {
        { 7654321, 2468, 2468, true },
        { 7654321, 2468, 7654321, true },
        { 7654321, 2468, 2469, false },
        { 7654321, 2468, 0, false },
        { 0, 2468, 0, false },
        { 0, 0, 0, true },
        { 0, 2468, 2468, true },
        { 7654321, 2468, 4294967296ull + 2468, false },
        { 7654321, -1, 4294967295ull, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Master << " " << c.Code << " " << c.Entry);
        DSecurityCodes codes(c.Master, c.Code);
        EXPECT_EQ(codes.AcceptsCode(c.Entry), c.Accepted);
    }
}

TEST_F(SecurityCodesTest, TheDefaultReportShowsReadEnableOnly)
{
    // The write flag is set by default, yet its line is missing because reading is off; the next
    // test shows that line once reading is on. The lock sections are left out while the security
    // is inactive.
    EXPECT_EQ(ReportText(Codes),
        "=====================================================\n"
        "Security\n"
        "=====================================================\n"
        "\n"
        "Controller\n"
        " Activate           : Off\n"
        "\n"
        "Internet\n"
        " Read Enable        : Off\n"
        "\n");
}

TEST_F(SecurityCodesTest, TheActiveReportNamesEveryLockButNoSecret)
{
    Codes.Flags = CodxActive | CodxInternetRead;
    Codes.MenuLocks = MenuLockInventory | MenuLockMaintenance;
    Codes.ProcessLocks = ProcessLockMaintenance;
    Codes.AccessCode = 4711;
    std::strcpy(Codes.InternetPassword, "riverpump");
    const std::string report = ReportText(Codes);
    EXPECT_EQ(report,
        "=====================================================\n"
        "Security\n"
        "=====================================================\n"
        "\n"
        "Controller\n"
        " Activate           : On\n"
        "Menu security\n"
        "\n"
        " Programming        : Off\n"
        " Inventory          : On\n"
        " Service            : Off\n"
        "\n"
        "Process security\n"
        "\n"
        " Maintenance        : On\n"
        "\n"
        "Internet\n"
        " Read Enable        : On\n"
        " Write Enable       : Off\n"
        "\n");
    for (const char* secret : { "4711", "riverpump", "2468", "7654321" })
        EXPECT_EQ(report.find(secret), std::string::npos) << secret;
}

} // namespace
