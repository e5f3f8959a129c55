#pragma once

#include "TKroElement.h"

#include <cstdint>

// An element that holds sub-elements as its view children and passes
// initialisation and related-object building on to them. Its program dialog
// is a menu of its sub-elements' program dialogs (made by the dialog layer
// through the view factory).
class TKroModule : public TKroElement {
public:
    TKroModule(uint32_t referenceCode, TKroRect bounds);

    // The element's (texts, hardware), then every child's.
    void Initialise() override;
    // The element's, then every child's.
    void NotifyRelated(TKroGroup* elementList) override;
    TKroView* CreateProgramDialog() override;
};
