/*
 * A missing language file or section becomes null in the first function and an empty text in the
 * second.
 */
#include "LanguageTexts.h"

#include "FTextGroup.h"
#include "ObjectRegistry.h"
#include "TKroFileLanguage.h"

FTextGroup* LanguageSection(const char* header)
{
    return Registry.RegLanguageFile ? Registry.RegLanguageFile->FindSection(header) : nullptr;
}

const char* SectionLine(const FTextGroup* section, size_t line) { return section ? section->Line(line) : ""; }
