#pragma once

#include "gui/TKroGroup.h"
#include "gui/TKroTouchView.h"

#include <cstdint>

// The touch view of the group's tree that posts the command; none when no
// view does.
inline TKroTouchView* CommandKey(TKroGroup* group, uint32_t command)
{
    for (TKroView* view = group->First; view; view = view->Next) {
        if (auto* key = dynamic_cast<TKroTouchView*>(view); key && key->Command == command)
            return key;
        if (auto* inner = dynamic_cast<TKroGroup*>(view))
            if (TKroTouchView* key = CommandKey(inner, command))
                return key;
    }
    return nullptr;
}
