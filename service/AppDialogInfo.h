#pragma once

#include "gui/TKroTabDialog.h"

class FTextGroup;

// The Information dialog: read-only pages of the device's state. The pages
// of elements or features the device lacks are left out and the tabs below
// close up.
class AppDialogInfo : public TKroTabDialog {
public:
    static constexpr uint32_t DialogNumber = 200;
    // The software version every full version text begins with.
    static constexpr const char* BaseVersion = "1.01.03";

    // The title is always the dialog's own; the one passed is not used.
    AppDialogInfo(const char* title, TKroRect bounds);

private:
    void AddTab(const char* text, uint32_t number, TKroView* page);

    const FTextGroup* Texts;
    int32_t Rows = 0;
};
