#pragma once

#include "TKroDialog.h"

// A box of two lines without any button: no touch closes it, its opener
// does.
class TKroMessageBox : public TKroDialog {
public:
    TKroMessageBox(const char* title, const char* line1, const char* line2, TKroRect bounds);
};
