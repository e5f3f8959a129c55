#pragma once

#include "TKroWindow.h"

// A window that takes every touch reaching it, used or not, so the windows
// below never see one while it is open. Its client is its current child, so
// rows inserted later become active with it.
class TKroDialog : public TKroWindow {
public:
    TKroDialog(const char* title, uint32_t number, TKroRect bounds);

    void HandleEvent(TKroEvent& event) override;
};

// A dialog with a Cancel (red cross) and an OK (green tick) image button in
// its bottom strip, in place of the shown close button.
class TKroDialogConfirm : public TKroDialog {
public:
    TKroDialogConfirm(const char* title, uint32_t number, TKroRect bounds);
};
