#pragma once

#include "ToolkitFixture.h"

#include "core/CommandCodes.h"
#include "gui/BuildOptionTable.h"

#include "gui/TKroDialog.h"
#include "gui/TKroGroup.h"
#include "gui/TKroTouchView.h"

#include <string>

// Two entries for the combo boxes of the tests.
inline const TKroOptionEntry Intervals[] = {
    { 0, 12, "12", "12 hours" },
    { 0, 24, "24", "24 hours" },
    { 0, OptionTableEnd, "", "" },
};

// A settings dialog that counts the changes its widgets report.
class CountingDialog : public TKroDialog {
public:
    explicit CountingDialog(TKroRect bounds)
        : TKroDialog("Settings", 2000, bounds)
    {
    }
    void ValueChanged() override { ++Changes; }
    void RequestRedraw() override { ++RedrawRequests; }

    int Changes = 0;
    int RedrawRequests = 0;
};

// The toolkit with a settings dialog open in the dialog column, and helpers
// that touch views as the operator does.
class EditingTest : public ToolkitTest {
protected:
    CountingDialog* Page = nullptr;

    void SetUp() override
    {
        ToolkitTest::SetUp();
        Page = new CountingDialog(Tft.DialogRect());
        Desktop->OpenWindow(Page);
    }

    static TKroPoint Centre(const TKroView* view)
    {
        return { (view->TopLeft.x + view->BottomRight.x) / 2, (view->TopLeft.y + view->BottomRight.y) / 2 };
    }
    void TapCentre(const TKroView* view)
    {
        const TKroPoint centre = Centre(view);
        Tap(centre.x, centre.y);
    }
    // The touch view of the group's tree that posts the command.
    static TKroTouchView* KeyOf(TKroGroup* group, uint32_t command)
    {
        for (TKroView* view = group->First; view; view = view->Next) {
            if (auto* key = dynamic_cast<TKroTouchView*>(view); key && key->Command == command)
                return key;
            if (auto* inner = dynamic_cast<TKroGroup*>(view))
                if (TKroTouchView* key = KeyOf(inner, command))
                    return key;
        }
        return nullptr;
    }
    // Taps the key of the top window that posts the command.
    void TapKey(uint32_t command)
    {
        auto* top = dynamic_cast<TKroGroup*>(Desktop->Last);
        ASSERT_NE(top, nullptr);
        TKroTouchView* key = KeyOf(top, command);
        ASSERT_NE(key, nullptr) << "no key for " << command;
        TapCentre(key);
    }
    void TapKeys(const std::string& keys)
    {
        for (char key : keys)
            TapKey(key == '\b' ? CmKeyBase + 8 : CmKeyBase + uint8_t(key));
    }
    TKroView* Top() const { return Desktop->Last; }
};
