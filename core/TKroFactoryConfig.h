#pragma once

#include "TKroSecretBoxSeal.h"

#include <cstdint>

// The device's factory configuration, a file of its flash that is written at
// manufacture (on the simulator: by the host at its first start) and never by
// the device. It holds the key that seals the secret settings, the master
// access code and the factory default of the access code, one "name=value"
// line each:
//   key=<the device key as 64 hexadecimal digits>
//   master=<up to 7 decimal digits; empty or 0: no master code>
//   code=<4 decimal digits>
// Lines beginning with '#' are comments.
class TKroFactoryConfig {
public:
    static constexpr const char* Path = "SimDrives\\FlashKRO\\c_factory.cfg";
    static constexpr const char* KeyName = "key";
    static constexpr const char* MasterName = "master";
    static constexpr const char* CodeName = "code";
    static constexpr int MasterDigits = 7;
    static constexpr int CodeDigits = 4;

    TKroFactoryConfig() = default;
    ~TKroFactoryConfig() { Wipe(); }
    TKroFactoryConfig(const TKroFactoryConfig&) = delete;
    TKroFactoryConfig& operator=(const TKroFactoryConfig&) = delete;

    // Reads the file; false when it is missing or not exactly of the form
    // above (a key and a code are needed, every line must be known and
    // well-formed). The members are then left cleared and the fault says
    // what is wrong, without any value of the file.
    bool Read();
    // Clears the members, the key first.
    void Wipe();

    unsigned char Key[TKroSecretBoxSeal::KeySize] = {};
    // 0: no master code.
    uint32_t MasterCode = 0;
    int32_t DefaultCode = 0;

    // What the last Read found wrong (none after a good read) and the number
    // of the line, counted from 1 (0: the file as a whole).
    const char* Fault = nullptr;
    int FaultLine = 0;

private:
    bool Refuse(const char* fault, int line);
};
