#pragma once

#include "gui/TKroDialog.h"

class DAlias;

// The Names dialog: the device alias (company name) in one text field.
class TKroDialogAlias : public TKroDialog {
public:
    static constexpr uint32_t DialogNumber = 9030;
    static constexpr uint32_t FieldNumber = 9031;
    static constexpr uint8_t MaxLength = 39;
    // The keys of the keyboard, in their order on it: no capitals, no blank.
    static constexpr const char* Keys = "abcdefghijklmnopqrstuvwxyz0123456789_-.";

    TKroDialogAlias(DAlias* record, const char* title, TKroRect bounds);

    DAlias* Record;
};
