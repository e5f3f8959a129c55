#pragma once

#include "core/TKroStreamableItem.h"

#include <cstdint>

// The operator's language choice, record "lan": the language's number (its
// position in the language list), its name and the file name of its language
// file in "..\FlashDrive\". The start-up loads it before any other record so
// that the language file of the last choice is opened.
class DLanguage : public TKroStreamable {
public:
    static constexpr int NameSize = 13;
    static constexpr int FileSize = 23;

    DLanguage();

    void Report(HKroStream* stream) override;

    int32_t Value = 0;
    char Text[NameSize] = "English";
    char File[FileSize] = "c_english.lan";
};
