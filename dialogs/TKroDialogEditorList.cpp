/*
 * Shows one tab for each listed element that matches the mask and has an editor page. A change
 * refreshes all pages together, and closing applies the settings of the whole list, including
 * elements without a tab.
 */
#include "TKroDialogEditorList.h"

#include "core/CommandCodes.h"
#include "core/TKroEvent.h"
#include "gui/TKroScroller.h"
#include "process/TKroElement.h"
#include "process/TKroElementList.h"

TKroDialogEditorList::TKroDialogEditorList(TKroElementList& elements, uint32_t mask, const char* title,
    uint32_t number, TKroRect bounds)
    : TKroTabDialog(title, number, bounds)
    , Elements(elements)
    , Mask(mask)
{
    BuildElementTabs();
}

void TKroDialogEditorList::BuildElementTabs()
{
    int32_t row = 0;
    for (TKroView* view = Elements.First; view; view = view->Next) {
        auto* element = dynamic_cast<TKroElement*>(view);
        if (!element || !(element->GetKindFlags() & Mask))
            continue;
        TKroView* page = element->CreateEditorPage(PageRect);
        if (!page)
            continue;
        auto* tab = new TKroTabItem(element->DisplayName.c_str(), uint32_t(element->EditorPageBase), row, page);
        Insert(tab);
        Tabs.emplace_back(tab, element);
        // Counts only inserted tabs, so skipped elements leave no gap: if the second of three has
        // no page, the third gets row 1.
        ++row;
    }
}

void TKroDialogEditorList::HandleEvent(TKroEvent& event)
{
    TKroTabDialog::HandleEvent(event);
    if (event.Command == CmCancel) {
        event.Command = 0;
    } else if (event.Command == CmClose) {
        Client->Activate();
        Elements.ApplyAllSettings();
    }
    event.ClearInput();
}

void TKroDialogEditorList::ValueChanged()
{
    for (auto [tab, element] : Tabs) {
        tab->Text = element->DisplayName.c_str();
        // Every page is entered, not just the visible one, so a channel taken on one component's
        // page shows on the others.
        tab->Page->Enter();
    }
    TKroTabDialog::ValueChanged();
}
