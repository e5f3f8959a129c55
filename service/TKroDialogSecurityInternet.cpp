#include "TKroDialogSecurityInternet.h"

TKroDialogSecurityInternet::TKroDialogSecurityInternet(DSecurityCodes* record, const char* title, TKroRect bounds)
    : TKroDialog(title, DialogNumber, bounds)
    , Record(record)
{
}

void TKroDialogSecurityInternet::HandleEvent(TKroEvent& event) { TKroDialog::HandleEvent(event); }
