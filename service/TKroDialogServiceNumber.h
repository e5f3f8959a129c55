#pragma once

#include "gui/TKroDialog.h"

class DServiceNumber;

// The service telephone number in one text field.
class TKroDialogServiceNumber : public TKroDialog {
public:
    static constexpr uint32_t DialogNumber = 9001;
    static constexpr uint32_t FieldNumber = 9002;
    static constexpr uint8_t MaxLength = 19;
    // The keys of the keyboard, in their order on it.
    static constexpr const char* Keys = "1234567890 )(+";

    TKroDialogServiceNumber(DServiceNumber* record, const char* title, TKroRect bounds);

    DServiceNumber* Record;
};
