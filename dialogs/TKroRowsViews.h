#pragma once

#include "TKroDialogRows.h"
#include "gui/TKroDialog.h"
#include "gui/TKroScroller.h"
#include "gui/TKroTabDialog.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class TKroElement;

// A configuration page: a scroller whose rows are its TKroDialogRows. A
// value change of a row refreshes the page's rules, then the page tells its
// owner (for a tab page, through its tab button, the tab dialog). Pages
// apply nothing by themselves: the tab dialog that holds them runs their
// apply steps when it closes.
class TKroRowsPage : public TKroScroller {
public:
    // Background colour 7 for the pages of program dialogs.
    TKroRowsPage(const char* header, const char* title, uint32_t numberBase, TKroRect bounds, uint8_t colour);

    void ValueChanged() override;
    // The page's own refresh, without telling the owner; owners call this
    // one when something the page shows may have changed.
    virtual void Refresh();

    TKroDialogRows Rows;
};

// A plain program dialog (the dialog rectangle, titled with the element's
// display name, numbered "wnp"): its rows are numbered from its window
// number. A value change refreshes its rules; CmClose applies its apply
// steps once, after the dialog's own handling, before the desktop deletes it.
class TKroRowsDialog : public TKroDialog {
public:
    TKroRowsDialog(const char* header, const char* title, uint32_t number, TKroRect bounds);

    void HandleEvent(TKroEvent& event) override;
    void ValueChanged() override;
    virtual void Refresh();

    TKroDialogRows Rows;
};

// A tab dialog whose tabs carry pages. Its refresh runs its own steps and
// refreshes every page of a rows page (so a unit chosen on one page shows
// on the others); CmClose first leaves the open page (the tab dialog's own
// handling), then runs the apply steps of every page, then its own.
class TKroRowsTabDialog : public TKroTabDialog {
public:
    TKroRowsTabDialog(const char* header, const char* title, uint32_t number, TKroRect bounds);

    void HandleEvent(TKroEvent& event) override;
    void ValueChanged() override;
    virtual void Refresh();

    // Adds a tab labelled with line k of the section, showing number base +
    // offset while its page is open; the tab owns the page. The first tab
    // added opens its page. A page of none adds nothing.
    void AddTab(size_t line, uint32_t offset, TKroView* page);
    // The page of tab k (0 the first).
    TKroView* Page(size_t k) const { return k < Pages.size() ? Pages[k] : nullptr; }
    size_t PageCount() const { return Pages.size(); }

    TKroDialogRows Rows;

private:
    std::vector<TKroView*> Pages;
};

// The screen's dialog rectangle (408,30)-(792,452) and its wide dialog
// rectangle (400,30)-(792,452), where program dialogs open.
TKroRect ProgramDialogRect();
TKroRect WideProgramDialogRect();

// The element's program dialog number "wnp", the base of its fields.
uint32_t ProgramNumberBase(const TKroElement& element);
