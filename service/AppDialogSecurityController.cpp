#include "AppDialogSecurityController.h"

#include "DSecurityCodes.h"
#include "core/ObjectRegistry.h"
#include "gui/Colours.h"

AppDialogSecurityController::AppDialogSecurityController(const char* title, TKroRect bounds)
    : TKroTabDialog(title, DialogNumber, bounds)
    , MenuTab(nullptr)
    , ProcessTab(nullptr)
    , Record(Registry.RegSecurityCodes)
    , Texts(nullptr)
{
}

void AppDialogSecurityController::ValueChanged() {}

TKroDialogSecurityCodes::TKroDialogSecurityCodes(
    DSecurityCodes* record, const char* title, TKroRect bounds, AppDialogSecurityController* controller)
    : TKroScroller(title, bounds, ColGrey)
    , Record(record)
    , Controller(controller)
    , CodeField(nullptr)
    , DeactivateBox(nullptr)
{
}

void TKroDialogSecurityCodes::ValueChanged() {}

AppDialogSecurityMenu::AppDialogSecurityMenu(DSecurityCodes*, const char* title, TKroRect bounds)
    : TKroScroller(title, bounds, ColGrey)
{
}

AppDialogSecurityProcess::AppDialogSecurityProcess(DSecurityCodes*, const char* title, TKroRect bounds)
    : TKroScroller(title, bounds, ColGrey)
{
}
