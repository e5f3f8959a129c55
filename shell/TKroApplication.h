#pragma once

#include "gui/TKroGroup.h"

// Root of the view tree over the whole screen. Every pass hands it the event
// first; its only child is the desktop.
class TKroApplication : public TKroGroup {
public:
    explicit TKroApplication(TKroRect bounds);
};
