#pragma once

#include "TKroDialog.h"

#include <string>

class FTextGroup;
class TKroInputLine;

// The on-screen keyboard of a text field. It edits a copy of the text (at
// most the maximum length); OK asks "Are You Sure ?" with the copy, and the
// confirmation writes it into the bound text. Only the codes of its own
// keys type characters: no other command is taken as a key. The keyboard of
// a masked field starts empty; OK on a copy nobody typed into closes it
// without change.
class TKroDialogInputLine : public TKroDialogConfirm {
public:
    TKroDialogInputLine(const char* title, uint32_t number, TKroRect bounds, char* text, uint8_t maxLength,
        TKroInputLine* field);
    ~TKroDialogInputLine() override;

    void HandleEvent(TKroEvent& event) override;
    void Draw() override;

    virtual void DrawEntry();

    // The field is going away while the keyboard is open: the keyboard no
    // longer writes into it.
    void ForgetField();

    TKroInputLine* Field;
    uint8_t MaxLength;
    char* Text;
    std::string EditCopy;
    FTextGroup* Texts;
    // One asterisk per character in place of the copy.
    bool Masked;
    // A key changed the copy since the keyboard opened.
    bool Typed = false;

protected:
    // The characters that have a key; set by the keyboard that makes them.
    std::string KeyCharacters;

private:
    std::string Shown() const;
    void Accept(TKroEvent& event);
    void Confirmed(TKroEvent& event);
};

// The keyboard with one key per allowed character, 8 to a row in at most 8
// rows, and a backspace key after them. Keys below the visible part of the
// client are reached by scrolling.
class TKroDialogInputString : public TKroDialogInputLine {
public:
    TKroDialogInputString(char* text, const char* allowed, const char* title, uint32_t number, uint8_t maxLength,
        TKroRect bounds, TKroInputLine* field);
};
