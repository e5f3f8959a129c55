#include "MenuTargets.h"

#include "core/ObjectRegistry.h"
#include "dialogs/TKroDialogClock.h"
#include "dialogs/TKroDialogEditorList.h"
#include "process/TKroElementList.h"
#include "service/AppDialogHardwareTest.h"
#include "service/AppDialogInfo.h"
#include "service/AppDialogResets.h"
#include "service/TKroDialogAlias.h"
#include "service/TKroDialogServiceNumber.h"

// Clock dialog over RegClock.
TKroView* NewClockDialog(TKroRect bounds)
{
    return Registry.RegClock ? new TKroDialogClock("", *Registry.RegClock, bounds) : nullptr;
}

// The information pages.
TKroView* NewInformationDialog(TKroRect bounds) { return new AppDialogInfo("", bounds); }

// Editor list over the element list, kind mask 1, number 1001.
TKroView* NewEditorList(const char* title, TKroRect bounds)
{
    TKroElementList* elements = Registry.RegElementList;
    return elements ? new TKroDialogEditorList(*elements, 0x1, title, 1001, bounds) : nullptr;
}

// Service number dialog over RegServiceNumber.
TKroView* NewServiceNumberDialog(const char* title, TKroRect bounds)
{
    return new TKroDialogServiceNumber(Registry.RegServiceNumber, title, bounds);
}

// Names dialog over RegAlias.
TKroView* NewAliasDialog(const char* title, TKroRect bounds)
{
    return new TKroDialogAlias(Registry.RegAlias, title, bounds);
}

// The resets dialog.
TKroView* NewResetsDialog(const char* title, TKroRect bounds) { return new AppDialogResets(title, bounds); }

TKroView* NewHardwareTestDialog(const char* title, TKroRect bounds) { return new AppDialogHardwareTest(title, bounds); }
