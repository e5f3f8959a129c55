#pragma once

#include "TKroEditBox.h"

struct TKroOptionEntry;

// A field showing the chosen entry of an option table, with an arrow
// button. Touching the value box opens a list box of the table's entries;
// the setting holds the index of the chosen entry, never its key.
class TKroComboBox : public TKroEditBox {
public:
    // The table belongs to the caller and outlives the box.
    TKroComboBox(const char* label, uint32_t number, TKroRect bounds, int32_t& value,
        const TKroOptionEntry* options, TKroRect inner);

    // Opens the list.
    void Press(TKroEvent& event) override;
    void Draw() override;
    void ValueChanged() override;
    void RequestRedraw() override;

    // The short text of the chosen entry; "" when the index lies beyond the
    // table.
    virtual const char* SelectedText();
    // A new list box of every entry, with the chosen one highlighted, opened
    // on the desktop, which deletes it when it closes.
    virtual void OpenList();

    const TKroOptionEntry* Options;
    int32_t* Value;

private:
    const TKroOptionEntry* SelectedEntry() const;
};
