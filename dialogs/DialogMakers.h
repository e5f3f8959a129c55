#pragma once

#include "gui/TKroRect.h"

#include <cstdint>

class TKroElement;
class TKroHwInterfaceItem;
class TKroView;

// The makers each dialog family provides; the factory asks them in the
// order of its tables. A maker answers none for what it does not serve.
using ProgramDialogMaker = TKroView* (*)(TKroElement* element);
using EditorPageMaker = TKroView* (*)(TKroElement* element, TKroRect rect);
using PropertiesPageMaker = TKroView* (*)(TKroHwInterfaceItem* item, TKroElement* element, const char* title,
    TKroRect rect, uint8_t colour);

// Switches (type 1, type 2, retry switches).
TKroView* MakeSwitchDialog(TKroElement* element);
// Conductivity, temperature, flow, pressure, 0/4-20 mA values and the
// relative conductivity.
TKroView* MakeMeasurementDialog(TKroElement* element);
// The conductivity cell, the temperature sensor and the 0/4-20 mA input.
TKroView* MakeMeasurementPropertiesPage(TKroHwInterfaceItem* item, TKroElement* element, const char* title,
    TKroRect rect, uint8_t colour);
// The process, component and alarm logs of the media.
TKroView* MakeLogDialog(TKroElement* element);
// The media: the memory card's and e-mail's menus, the network settings and
// the hard-disk menu.
TKroView* MakeMediaMenu(TKroElement* element);
// The hard disk's configuration copy menu (the service menu's "Harddisk").
TKroView* MakeMediaEditorPage(TKroElement* element, TKroRect rect);
