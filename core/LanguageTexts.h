#pragma once

#include <cstddef>

class FTextGroup;

// The section of the device's language file with the given header (brackets
// included), or none while there is no language file or when it lacks the
// section.
FTextGroup* LanguageSection(const char* header);
// Line i of a section; "" for no section, so that a caller always has a text.
const char* SectionLine(const FTextGroup* section, size_t line);
