/*
 * Loads the language file and puts the built-in table in its place when the name, the read or the
 * identity check fails. Both sources end up as lines grouped into sections, so lookups need not
 * know which one is in use.
 */
#include "TKroFileLanguage.h"

#include <cstring>

namespace {

constexpr size_t LanguageBufferSize = 15000;
constexpr size_t LanguageNameLimit = 22;

} // namespace

TKroFileLanguage::TKroFileLanguage(const char* fileName, const char* productLetters,
    const char* versionText, const char* const* builtInTable)
    : TKroFileText("")
    , Product(productLetters)
    , Version(versionText)
    , BuiltIn(builtInTable)
{
    SetBaseFolder("..\\FlashDrive\\");
    SetName(fileName);
    AllocateBuffer(LanguageBufferSize);
}

bool TKroFileLanguage::IsBareFileName(const char* name)
{
    if (!name || !*name)
        return false;
    size_t length = std::strlen(name);
    // ".." is refused anywhere in the name, so "a..b" fails although it names no folder.
    if (length > LanguageNameLimit || std::strstr(name, ".."))
        return false;
    for (const char* c = name; *c; ++c) {
        unsigned char ch = static_cast<unsigned char>(*c);
        if (ch < 0x20 || ch > 0x7E || ch == '\\' || ch == '/' || ch == ':')
            return false;
    }
    return true;
}

uint32_t TKroFileLanguage::Load()
{
    // A name that is not a bare file name is never opened.
    uint32_t status = IsBareFileName(FileName()) ? TKroFileText::Load() : uint32_t(TextFileOpenFailed);
    if (status == TextFileOk && !HasIdentity())
        status |= TextFileWrongIdentity;
    FileStatus = status;
    if (status != TextFileOk)
        UseBuiltInTable();
    return status;
}

bool TKroFileLanguage::HasIdentity()
{
    FTextGroup* id = FindSection("[ID]");
    // Line gives "" for an absent line, so a short section can be compared without a null check.
    return id && std::strcmp(id->Line(0), Product) == 0 && std::strcmp(id->Line(1), Version) == 0;
}

void TKroFileLanguage::UseBuiltInTable()
{
    // Lines of a rejected file go first, so its texts do not mix with the built-in ones.
    ClearLines();
    for (const char* const* entry = BuiltIn; entry && *entry && std::strcmp(*entry, LanguageTableEnd) != 0; ++entry)
        AddLine(*entry);
    // Sections point into the line list, so they are rebuilt once the new lines are in.
    BuildSections();
}
