/*
 * Edits the internet password and the write-access bit of the security record, and copies the
 * password to the registry on close. Until then the registry keeps its earlier password.
 */
#include "TKroDialogSecurityInternet.h"

#include "DSecurityCodes.h"
#include "core/CommandCodes.h"
#include "core/LanguageTexts.h"
#include "core/ObjectRegistry.h"
#include "core/TKroEvent.h"
#include "gui/TKroCheckBox.h"
#include "gui/TKroInputString.h"

#include <cstring>

namespace {

// The keys of the password keyboard, in their order on it.
constexpr const char* PasswordKeys = "abcdefghijklmnopqrstuvwxyz0123456789";
// One byte is kept for the terminating zero: 16 bytes hold 15 characters.
constexpr uint8_t PasswordMaxLength = DSecurityCodes::PasswordSize - 1;

} // namespace

TKroDialogSecurityInternet::TKroDialogSecurityInternet(DSecurityCodes* record, const char* title, TKroRect bounds)
    : TKroDialog(title, DialogNumber, bounds)
    , Record(record)
{
    const FTextGroup* texts = LanguageSection("[SecurityInternet]");
    auto* password = new TKroInputString(SectionLine(texts, 0), PasswordFieldNumber, TKroRect { 20, 20, 290, 35 },
        record->InternetPassword, PasswordKeys, TKroRect { 100, 0, 270, 15 }, PasswordMaxLength, 1);
    password->Masked = true;
    Insert(password);
    Insert(new TKroCheckBox(SectionLine(texts, 2), record->Flags, CodxInternetWrite, TKroRect { 20, 70, 85, 85 }));
}

void TKroDialogSecurityInternet::HandleEvent(TKroEvent& event)
{
    // The base dialog goes first, so that a close command it puts into the event is seen below.
    TKroDialog::HandleEvent(event);
    if (event.Command != CmClose)
        return;
    std::strncpy(Registry.RegInternetPassword, Record->InternetPassword, sizeof Registry.RegInternetPassword - 1);
    // strncpy adds no terminating zero when the source fills the whole count.
    Registry.RegInternetPassword[sizeof Registry.RegInternetPassword - 1] = '\0';
}
