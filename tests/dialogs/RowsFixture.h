#pragma once

#include "gui/EditingFixture.h"

#include "gui/TKroComboBox.h"
#include "gui/TKroEditBox.h"
#include "gui/TKroListBox.h"
#include "gui/TKroScroller.h"

#include <string>

// Helpers that edit the fields of an open dialog as the operator does: the
// value box touched, the keypad typed and confirmed twice, a list row
// touched and confirmed.
class RowsTest : public EditingTest {
protected:
    void TapBox(const TKroEditBox* field)
    {
        const TKroRect box = field->Box();
        Tap((box.a.x + box.b.x) / 2, (box.a.y + box.b.y) / 2);
    }
    // The keypad's entry is cleared first; keys as the keypad shows them.
    void EnterValue(const TKroEditBox* field, const std::string& keys)
    {
        TapBox(field);
        TapKeys(std::string(12, '\b') + keys);
        TapKey(CmOk);
        TapKey(CmOk);
    }
    // Touches row `index` of the field's list and confirms it.
    void Choose(const TKroEditBox* field, int index)
    {
        TapBox(field);
        auto* list = dynamic_cast<TKroListBox*>(Top());
        ASSERT_NE(list, nullptr);
        int row = 0;
        for (TKroView* view = list->Client->First; view; view = view->Next) {
            if (!dynamic_cast<TKroListItem*>(view))
                continue;
            if (row++ == index) {
                TapCentre(view);
                TapKey(CmOk);
                return;
            }
        }
        FAIL() << "no row " << index;
    }
};
