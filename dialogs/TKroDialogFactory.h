#pragma once

#include "process/TKroViewFactory.h"

// The view factory of the configuration dialogs: it answers an element's
// program dialog and editor page, a hardware item's properties page and panel,
// with the first answer of the makers of the dialog families (a maker
// answers none for an element it does not serve). Registered at start-up.
class TKroDialogFactory : public TKroViewFactory {
public:
    TKroView* CreateProgramDialog(TKroElement* element) override;
    TKroView* CreateEditorPage(TKroElement* element, TKroRect rect) override;
    TKroView* CreatePropertiesPage(TKroHwInterfaceItem* item, TKroElement* element, const char* title,
        TKroRect rect, uint8_t colour) override;
    TKroView* CreatePanel(TKroHwInterfaceItem* item, TKroGroup* page, TKroComponent* component) override;
    // The rows of related-object views: a check box on the item's word, or
    // an actuator's percentage field.
    TKroView* CreateCheckBox(const char* label, uint32_t* word, uint32_t mask, TKroRect rect) override;
    TKroView* CreateValueField(const TKroValueFieldRequest& request) override;
    TKroView* CreateRelationDialog(TKroRelatedObjectList* list, const char* title, uint32_t windowNumber,
        uint32_t mask, TKroRect rect) override;
    TKroView* CreateItemPage(TKroRelatedObject* item, TKroRect rect) override;
};

// The factory the start-up registers; removed again at release.
void RegisterDialogFactory();
void RemoveDialogFactory();
