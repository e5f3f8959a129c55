#pragma once

#include <cstdint>

// One entry of an option table, the list a choice widget offers. A table is
// an array of entries ended by one whose key is OptionTableEnd.
struct TKroOptionEntry {
    uint8_t Flags;      // bit 0: cannot be taken; bit 1: listed but not enabled
    uint32_t Key;
    const char* Text;
    const char* Text2;
};

enum : uint8_t {
    OptionTaken = 0x1,
    OptionDisabled = 0x2,
};

constexpr uint32_t OptionTableEnd = 0xFFFF;
