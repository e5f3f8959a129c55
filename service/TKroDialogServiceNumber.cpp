/*
 * Puts one text field on the record's number buffer, with a keyboard limited to telephone
 * characters.
 */
#include "TKroDialogServiceNumber.h"

#include "DServiceNumber.h"
#include "gui/TKroInputString.h"

// 19 characters and the terminating zero exactly fill the 20 bytes.
static_assert(TKroDialogServiceNumber::MaxLength < DServiceNumber::NumberSize);

TKroDialogServiceNumber::TKroDialogServiceNumber(DServiceNumber* record, const char* title, TKroRect bounds)
    : TKroDialog(title, DialogNumber, bounds)
    , Record(record)
{
    Insert(new TKroInputString(
        "", FieldNumber, TKroRect { 100, 30, 260, 45 }, record->Number, Keys, TKroRect { 0, 0, 160, 15 }, MaxLength, 0));
}
