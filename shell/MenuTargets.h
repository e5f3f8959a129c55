#pragma once

#include "gui/TKroRect.h"

class TKroView;

// The dialogs the desktop and its menus open whose classes belong to other
// subsystems. Each answers a new dialog for the menu to open, or none while
// the device has no such dialog: the entry then opens nothing.
TKroView* NewClockDialog(TKroRect bounds);
TKroView* NewInformationDialog(TKroRect bounds);
TKroView* NewEditorList(const char* title, TKroRect bounds);
TKroView* NewServiceNumberDialog(const char* title, TKroRect bounds);
TKroView* NewAliasDialog(const char* title, TKroRect bounds);
TKroView* NewResetsDialog(const char* title, TKroRect bounds);
TKroView* NewHardwareTestDialog(const char* title, TKroRect bounds);
