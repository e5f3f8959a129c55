#pragma once

#include "gui/TKroDialogInputValue.h"

#include <cstdint>

// The keypad that asks for the access code before a protected dialog opens.
// Its entry starts empty and shows one asterisk per digit; OK or enter
// compares the whole entry (up to 10 digits, read in 64 bits, so no entry
// wraps onto a code) with the access code and the master code and posts
// CmdCodeAccepted for the owner of the protected dialog, or closes. It never
// changes the code, and it clears its whole entry buffer whenever it is done
// with an entry. Whichever way it goes, it erases its picture first.
class TKroDialogInputCode : public TKroDialogInputValue {
public:
    static constexpr uint32_t DialogNumber = 9501;
    static constexpr uint32_t MaxCodeDigits = 10;

    // masterCode 0: no master code.
    TKroDialogInputCode(int32_t* accessCode, uint32_t masterCode, const char* label, TKroRect bounds);
    ~TKroDialogInputCode() override;

    void HandleEvent(TKroEvent& event) override;
    void Draw() override;
    void DrawEntry() override;

    // Whether the entry as it stands would be accepted.
    bool EntryAccepted() const;

    char Digits[MaxCodeDigits + 1] = {};
    uint32_t DigitCount = 0;

private:
    void ClearEntry();

    uint32_t MasterCode;
};
