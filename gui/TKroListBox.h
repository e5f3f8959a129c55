#pragma once

#include "TKroDialog.h"
#include "TKroTouchView.h"

class FTextGroup;

// Row flags of a list row (the low bits of an option table entry's flag).
enum : uint8_t {
    ListRowNotChoosable = 0x1,
    ListRowUnderlined = 0x2,
};

// A list of options bound to a 32-bit setting (a signed word) that holds the
// value of the chosen row. Touching a row other than the current choice asks "Are You
// Sure ?" with the row's text; the confirmation writes the row's value,
// tells the widget that opened the list and closes the list. Cancelling the
// question keeps the list open with the old choice.
class TKroListBox : public TKroDialog {
public:
    TKroListBox(int32_t& value, const char* title, uint32_t number, TKroRect bounds, TKroView* widget);

    void HandleEvent(TKroEvent& event) override;
    // "[ListBox]" anew (a language change), with the close button's text.
    void LoadTexts() override;
    void Enter() override;
    // 1 once after a confirmed change, then 0.
    int IsModified() override;

    // Makes the row of the bound value the current, highlighted row and
    // brings it into view; whether there is such a row.
    virtual int SelectBoundValue();

    uint32_t ChosenValue;
    int32_t* Value;
    uint32_t Changed = 0;
    // Told about a confirmed change; none for a list used on its own.
    TKroView* Widget;
    FTextGroup* Texts;
};

// A row of a list box.
class TKroListItem : public TKroTouchView {
public:
    TKroListItem(const char* text, TKroRect bounds, uint32_t key, uint32_t value);
    // The row lies in row `index` of the list and its value is the index; a
    // row that cannot be chosen posts nothing.
    TKroListItem(const char* text, uint8_t rowFlags, uint32_t key, int32_t index);

    void Press(TKroEvent& event) override;
    void Draw() override;
    const char* GetText() override;
    uint32_t GetValue() override;

    uint32_t Key;
    const char* Text;
    uint8_t RowFlags;
    uint32_t Value;
};
