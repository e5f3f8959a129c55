#pragma once

#include "core/CommandCodes.h"
#include "gui/TKroConfirmBox.h"
#include "gui/TKroEditBox.h"
#include "gui/TKroListBox.h"
#include "gui/TKroScroller.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

// Edits the fields of an open dialog as the operator does, through the
// fixture's touch: the value box touched, the keypad typed and confirmed
// twice, a list row touched and confirmed.
class FieldHands {
public:
    FieldHands(std::function<void(int32_t, int32_t)> tap, std::function<void(uint32_t)> tapKey,
        std::function<TKroView*()> top)
        : Tap(std::move(tap))
        , TapKey(std::move(tapKey))
        , Top(std::move(top))
    {
    }

    void TapCentre(const TKroView* view)
    {
        Tap((view->TopLeft.x + view->BottomRight.x) / 2, (view->TopLeft.y + view->BottomRight.y) / 2);
    }
    void TapBox(const TKroEditBox* field)
    {
        const TKroRect box = field->Box();
        Tap((box.a.x + box.b.x) / 2, (box.a.y + box.b.y) / 2);
    }
    // The keypad's entry is cleared first; keys as the keypad shows them
    // (',' the decimal comma). The question is confirmed when it is asked;
    // a keypad that refused the value is closed.
    void EnterValue(const TKroEditBox* field, const std::string& keys)
    {
        TapBox(field);
        TKroView* keypad = Top();
        for (int i = 0; i < 12; ++i)
            TapKey(CmKeyBase + 8);
        for (char key : keys)
            TapKey(CmKeyBase + uint8_t(key));
        TapKey(CmOk);
        if (dynamic_cast<TKroAreYouSureBox*>(Top()))
            TapKey(CmOk);
        if (Top() == keypad)
            TapKey(CmClose);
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

    std::function<void(int32_t, int32_t)> Tap;
    std::function<void(uint32_t)> TapKey;
    std::function<TKroView*()> Top;
};
