#pragma once

#include "TKroEditBox.h"

#include <string>

class TKroDialogInputValue;

// A numeric field bound to a 32-bit setting with a range and implied
// decimals (125 with one decimal reads 12,5), shown with its label and unit.
// Settings are held as signed words; the field reads their bits unsigned.
// Touching the value box opens a keypad over the page; only a value
// confirmed there and inside the range reaches the setting.
class TKroInputValue : public TKroEditBox {
public:
    TKroInputValue(const char* label, uint32_t number, TKroRect bounds, int32_t& value, uint32_t minimum,
        uint32_t maximum, uint32_t decimals, const char* unit, TKroRect inner);
    ~TKroInputValue() override;

    // Opens a new keypad on the desktop.
    void Press(TKroEvent& event) override;
    void Draw() override;
    // The keypad changed the working value: it goes into the setting and the
    // page hears about it.
    void ValueChanged() override;

    virtual void SetUnitText(const char* text);

    // What the field shows for its working value: the number with its
    // decimals, or one asterisk per character of it when masked.
    std::string ShownValue() const;

    uint32_t Minimum;
    uint32_t Maximum;
    uint32_t Decimals;
    int32_t* Value;
    // The keypad edits this copy, taken at construction.
    int32_t WorkingValue;
    const char* Unit;
    // The keypad open now; none once it closed (the desktop deletes it).
    TKroDialogInputValue* Keypad = nullptr;
    // The field holds a secret (an access code): the value is never shown,
    // neither here nor on the keypad or its confirmation, and the keypad's
    // entry starts empty.
    bool Masked = false;
};
