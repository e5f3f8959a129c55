/*
 * Puts one text field on the record's company buffer and limits its length to fit.
 */
#include "TKroDialogAlias.h"

#include "DAlias.h"
#include "gui/TKroInputString.h"

// Strictly less, so the terminating zero has room too.
static_assert(TKroDialogAlias::MaxLength < DAlias::CompanySize);

TKroDialogAlias::TKroDialogAlias(DAlias* record, const char* title, TKroRect bounds)
    : TKroDialog(title, DialogNumber, bounds)
    , Record(record)
{
    Insert(new TKroInputString(
        "", FieldNumber, TKroRect { 20, 30, 340, 45 }, record->Company, Keys, TKroRect { 0, 0, 320, 15 }, MaxLength, 0));
}
