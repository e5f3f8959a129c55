#pragma once

#include "gui/TKroRect.h"

#include <cstdint>

class TKroComponent;
class TKroElement;
class TKroGroup;
class TKroHwInterfaceItem;
class TKroRelatedObject;
class TKroView;

// The makers each dialog family provides; the factory asks them in the
// order of its tables. A maker answers none for what it does not serve.
using ProgramDialogMaker = TKroView* (*)(TKroElement* element);
using EditorPageMaker = TKroView* (*)(TKroElement* element, TKroRect rect);
using PropertiesPageMaker = TKroView* (*)(TKroHwInterfaceItem* item, TKroElement* element, const char* title,
    TKroRect rect, uint8_t colour);
using PanelMaker = TKroView* (*)(TKroHwInterfaceItem* item, TKroGroup* page, TKroComponent* component);
using ItemPageMaker = TKroView* (*)(TKroRelatedObject* item, TKroRect rect);

// Switches (type 1, type 2, retry switches).
TKroView* MakeSwitchDialog(TKroElement* element);
// Conductivity, temperature, flow, pressure, 0/4-20 mA values and the
// relative conductivity.
TKroView* MakeMeasurementDialog(TKroElement* element);
// The conductivity cell, the temperature sensor and the 0/4-20 mA input.
TKroView* MakeMeasurementPropertiesPage(TKroHwInterfaceItem* item, TKroElement* element, const char* title,
    TKroRect rect, uint8_t colour);
// The RO unit's program menu.
TKroView* MakeRoUnitMenu(TKroElement* element);
// The process, component and alarm logs of the media.
TKroView* MakeLogDialog(TKroElement* element);
// The media: the memory card's and e-mail's menus, the network settings and
// the hard-disk menu.
TKroView* MakeMediaMenu(TKroElement* element);
// The hard disk's configuration copy menu (the service menu's "Harddisk").
TKroView* MakeMediaEditorPage(TKroElement* element, TKroRect rect);
// Modules: the menu of their sub-elements' program dialogs.
TKroView* MakeModuleMenu(TKroElement* element);
// Components: the editor page (monitored relays and soft starters with
// their status switch and current output).
TKroView* MakeComponentEditorPage(TKroElement* element, TKroRect rect);
// The channel-choice panel of each kind of hardware item.
TKroView* MakeHardwarePanel(TKroHwInterfaceItem* item, TKroGroup* page, TKroComponent* component);
// Tanks: level switches or a 0/4-20 mA level, storage and dosing tanks.
TKroView* MakeTankPropertiesPage(TKroHwInterfaceItem* item, TKroElement* element, const char* title,
    TKroRect rect, uint8_t colour);
// The dosing pump, the delayed outputs, the permeate valve and the display
// element.
TKroView* MakeOutputDialog(TKroElement* element);
// The alarm outputs and the recorder: a tab per related object.
TKroView* MakeRelatedObjectDialog(TKroElement* element);
// Alarm items and recorder items.
TKroView* MakeRelatedItemPage(TKroRelatedObject* item, TKroRect rect);
