#pragma once

#include "gui/TKroScroller.h"
#include "gui/TKroTabDialog.h"

class DSecurityCodes;
class FTextGroup;
class TKroCheckBox;
class TKroInputValue;
class TKroTabItem;

// The security controller over the record of the registry (which must
// exist): the tab dialog with the pages "Pass word", "Menu" and "Process".
// The two lock pages can be chosen only while the security is active.
class AppDialogSecurityController : public TKroTabDialog {
public:
    static constexpr uint32_t DialogNumber = 9100;

    AppDialogSecurityController(const char* title, TKroRect bounds);

    // Enables the "Menu" and "Process" tabs while the security is active.
    void ValueChanged() override;

    TKroTabItem* MenuTab;
    TKroTabItem* ProcessTab;

private:
    DSecurityCodes* Record;
    const FTextGroup* Texts;
};

// The "Pass word" page: "Activate", the access code (never shown) and
// "Deactivate temp."; the code and the temporary deactivation can be set
// only while the security is active.
class TKroDialogSecurityCodes : public TKroScroller {
public:
    static constexpr uint32_t CodeFieldNumber = 9504;

    TKroDialogSecurityCodes(
        DSecurityCodes* record, const char* title, TKroRect bounds, AppDialogSecurityController* controller);

    // The owner first; then the code field and "Deactivate temp." follow
    // "Activate", and so do the controller's tabs.
    void ValueChanged() override;

    DSecurityCodes* Record;
    AppDialogSecurityController* Controller;
    // Shows one asterisk per digit; its keypad starts empty.
    TKroInputValue* CodeField = nullptr;
    TKroCheckBox* DeactivateBox = nullptr;
};

// The "Menu" page: the menu locks of Programming, Inventory and Service.
class AppDialogSecurityMenu : public TKroScroller {
public:
    AppDialogSecurityMenu(DSecurityCodes* record, const char* title, TKroRect bounds);
};

// The "Process" page: the process lock of the maintenance.
class AppDialogSecurityProcess : public TKroScroller {
public:
    AppDialogSecurityProcess(DSecurityCodes* record, const char* title, TKroRect bounds);
};
