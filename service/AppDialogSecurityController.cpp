/*
 * Builds the security pages over one shared record and keeps what can be operated in step with its
 * active flag. A change on the code page runs that page's ValueChanged, which sets its own fields
 * and then calls the controller, which sets the two lock tabs. The same path already runs during
 * construction, so these methods have to work while the dialog is half built.
 */
#include "AppDialogSecurityController.h"

#include "DSecurityCodes.h"
#include "core/LanguageTexts.h"
#include "core/ObjectRegistry.h"
#include "gui/Colours.h"
#include "gui/TKroCheckBox.h"
#include "gui/TKroInputValue.h"

namespace {

constexpr uint32_t CodesTabNumber = 9503;
constexpr uint32_t MenuTabNumber = 9510;
constexpr uint32_t ProcessTabNumber = 9520;
// Limits the access code to the range 0 to 9999, at most four digits.
constexpr uint32_t CodeMaximum = 9999;

// Null is accepted because the first calls come before the tabs exist.
void EnableIf(TKroView* view, bool enabled)
{
    if (!view)
        return;
    if (enabled)
        view->Enable();
    else
        view->Disable();
}

} // namespace

AppDialogSecurityController::AppDialogSecurityController(const char* title, TKroRect bounds)
    : TKroTabDialog(title, DialogNumber, bounds)
    , MenuTab(nullptr)
    , ProcessTab(nullptr)
    , Record(Registry.RegSecurityCodes)
    , Texts(LanguageSection("[SecurityController]"))
{
    // The page's constructor already calls back into this controller. Record must be set by then,
    // and both tab pointers must be null, which is why they are initialised before the body.
    Insert(new TKroTabItem(
        SectionLine(Texts, 1), CodesTabNumber, 0, new TKroDialogSecurityCodes(Record, "", PageRect, this)));
    MenuTab = new TKroTabItem(SectionLine(Texts, 2), MenuTabNumber, 1, new AppDialogSecurityMenu(Record, "", PageRect));
    Insert(MenuTab);
    ProcessTab = new TKroTabItem(
        SectionLine(Texts, 3), ProcessTabNumber, 2, new AppDialogSecurityProcess(Record, "", PageRect));
    Insert(ProcessTab);
    // The earlier call found no tabs, so their state is set here, once both exist.
    ValueChanged();
}

void AppDialogSecurityController::ValueChanged()
{
    const bool active = Record->Flags & CodxActive;
    EnableIf(MenuTab, active);
    EnableIf(ProcessTab, active);
}

TKroDialogSecurityCodes::TKroDialogSecurityCodes(
    DSecurityCodes* record, const char* title, TKroRect bounds, AppDialogSecurityController* controller)
    : TKroScroller(title, bounds, ColGrey)
    , Record(record)
    , Controller(controller)
{
    const FTextGroup* texts = LanguageSection("[SecurityCodes]");
    Insert(new TKroCheckBox(SectionLine(texts, 1), record->Flags, CodxActive, TKroRect { 20, 20, 85, 35 }));
    // This box and the code field are kept in members because ValueChanged has to reach them
    // later; the "Activate" box stays operable and needs no pointer.
    DeactivateBox
        = new TKroCheckBox(SectionLine(texts, 2), record->Flags, CodxDeactivatedTemp, TKroRect { 20, 120, 85, 135 });
    Insert(DeactivateBox);
    CodeField = new TKroInputValue(SectionLine(texts, 0), CodeFieldNumber, TKroRect { 20, 70, 100, 85 },
        record->AccessCode, 0, CodeMaximum, 0, "", TKroRect { 100, 0, 150, 15 });
    CodeField->Masked = true;
    Insert(CodeField);
    // Brings the new fields in line with the flag as stored, before the user touches anything.
    ValueChanged();
}

void TKroDialogSecurityCodes::ValueChanged()
{
    // The constructor gets here before the page has been handed to its tab, so a missing owner is
    // allowed for.
    if (Owner)
        Owner->ValueChanged();
    const bool active = Record->Flags & CodxActive;
    EnableIf(CodeField, active);
    EnableIf(DeactivateBox, active);
    Controller->ValueChanged();
}

// The three boxes share the one MenuLocks field, each with its own bit, so a further lock needs a
// bit that is still free.
AppDialogSecurityMenu::AppDialogSecurityMenu(DSecurityCodes* record, const char* title, TKroRect bounds)
    : TKroScroller(title, bounds, ColGrey)
{
    const FTextGroup* texts = LanguageSection("[SecurityContrMenu]");
    Insert(new TKroCheckBox(
        SectionLine(texts, 1), record->MenuLocks, MenuLockProgramming, TKroRect { 20, 20, 85, 35 }));
    Insert(new TKroCheckBox(SectionLine(texts, 2), record->MenuLocks, MenuLockInventory, TKroRect { 20, 70, 85, 85 }));
    Insert(new TKroCheckBox(SectionLine(texts, 3), record->MenuLocks, MenuLockService, TKroRect { 20, 120, 85, 135 }));
}

// Works like the menu page but on ProcessLocks, so the bits of the two pages cannot collide.
AppDialogSecurityProcess::AppDialogSecurityProcess(DSecurityCodes* record, const char* title, TKroRect bounds)
    : TKroScroller(title, bounds, ColGrey)
{
    const FTextGroup* texts = LanguageSection("[SecurityProcess]");
    Insert(new TKroCheckBox(
        SectionLine(texts, 1), record->ProcessLocks, ProcessLockMaintenance, TKroRect { 20, 20, 85, 35 }));
}
