#include "MenuTargets.h"

#include "core/ObjectRegistry.h"
#include "service/AppDialogInfo.h"
#include "service/AppDialogResets.h"
#include "service/TKroDialogAlias.h"
#include "service/TKroDialogServiceNumber.h"

// Clock dialog over RegClock.
TKroView* NewClockDialog(TKroRect) { return nullptr; }

// The information pages.
TKroView* NewInformationDialog(TKroRect bounds) { return new AppDialogInfo("", bounds); }

// Editor list over the element list, kind mask 1, number 1001.
TKroView* NewEditorList(const char*, TKroRect) { return nullptr; }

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

// The hardware test dialog.
TKroView* NewHardwareTestDialog(const char*, TKroRect) { return nullptr; }
