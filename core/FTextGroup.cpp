/*
 * Stores the header pointer without copying the text, which must outlive the section.
 */
#include "FTextGroup.h"

FTextGroup::FTextGroup(const char* header)
    : HeaderText(header)
{
}
