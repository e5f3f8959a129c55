#pragma once

#include "TKroSecretSeal.h"

// The device's seal: authenticated encryption (XSalsa20-Poly1305) under the
// device key of the factory configuration. A token is the random nonce
// followed by the box, written as URL-safe base64 without padding; a token
// made under another key, or changed in any byte, does not open.
class TKroSecretBoxSeal : public TKroSecretSeal {
public:
    static constexpr size_t KeySize = 32;

    explicit TKroSecretBoxSeal(const unsigned char (&key)[KeySize]);
    ~TKroSecretBoxSeal() override;
    TKroSecretBoxSeal(const TKroSecretBoxSeal&) = delete;
    TKroSecretBoxSeal& operator=(const TKroSecretBoxSeal&) = delete;

    bool Seal(const unsigned char* plain, size_t length, char* token, size_t tokenSize) override;
    bool Open(const char* token, unsigned char* plain, size_t plainSize, size_t* length) override;

private:
    unsigned char Key[KeySize];
    bool Ready;
};
