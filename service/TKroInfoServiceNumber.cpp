/*
 * Shows the number passed in as a single label, without copying or formatting it here.
 */
#include "TKroInfoServiceNumber.h"

#include "gui/Colours.h"
#include "gui/TKroStaticText.h"

TKroInfoServiceNumber::TKroInfoServiceNumber(const char* title, TKroRect bounds, const char* number)
    : TKroScrollerText(title, bounds, ColGrey)
{
    Insert(new TKroStaticText(number, TKroRect { 5, 20, 200, 35 }, ColDarkBlue));
}
