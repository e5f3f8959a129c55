#pragma once

#include "gui/TKroMenu.h"

#include <cstdint>
#include <vector>

class TKroElement;
class TKroModule;

// Command of the first row of a module's program menu; row k posts
// ModuleRowCommand + k.
constexpr uint32_t ModuleRowCommand = 61401;

// The program menu of a module (window 5000): one row per enabled
// sub-element, showing its status text, that opens the sub-element's
// program dialog. The rows keep the elements they were built for, so a
// sub-element enabled or disabled later opens no other element's dialog.
class TKroMenuProgramModule : public TKroMenu {
public:
    // firstRow: the row of the first sub-element (a menu with an entry of
    // its own above them starts at 1).
    TKroMenuProgramModule(TKroModule& module, const char* title, TKroRect bounds, int32_t firstRow);

    void HandleEvent(TKroEvent& event) override;

    TKroModule& Module;
    // ModuleRowCommand + the number of rows.
    uint32_t CommandEnd;
    std::vector<TKroElement*> RowElements;
};
