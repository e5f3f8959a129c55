#pragma once

#include "TKroEditBox.h"

#include <string>

class TKroDialogInputLine;

// A text field bound to a text buffer, drawn in a framed box with an
// optional label.
class TKroInputLine : public TKroEditBox {
public:
    TKroInputLine(const char* label, uint32_t number, TKroRect bounds, char* text, TKroRect inner, uint8_t showLabel);
    ~TKroInputLine() override;

    void Draw() override;

    // What the field shows: the text, or one asterisk per character of it
    // when masked.
    std::string ShownText() const;

    // Passed to the screen's text box: 0 left-aligned.
    uint8_t Alignment = 0;
    uint8_t ShowLabel;
    char* Text;
    // The keyboard open now; none once it closed (the desktop deletes it).
    TKroDialogInputLine* Keyboard = nullptr;
    // The field holds a secret (a password): the text is never shown,
    // neither here nor on the keyboard or its confirmation, and the
    // keyboard's entry starts empty.
    bool Masked = false;
};

// The text field edited with the on-screen keyboard: at most the maximum
// length, one key per allowed character. The bound buffer has room for the
// maximum length and the terminating NUL.
class TKroInputString : public TKroInputLine {
public:
    TKroInputString(const char* label, uint32_t number, TKroRect bounds, char* text, const char* allowed,
        TKroRect inner, uint8_t maxLength, uint8_t showLabel);

    // Opens a new keyboard on the desktop.
    void Press(TKroEvent& event) override;
    // The keyboard wrote the text: the page hears about it.
    void ValueChanged() override;

    uint8_t MaxLength;
    const char* Allowed;
    TKroRect KeyboardRect { 420, 60, 777, 393 };
};
