#pragma once

#include "core/TKroOptionEntry.h"

#include <cstdint>
#include <memory>

class FTextGroup;

// An option table of the lines of a language section from the first line
// on: at most count entries, ending early at a line "..." or at the end of
// the section. Entry i has flag 0, key i and the line as both texts; the
// texts belong to the language file. The end entry has an empty text.
std::unique_ptr<TKroOptionEntry[]> BuildOptionTable(uint32_t count, const FTextGroup* section, uint32_t firstLine);
