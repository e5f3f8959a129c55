#pragma once

#include "TKroDialog.h"

#include <cstdint>
#include <string>

class FTextGroup;
class TKroInputValue;

// The text of a value with implied decimals and a decimal comma ("12,5" for
// 125 with one decimal).
std::string DecimalText(uint32_t value, uint32_t decimals);

// The on-screen keypad of a numeric field. It edits an entry that starts
// with the field's value; OK asks "Are You Sure ?" with the entry, and the
// confirmation writes an entry inside the range into the field's working
// value (the field then writes the setting) or shows "Value out of range"
// and stays open. The entry is read in 64 bits, so no entry wraps into the
// range. The value is a signed word read as unsigned. The keypad of a masked
// field starts empty; OK on an entry nobody typed into closes it without
// change, so 0 is set only by typing it.
class TKroDialogInputValue : public TKroDialogConfirm {
public:
    static constexpr int EntrySize = 16;
    static constexpr uint32_t MaxEntryLength = 10;

    TKroDialogInputValue(int32_t& value, uint32_t minimum, uint32_t maximum, uint32_t decimals,
        const char* unit, const char* title, uint32_t number, TKroRect bounds, TKroInputValue* field);
    ~TKroDialogInputValue() override;

    void HandleEvent(TKroEvent& event) override;
    void Draw() override;

    virtual void DrawEntry();
    // The entry in units of the last decimal; anything above 32 bits stands
    // for "too large".
    virtual uint64_t ParseEntry();

    // The field is going away while the keypad is open: the keypad no longer
    // writes into it.
    void ForgetField();

    int32_t* Value;
    uint32_t Minimum;
    uint32_t Maximum;
    uint32_t Decimals;
    const char* Unit;
    char Entry[EntrySize] = {};
    uint32_t EntryLength = 0;
    uint32_t CommaEntered = 0;
    uint32_t DecimalsEntered = 0;
    uint32_t Error = 0;
    TKroInputValue* Field;
    FTextGroup* Texts;
    // One asterisk per character in place of the value and the entry.
    bool Masked;
    // A key changed the entry since the keypad opened.
    bool Typed = false;

private:
    std::string Shown(const std::string& text) const;
    void TypeDigit(char digit);
    void TypeComma();
    void Backspace();
    void Accept(TKroEvent& event);
    void Confirmed(TKroEvent& event);

    // Stands in for the field's working value once the field is gone.
    int32_t DetachedValue = 0;
};
