#pragma once

#include "TKroFileText.h"

// Last entry of a built-in language table.
inline constexpr const char* LanguageTableEnd = "[[]]";

// The language file: every user text of the device, addressed by a section
// header such as "[MainMenu]" and a line index within the section. The file
// lies in "..\FlashDrive\" and names its product and version in its "[ID]"
// section. When it cannot be read, or belongs to another product or
// version, the built-in table takes its place whole.
class TKroFileLanguage : public TKroFileText {
public:
    // The table is a list of texts in the layout of a language file (header,
    // lines, "[]" for each section) ended by LanguageTableEnd.
    TKroFileLanguage(const char* fileName, const char* productLetters, const char* versionText,
        const char* const* builtInTable);

    // 0 when the file loaded and is this product's; otherwise the built-in
    // table is in use and the answer is the non-zero status.
    uint32_t Load() override;

    // True for a name the language file may take: a bare file name of at
    // most 22 printable characters, no folder, drive or parent reference.
    static bool IsBareFileName(const char* name);

private:
    bool HasIdentity();
    void UseBuiltInTable();

    const char* Product;
    const char* Version;
    const char* const* BuiltIn;
};
