/*
 * Gives an alternative its "fm" tag, key and uncopied name pointer.
 */
#include "TKroFormat.h"

TKroFormat::TKroFormat(int32_t index, const char* name)
    : TKroStreamable("fm")
    , Index(index)
    , FormatName(name)
{
}

const char* TKroFormat::GetName() { return FormatName; }

void TKroFormat::Hook() {}
