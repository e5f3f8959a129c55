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

    const char* SecondLineText() const { return SecondLine.c_str(); }

    uint32_t OkCommand;

private:
    void EraseArea();

    std::string SecondLine;
};

// The confirm box every editing widget opens before it writes a changed
// value; its title is "Are You Sure ?" in the device's language.
class TKroAreYouSureBox : public TKroConfirmBox {
public:
    TKroAreYouSureBox(const char* line1, const char* line2, TKroRect bounds, uint32_t okCommand);
};
