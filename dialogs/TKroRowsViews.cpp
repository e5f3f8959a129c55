/*
 * Ties a set of rows to the views that carry it, in an order that depends on what happens. A value
 * change refreshes the rows first and then goes to the base class, so whoever is told finds the
 * rules already up to date. A command goes to the base class first, and the rows are closed after
 * it. The tab dialog passes both on to its pages, but only to those that are rows pages.
 */
#include "TKroRowsViews.h"

#include "core/CommandCodes.h"
#include "core/ObjectRegistry.h"
#include "gui/TKroScreen.h"
#include "process/TKroElement.h"
#include "core/TKroEvent.h"

TKroRowsPage::TKroRowsPage(const char* header, const char* title, uint32_t numberBase, TKroRect bounds,
    uint8_t colour)
    : TKroScroller(title, bounds, colour)
    , Rows(header, numberBase)
{
}

void TKroRowsPage::ValueChanged()
{
    Refresh();
    TKroScroller::ValueChanged();
}

void TKroRowsPage::Refresh() { Rows.Refresh(); }

TKroRowsDialog::TKroRowsDialog(const char* header, const char* title, uint32_t number, TKroRect bounds)
    : TKroDialog(title, number, bounds)
    , Rows(header, number)
{
}

void TKroRowsDialog::HandleEvent(TKroEvent& event)
{
    TKroDialog::HandleEvent(event);
    if (event.Command == CmClose)
        Rows.Close();
}

void TKroRowsDialog::ValueChanged()
{
    Refresh();
    TKroDialog::ValueChanged();
}

void TKroRowsDialog::Refresh() { Rows.Refresh(); }

TKroRowsTabDialog::TKroRowsTabDialog(const char* header, const char* title, uint32_t number, TKroRect bounds)
    : TKroTabDialog(title, number, bounds)
    , Rows(header, number)
{
}

void TKroRowsTabDialog::HandleEvent(TKroEvent& event)
{
    TKroTabDialog::HandleEvent(event);
    if (event.Command != CmClose)
        return;
    for (TKroView* page : Pages) {
        if (auto* rows = dynamic_cast<TKroRowsPage*>(page))
            rows->Rows.Close();
    }
    Rows.Close();
}

void TKroRowsTabDialog::ValueChanged()
{
    Refresh();
    TKroTabDialog::ValueChanged();
}

void TKroRowsTabDialog::Refresh()
{
    Rows.Refresh();
    for (TKroView* page : Pages) {
        // Calls Refresh and not ValueChanged, which would tell the owner and so lead back into
        // this dialog's own refresh.
        if (auto* rows = dynamic_cast<TKroRowsPage*>(page))
            rows->Refresh();
    }
}

void TKroRowsTabDialog::AddTab(size_t line, uint32_t offset, TKroView* page)
{
    if (!page)
        return;
    // Taken before the push, so it equals the page's index in Pages: 0 for the first tab, 2 for
    // the third. With a number base of 500, an offset of 2 gives the tab number 502.
    const int32_t row = int32_t(Pages.size());
    Pages.push_back(page);
    Insert(new TKroTabItem(Rows.Line(line), Rows.NumberBase() + offset, row, page));
}

TKroRect ProgramDialogRect()
{
    return Registry.RegScreen ? Registry.RegScreen->DialogRect() : TKroRect { 408, 30, 792, 452 };
}

TKroRect WideProgramDialogRect()
{
    return Registry.RegScreen ? Registry.RegScreen->WideDialogRect() : TKroRect { 400, 30, 792, 452 };
}

uint32_t ProgramNumberBase(const TKroElement& element) { return uint32_t(element.ProgramDialogBase); }
