#include "TKroFactoryConfig.h"

#include "TextUtilities.h"
#include "hardware/DeviceFile.h"

#include <sodium.h>

#include <cstring>

namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool ParseKey(const char* text, unsigned char* key)
{
    if (std::strlen(text) != 2 * TKroSecretBoxSeal::KeySize)
        return false;
    for (size_t i = 0; i < TKroSecretBoxSeal::KeySize; ++i) {
        const int high = HexDigit(text[2 * i]);
        const int low = HexDigit(text[2 * i + 1]);
        if (high < 0 || low < 0)
            return false;
        key[i] = static_cast<unsigned char>(high << 4 | low);
    }
    return true;
}

// Reads a run of minDigits to maxDigits decimal digits and nothing else.
bool ParseDigits(const char* text, int minDigits, int maxDigits, uint32_t& value)
{
    const int count = static_cast<int>(std::strlen(text));
    if (count < minDigits || count > maxDigits)
        return false;
    value = 0;
    for (int i = 0; i < count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        value = value * 10 + static_cast<uint32_t>(text[i] - '0');
    }
    return true;
}

} // namespace

void TKroFactoryConfig::Wipe()
{
    sodium_memzero(Key, sizeof Key);
    MasterCode = 0;
    DefaultCode = 0;
}

bool TKroFactoryConfig::Read()
{
    Wipe();
    FILE* file = DeviceFileOpen(Path, "r");
    if (!file)
        return false;

    bool good = true;
    bool haveKey = false;
    bool haveMaster = false;
    bool haveCode = false;
    char line[160];
    while (good && std::fgets(line, sizeof line, file)) {
        const size_t length = std::strlen(line);
        if (length + 1 == sizeof line && line[length - 1] != '\n') {
            good = false;
            break;
        }
        StripLineEnd(line);
        if (line[0] == '#' || line[0] == '\0')
            continue;
        char* value = std::strchr(line, '=');
        if (!value) {
            good = false;
            break;
        }
        *value++ = '\0';
        uint32_t number = 0;
        if (std::strcmp(line, KeyName) == 0 && !haveKey) {
            good = haveKey = ParseKey(value, Key);
        } else if (std::strcmp(line, MasterName) == 0 && !haveMaster) {
            good = haveMaster = *value == '\0' || ParseDigits(value, 1, MasterDigits, number);
            MasterCode = number;
        } else if (std::strcmp(line, CodeName) == 0 && !haveCode) {
            good = haveCode = ParseDigits(value, CodeDigits, CodeDigits, number);
            DefaultCode = static_cast<int32_t>(number);
        } else {
            good = false;
        }
    }
    sodium_memzero(line, sizeof line);
    std::fclose(file);

    if (!good || !haveKey || !haveCode) {
        Wipe();
        return false;
    }
    return true;
}
