/*
 * Checks that a sealed secret opens only with its own key, unchanged, and into a buffer that is
 * large enough. SealText turns a plain text into a token and OpenText turns a token back, while
 * the buffer test calls the seal directly so that it can choose its own sizes. The fixture's seal
 * uses KeyA; KeyB serves only to make a foreign token.
 */
#include "core/TKroSecretBoxSeal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr unsigned char KeyA[TKroSecretBoxSeal::KeySize] = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16,
    17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32 };
constexpr unsigned char KeyB[TKroSecretBoxSeal::KeySize] = { 32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20,
    19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1 };

std::string SealText(TKroSecretSeal& seal, const std::string& plain)
{
    // Returned as a C string, so the token ends at the first zero byte; 200 bytes leave ample room
    // for the short texts used here.
    char token[200] = {};
    EXPECT_TRUE(seal.Seal(reinterpret_cast<const unsigned char*>(plain.data()), plain.size(), token, sizeof token));
    return token;
}

bool OpenText(TKroSecretSeal& seal, const std::string& token, std::string& plain)
{
    unsigned char buffer[64];
    size_t length = 0;
    if (!seal.Open(token.c_str(), buffer, sizeof buffer, &length))
        return false;
    plain.assign(reinterpret_cast<const char*>(buffer), length);
    return true;
}

class SecretBoxSealTest : public ::testing::Test {
protected:
    TKroSecretBoxSeal Seal { KeyA };
};

TEST_F(SecretBoxSealTest, SealedSecretsOpenToTheSameBytes)
{
    // The explicit length 3 keeps the zero byte inside the last text; without it the string would
    // end after the a.
    const std::string plains[] = { "", "0", "4711", "4294967295", "abcdefghijklmno", std::string("a\0b", 3) };
    for (const std::string& plain : plains) {
        SCOPED_TRACE(plain);
        const std::string token = SealText(Seal, plain);
        // For the empty secret, this start value shows that a successful open really replaced the
        // text.
        std::string opened = "untouched";
        ASSERT_TRUE(OpenText(Seal, token, opened));
        EXPECT_EQ(opened, plain);
    }
}

TEST_F(SecretBoxSealTest, TokensAreUrlSafeBase64ThatFitOneSettingsLine)
{
    const std::string token = SealText(Seal, "abcdefghijklmno");
    EXPECT_EQ(token.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
        std::string::npos);
    EXPECT_EQ(token.find("abcdefghijklmno"), std::string::npos);
    // The longest password, with its tags, stays within a 98-character line.
    EXPECT_LE(("<pw>" + token + "</pw>").size(), 98u);
}

TEST_F(SecretBoxSealTest, EverySealUsesAFreshNonce)
{
    const std::string first = SealText(Seal, "1234");
    const std::string second = SealText(Seal, "1234");
    EXPECT_NE(first, second);
    std::string opened;
    EXPECT_TRUE(OpenText(Seal, second, opened));
    EXPECT_EQ(opened, "1234");
}

TEST_F(SecretBoxSealTest, AnyChangedCharacterMakesTheTokenFail)
{
    const std::string token = SealText(Seal, "secret");
    for (size_t i = 0; i < token.size(); ++i) {
        std::string changed = token;
        // An A becomes B and anything else becomes A, so the character differs at each position
        // yet stays within the token alphabet.
        changed[i] = changed[i] == 'A' ? 'B' : 'A';
        std::string opened;
        EXPECT_FALSE(OpenText(Seal, changed, opened)) << "position " << i;
    }
}

TEST_F(SecretBoxSealTest, ForeignAndMalformedTokensDoNotOpen)
{
    TKroSecretBoxSeal foreign(KeyB);
    const std::string token = SealText(foreign, "4711");
    const std::string own = SealText(Seal, "4711");
    // The own token appears one character short, one too long, cut to ten, with padding and
    // without its first character; an unsealed secret, an empty text and a character outside the
    // alphabet must fail as well.
    for (const std::string& bad : { token, own.substr(0, own.size() - 1), own + "A", own.substr(0, 10),
             std::string(), std::string("4711"), std::string("?"), own + "=", own.substr(1) }) {
        std::string opened = "untouched";
        EXPECT_FALSE(OpenText(Seal, bad, opened)) << bad;
        EXPECT_EQ(opened, "untouched");
    }
}

TEST_F(SecretBoxSealTest, BuffersThatAreTooSmallAreRefused)
{
    const std::string plain = "abcdefghijklmno";
    const std::string token = SealText(Seal, plain);
    char small[40];
    EXPECT_FALSE(Seal.Seal(reinterpret_cast<const unsigned char*>(plain.data()), plain.size(), small, sizeof small));
    // One byte more than the token, for its closing zero: the smallest buffer that has to do.
    std::vector<char> exact(token.size() + 1);
    EXPECT_TRUE(Seal.Seal(reinterpret_cast<const unsigned char*>(plain.data()), plain.size(), exact.data(), exact.size()));

    // One byte less than the 15-byte secret; the refused open must also leave length at 99.
    unsigned char opened[14];
    size_t length = 99;
    EXPECT_FALSE(Seal.Open(token.c_str(), opened, sizeof opened, &length));
    EXPECT_EQ(length, 99u);
}

} // namespace
