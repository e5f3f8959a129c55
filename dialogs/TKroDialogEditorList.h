#pragma once

#include "gui/TKroTabDialog.h"

#include <cstdint>
#include <utility>
#include <vector>

class TKroElement;
class TKroElementList;

// The inventory: one tab per element whose capability flags share a bit
// with the mask and that has an editor page, labelled with its display name
// and numbered with its "wne". A change on any page enters every page
// again, so a channel taken on one page shows as used on the others.
// Closing applies the settings of every element once; there is no cancel.
class TKroDialogEditorList : public TKroTabDialog {
public:
    TKroDialogEditorList(TKroElementList& elements, uint32_t mask, const char* title, uint32_t number,
        TKroRect bounds);

    void HandleEvent(TKroEvent& event) override;
    void ValueChanged() override;

    void BuildElementTabs();

    TKroElementList& Elements;
    uint32_t Mask;
    // The tabs in order with the element whose page each one holds.
    std::vector<std::pair<TKroTabItem*, TKroElement*>> Tabs;
};
