#pragma once

#include "TKroDialog.h"

#include <string>

// A small box over a window asking one question in two lines. OK posts the
// command its opener chose and leaves the box open: the opener, served next
// in the same pass, reacts and closes it. Cancel closes it at once.
class TKroConfirmBox : public TKroDialogConfirm {
public:
    // The second line is copied and cut to the box's width, marked "~".
    TKroConfirmBox(const char* title, const char* line1, const char* line2, TKroRect bounds, uint32_t okCommand);

    void HandleEvent(TKroEvent& event) override;

    uint32_t OkCommand;
    // The second line as shown, cut to the box; a label of the client refers
    // to it, so it stays as it is while the box lives.
    std::string SecondLine;
};

// Closes the desktop's top window when it is a confirm box whose OK posts
// the command, the box that carried it; answers whether it did. A command
// that came from anywhere else closes nothing, so a window that receives its
// own confirmation command while it is on top never closes itself.
bool CloseConfirmBox(uint32_t okCommand);

// The confirm box every editing widget opens before it writes a changed
// value; its title is "Are You Sure ?" in the device's language.
class TKroAreYouSureBox : public TKroConfirmBox {
public:
    TKroAreYouSureBox(const char* line1, const char* line2, TKroRect bounds, uint32_t okCommand);
};
