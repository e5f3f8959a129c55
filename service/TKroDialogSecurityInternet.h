#pragma once

#include "gui/TKroDialog.h"

class DSecurityCodes;

// The internet password ("pw", never shown) and its write access. Closing
// the dialog hands the password to the network layer's copy,
// RegInternetPassword.
class TKroDialogSecurityInternet : public TKroDialog {
public:
    static constexpr uint32_t DialogNumber = 9550;
    static constexpr uint32_t PasswordFieldNumber = 9551;

    TKroDialogSecurityInternet(DSecurityCodes* record, const char* title, TKroRect bounds);

    void HandleEvent(TKroEvent& event) override;

    DSecurityCodes* Record;
};
