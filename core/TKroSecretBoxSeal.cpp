/*
 * Turns a short secret into a text token and back with libsodium's secretbox. Seal draws a nonce,
 * encrypts behind it in a stack buffer and encodes the whole as base64; Open takes the same steps
 * backwards and hands out bytes only after the box has authenticated. Both refuse to work when the
 * library did not initialise in the constructor, and both answer a bare false without the cause.
 */
#include "TKroSecretBoxSeal.h"

#include <sodium.h>

#include <cstring>

static_assert(TKroSecretBoxSeal::KeySize == crypto_secretbox_KEYBYTES);

namespace {

// Longest secret a token may carry; the settings' secrets are far shorter.
constexpr size_t MaxPlain = 64;
// Nonce 24, authentication tag 16 and 64 plain bytes make 104, the largest binary form either
// direction handles.
constexpr size_t MaxSealed = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + MaxPlain;
constexpr int TokenVariant = sodium_base64_VARIANT_URLSAFE_NO_PADDING;

} // namespace

TKroSecretBoxSeal::TKroSecretBoxSeal(const unsigned char (&key)[KeySize])
    : Ready(sodium_init() >= 0)
{
    std::memcpy(Key, key, KeySize);
}

TKroSecretBoxSeal::~TKroSecretBoxSeal() { sodium_memzero(Key, KeySize); }

bool TKroSecretBoxSeal::Seal(const unsigned char* plain, size_t length, char* token, size_t tokenSize)
{
    if (!Ready || !token || length > MaxPlain || (length > 0 && !plain))
        return false;
    const size_t sealedLength = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + length;
    // The encoded length includes the NUL: a 6-byte secret gives 46 sealed bytes, 62 characters
    // and so a tokenSize of at least 63.
    if (tokenSize < sodium_base64_ENCODED_LEN(sealedLength, TokenVariant))
        return false;

    unsigned char sealed[MaxSealed];
    unsigned char* nonce = sealed;
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    if (crypto_secretbox_easy(sealed + crypto_secretbox_NONCEBYTES, plain, length, nonce, Key) != 0)
        return false;
    sodium_bin2base64(token, tokenSize, sealed, sealedLength, TokenVariant);
    return true;
}

bool TKroSecretBoxSeal::Open(const char* token, unsigned char* plain, size_t plainSize, size_t* length)
{
    if (!Ready || !token || !plain || !length)
        return false;
    unsigned char sealed[MaxSealed];
    size_t sealedLength = 0;
    const char* end = nullptr;
    // Decoding stops at the first character outside the alphabet and still succeeds, so end must
    // stand on the NUL to rule out trailing text.
    if (sodium_base642bin(sealed, sizeof sealed, token, std::strlen(token), nullptr, &sealedLength, &end,
            TokenVariant)
            != 0
        || *end != '\0')
        return false;
    // Without this check the unsigned subtractions below would wrap on a short token.
    if (sealedLength < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES)
        return false;
    const size_t boxLength = sealedLength - crypto_secretbox_NONCEBYTES;
    const size_t plainLength = boxLength - crypto_secretbox_MACBYTES;
    if (plainLength > plainSize)
        return false;
    // At most 104 bytes were decoded, so the plain part fits in 64.
    unsigned char opened[MaxPlain];
    if (crypto_secretbox_open_easy(opened, sealed + crypto_secretbox_NONCEBYTES, boxLength, sealed, Key) != 0)
        return false;
    std::memcpy(plain, opened, plainLength);
    sodium_memzero(opened, sizeof opened);
    *length = plainLength;
    return true;
}
