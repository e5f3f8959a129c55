/*
 * Parses the factory file line by line into the key and the codes, stopping at the first fault. A
 * flag for each name marks it as taken, which exposes repeated names during the loop and missing
 * ones after it. Failures go through Refuse, which wipes the members before it records the fault,
 * so no half-read configuration remains.
 */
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

// The length is checked first, so the digit pairs stay inside the text. A bad digit returns with
// earlier bytes already written; Read clears them through Refuse.
bool ParseKey(const char* text, unsigned char* key)
{
    if (std::strlen(text) != 2 * TKroSecretBoxSeal::KeySize)
        return false;
    for (size_t i = 0; i < TKroSecretBoxSeal::KeySize; ++i) {
        const int high = HexDigit(text[2 * i]);
        const int low = HexDigit(text[2 * i + 1]);
        if (high < 0 || low < 0)
            return false;
        // The high digit comes first: "a5" gives 10 << 4 | 5 = 165.
        key[i] = static_cast<unsigned char>(high << 4 | low);
    }
    return true;
}

// Reads a run of minDigits to maxDigits decimal digits and nothing else.
bool ParseDigits(const char* text, int minDigits, int maxDigits, uint32_t& value)
{
    // The length limit also rules out overflow: Read allows at most 7 digits, so the value stays
    // below 10,000,000.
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

bool TKroFactoryConfig::Refuse(const char* fault, int line)
{
    Wipe();
    Fault = fault;
    FaultLine = line;
    return false;
}

bool TKroFactoryConfig::Read()
{
    Wipe();
    Fault = nullptr;
    FaultLine = 0;
    FILE* file = DeviceFileOpen(Path, "r");
    if (!file)
        return Refuse("the file cannot be opened", 0);

    const char* fault = nullptr;
    int number = 0;
    bool haveKey = false;
    bool haveMaster = false;
    bool haveCode = false;
    char line[160];
    while (!fault && std::fgets(line, sizeof line, file)) {
        ++number;
        const size_t length = std::strlen(line);
        // fgets stores at most 159 characters here. A full buffer without a newline is refused,
        // because the rest of a longer line would be read as a line of its own.
        if (length + 1 == sizeof line && line[length - 1] != '\n') {
            fault = "the line is too long";
            break;
        }
        StripLineEnd(line);
        if (line[0] == '#' || line[0] == '\0')
            continue;
        char* value = std::strchr(line, '=');
        if (!value) {
            fault = "the line is not of the form name=value";
            break;
        }
        *value++ = '\0';
        uint32_t digits = 0;
        // A repeated name fails the flag test and drops to the last branch.
        if (std::strcmp(line, KeyName) == 0 && !haveKey) {
            haveKey = ParseKey(value, Key);
            if (!haveKey)
                fault = "the key is not 64 hexadecimal digits";
        } else if (std::strcmp(line, MasterName) == 0 && !haveMaster) {
            // An empty value skips ParseDigits and leaves digits at 0, which means no master code.
            haveMaster = *value == '\0' || ParseDigits(value, 1, MasterDigits, digits);
            MasterCode = digits;
            if (!haveMaster)
                fault = "the master code is not up to 7 decimal digits";
        } else if (std::strcmp(line, CodeName) == 0 && !haveCode) {
            haveCode = ParseDigits(value, CodeDigits, CodeDigits, digits);
            DefaultCode = static_cast<int32_t>(digits);
            if (!haveCode)
                fault = "the access code is not 4 decimal digits";
        } else {
            fault = "the name is unknown or given twice";
        }
    }
    // Clears the last line read, which may hold the key, after good and faulty reads alike.
    sodium_memzero(line, sizeof line);
    std::fclose(file);

    if (fault)
        return Refuse(fault, number);
    // The master line has no such check: without it MasterCode stays 0.
    if (!haveKey)
        return Refuse("the key is missing", 0);
    if (!haveCode)
        return Refuse("the access code is missing", 0);
    return true;
}
