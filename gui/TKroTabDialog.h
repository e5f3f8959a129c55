#pragma once

#include "TKroTouchView.h"
#include "TKroWindow.h"

#include <memory>

// A tab button of a tab dialog's tab column. It owns its page, a scroller
// that is never inserted into a group: the page's owner link leads to the
// button, so that the page's value changes, redraw requests and isolation
// climb through the button to the tab column and the dialog.
class TKroTabItem : public TKroTouchView {
public:
    // The button lies in row `row` of the tab column; the column stretches it
    // to its width.
    TKroTabItem(const char* text, uint32_t value, int32_t row, TKroView* page);
    ~TKroTabItem() override;

    // Opens the page (a highlighted tab posts nothing) and tells the dialog
    // that the page open so far is left.
    void Press(TKroEvent& event) override;
    void Draw() override;
    void ValueChanged() override;
    TKroView* GetPage() override;
    void Enter() override;
    // Redraws the tab column (a value shown on the tabs changed).
    void RequestRedraw() override;

    const char* Text;
    // Shown as the dialog's number while the page has the focus.
    uint32_t Value;
    TKroView* Page;

private:
    std::unique_ptr<TKroGroup> PageLink;
};

// A window with a column of tab buttons on the left and, on the right, the
// page of the tab pressed last. The focus is either on the tab column or on
// the open page; the window's number shows the pressed tab's value while
// its page has the focus. Like a dialog it takes every touch reaching it.
class TKroTabDialog : public TKroWindow {
public:
    TKroTabDialog(const char* title, uint32_t number, TKroRect bounds);

    void HandleEvent(TKroEvent& event) override;
    void Draw() override;
    // Puts a tab button into the tab column; the first one's page is opened.
    void Insert(TKroView* view) override;
    // The open page is left.
    void LeavePage() override;

    // Where the creator builds every page; absolute on the screen.
    TKroRect PageRect;
    TKroView* OpenPage = nullptr;
    int32_t TabColumnWidth = 172;
};
