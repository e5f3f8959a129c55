#include "MenuTargets.h"

#include "service/AppDialogHardwareTest.h"

// Clock dialog over RegClock.
TKroView* NewClockDialog(TKroRect) { return nullptr; }

// The information pages.
TKroView* NewInformationDialog(TKroRect) { return nullptr; }

// Editor list over the element list, kind mask 1, number 1001.
TKroView* NewEditorList(const char*, TKroRect) { return nullptr; }

// Service number dialog over RegServiceNumber.
TKroView* NewServiceNumberDialog(const char*, TKroRect) { return nullptr; }

// Names dialog over RegAlias.
TKroView* NewAliasDialog(const char*, TKroRect) { return nullptr; }

// The resets dialog.
TKroView* NewResetsDialog(const char*, TKroRect) { return nullptr; }

TKroView* NewHardwareTestDialog(const char* title, TKroRect bounds) { return new AppDialogHardwareTest(title, bounds); }
