#pragma once

#include <cstddef>

// Seals the device's secret settings (the access code and the internet
// password) before they are written to a settings file, and opens them when
// the file is read. A sealed secret is one text token of URL-safe base64
// without padding, so it never holds '<', '>' or a leading '?'. The device
// installs one seal at start-up; without a seal no secret can be written or
// read.
class TKroSecretSeal {
public:
    virtual ~TKroSecretSeal() = default;

    // Writes the token of the plain bytes into token (at most tokenSize bytes
    // with its NUL); false when it does not fit or sealing failed.
    virtual bool Seal(const unsigned char* plain, size_t length, char* token, size_t tokenSize) = 0;
    // Opens a token into plain (at most plainSize bytes) and stores its
    // length; false for a token that does not open (tampered, foreign or not
    // a token at all).
    virtual bool Open(const char* token, unsigned char* plain, size_t plainSize, size_t* length) = 0;
};

void SetSecretSeal(TKroSecretSeal* seal);
TKroSecretSeal* SecretSeal();
