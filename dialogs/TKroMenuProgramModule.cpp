/*
 * Turns a module's enabled children into menu rows and opens the program dialog of the chosen one.
 * The constructor fixes the rows, and HandleEvent turns a row's command back into the element
 * stored for it. MakeModuleMenu builds the menu for elements that are modules and gives null for
 * others.
 */
#include "TKroMenuProgramModule.h"

#include "DialogMakers.h"
#include "core/ObjectRegistry.h"
#include "core/TKroEvent.h"
#include "gui/RegisteredDeskTop.h"
#include "gui/TKroDeskTop.h"
#include "gui/TKroScreen.h"
#include "process/TKroModule.h"

namespace {

constexpr uint32_t MenuNumber = 5000;

} // namespace

TKroMenuProgramModule::TKroMenuProgramModule(TKroModule& module, const char* title, TKroRect bounds,
    int32_t firstRow)
    : TKroMenu(title, MenuNumber, bounds)
    , Module(module)
{
    for (TKroView* child = module.First; child; child = child->Next) {
        auto* element = dynamic_cast<TKroElement*>(child);
        if (!element || !element->IsEnabled())
            continue;
        // The size before push_back serves as row, command offset and index into RowElements, so
        // skipped children leave no gap.
        const int32_t k = int32_t(RowElements.size());
        Insert(new TKroMenuItem(element->GetStatusText(), firstRow + k, ModuleRowCommand + uint32_t(k)));
        RowElements.push_back(element);
    }
    // Exclusive end: three rows post 61401 to 61403, and CommandEnd is 61404.
    CommandEnd = ModuleRowCommand + uint32_t(RowElements.size());
}

void TKroMenuProgramModule::HandleEvent(TKroEvent& event)
{
    TKroMenu::HandleEvent(event);
    if (event.Command < ModuleRowCommand || event.Command >= CommandEnd)
        return;
    TKroElement* element = RowElements[event.Command - ModuleRowCommand];
    // Cleared so that a later handler does not act on the command again.
    event.Command = 0;
    if (TKroDeskTop* desktop = RegisteredDeskTop())
        desktop->OpenWindow(element->CreateProgramDialog());
}

TKroView* MakeModuleMenu(TKroElement* element)
{
    auto* module = dynamic_cast<TKroModule*>(element);
    if (!module)
        return nullptr;
    constexpr int32_t MenuX = 205;
    const TKroRect bounds =
        Registry.RegScreen ? Registry.RegScreen->MenuRectAt(MenuX) : TKroRect { MenuX, 30, MenuX + 192, 452 };
    return new TKroMenuProgramModule(*module, module->GetText(), bounds, 0);
}
