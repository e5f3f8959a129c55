#include "MenuTargets.h"

#include "core/ObjectRegistry.h"
#include "dialogs/TKroDialogClock.h"
#include "dialogs/TKroDialogEditorList.h"
#include "process/TKroElementList.h"

// Clock dialog over RegClock.
TKroView* NewClockDialog(TKroRect bounds)
{
    return Registry.RegClock ? new TKroDialogClock("", *Registry.RegClock, bounds) : nullptr;
}

// The information pages.
TKroView* NewInformationDialog(TKroRect) { return nullptr; }

// Editor list over the element list, kind mask 1, number 1001.
TKroView* NewEditorList(const char* title, TKroRect bounds)
{
    TKroElementList* elements = Registry.RegElementList;
    return elements ? new TKroDialogEditorList(*elements, 0x1, title, 1001, bounds) : nullptr;
}

// Service number dialog over RegServiceNumber.
TKroView* NewServiceNumberDialog(const char*, TKroRect) { return nullptr; }

// Names dialog over RegAlias.
TKroView* NewAliasDialog(const char*, TKroRect) { return nullptr; }

// The resets dialog.
TKroView* NewResetsDialog(const char*, TKroRect) { return nullptr; }

// The hardware test dialog.
TKroView* NewHardwareTestDialog(const char*, TKroRect) { return nullptr; }
