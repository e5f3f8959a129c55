#pragma once

#include "process/TKroViewFactory.h"

// The view factory of the configuration dialogs: it answers an element's
// program dialog and editor page, and a hardware item's properties page,
// with the first answer of the makers of the dialog families (a maker
// answers none for an element it does not serve). Registered at start-up.
class TKroDialogFactory : public TKroViewFactory {
public:
    TKroView* CreateProgramDialog(TKroElement* element) override;
    TKroView* CreateEditorPage(TKroElement* element, TKroRect rect) override;
    TKroView* CreatePropertiesPage(TKroHwInterfaceItem* item, TKroElement* element, const char* title,
        TKroRect rect, uint8_t colour) override;
};

// The factory the start-up registers; removed again at release.
void RegisterDialogFactory();
void RemoveDialogFactory();
