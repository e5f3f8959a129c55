#pragma once

#include "gui/TKroRect.h"

#include <cstdint>

class TKroComponent;
class TKroElement;
class TKroGroup;
class TKroHwInterfaceItem;
class TKroRelatedObject;
class TKroRelatedObjectList;
class TKroView;

// What a number field bound to a setting needs: its label and the two
// rectangles (the label's relative to the field), the bound word, the range,
// the implied decimals and the unit text.
struct TKroValueFieldRequest {
    const char* Label = "";
    uint32_t* Value = nullptr;
    int32_t Minimum = 0;
    int32_t Maximum = 0;
    int Decimals = 0;
    const char* Unit = "";
    TKroRect Bounds;
    TKroRect LabelBounds;
};

// The widgets and dialogs that process elements create are made by the
// layers above the process model: the GUI toolkit, the dialogs and the
// simulator host each register a factory that answers what it can make.
// Every operation answers none (or does nothing) in this base, so a factory
// overrides only its own; the process model links and runs with none.
class TKroViewFactory {
public:
    TKroViewFactory() = default;
    TKroViewFactory(const TKroViewFactory&) = delete;
    TKroViewFactory& operator=(const TKroViewFactory&) = delete;
    virtual ~TKroViewFactory() = default;

    // A check box labelled with the text, bound to the word with the mask.
    virtual TKroView* CreateCheckBox(const char* label, uint32_t* word, uint32_t mask, TKroRect rect);
    virtual TKroView* CreateValueField(const TKroValueFieldRequest& request);
    // The related-object dialog over the list: title, window number, the
    // capability mask its rows share a bit with, rectangle.
    virtual TKroView* CreateRelationDialog(TKroRelatedObjectList* list, const char* title, uint32_t windowNumber,
        uint32_t mask, TKroRect rect);
    virtual TKroView* CreateEditorPage(TKroElement* element, TKroRect rect);
    // The page of one related object (an alarm or recorder item) in a tab of
    // its owner's program dialog.
    virtual TKroView* CreateItemPage(TKroRelatedObject* item, TKroRect rect);
    virtual TKroView* CreateProgramDialog(TKroElement* element);
    // The channel-choice panel of a hardware binding item on the component's
    // editor page.
    virtual TKroView* CreatePanel(TKroHwInterfaceItem* item, TKroGroup* page, TKroComponent* component);
    // The properties page of a hardware binding item in the program dialog
    // of the element: title, rectangle, background colour.
    virtual TKroView* CreatePropertiesPage(TKroHwInterfaceItem* item, TKroElement* element, const char* title,
        TKroRect rect, uint8_t colour);
    // A component bound (1) or released (0) its channel; the host labels or
    // hides the matching simulator control.
    virtual void BindHostWidget(TKroElement* component, int bound);
};

// Registered factories are asked in the order of registration; the first
// answer that is not none is taken. A factory stays registered until it is
// removed; it is not owned.
void RegisterViewFactory(TKroViewFactory* factory);
void RemoveViewFactory(TKroViewFactory* factory);

TKroView* MakeCheckBox(const char* label, uint32_t* word, uint32_t mask, TKroRect rect);
TKroView* MakeValueField(const TKroValueFieldRequest& request);
TKroView* MakeRelationDialog(TKroRelatedObjectList* list, const char* title, uint32_t windowNumber, uint32_t mask,
    TKroRect rect);
TKroView* MakeEditorPage(TKroElement* element, TKroRect rect);
TKroView* MakeItemPage(TKroRelatedObject* item, TKroRect rect);
TKroView* MakeProgramDialog(TKroElement* element);
TKroView* MakePanel(TKroHwInterfaceItem* item, TKroGroup* page, TKroComponent* component);
TKroView* MakePropertiesPage(TKroHwInterfaceItem* item, TKroElement* element, const char* title, TKroRect rect,
    uint8_t colour);
// Every registered factory is told.
void NotifyHostBinding(TKroElement* component, int bound);
