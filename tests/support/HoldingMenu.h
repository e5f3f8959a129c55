#pragma once

#include "core/CommandCodes.h"
#include "core/ObjectRegistry.h"
#include "core/TKroEvent.h"
#include "gui/RegisteredDeskTop.h"
#include "gui/TKroDeskTop.h"
#include "gui/TKroDialog.h"
#include "service/DSecurityCodes.h"

// Holds a protected dialog as the security menu does: it opens it through
// the security record of the registry, keeps it while the code keypad
// asks, opens it on CmdCodeAccepted and deletes it when it was never
// opened (when it holds the next one, or goes).
class HoldingMenu : public TKroDialog {
public:
    HoldingMenu()
        : TKroDialog("Holder", 9500, TKroRect { 205, 30, 397, 452 })
    {
    }
    ~HoldingMenu() override { delete Held; }

    void Hold(TKroView* dialog)
    {
        delete Held;
        Held = dialog;
        if (Registry.RegSecurityCodes->OpenProtected(this, dialog))
            Held = nullptr;
    }
    void HandleEvent(TKroEvent& event) override
    {
        TKroDialog::HandleEvent(event);
        if (event.Command != CmdCodeAccepted)
            return;
        RegisteredDeskTop()->CloseTopWindow();
        RegisteredDeskTop()->OpenWindow(Held);
        Held = nullptr;
        event.Command = 0;
    }

    TKroView* Held = nullptr;
};
