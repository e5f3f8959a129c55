// The language file: load (identity check, fallback to the built-in table),
// then every text the device asks for by the built-in table's sections.

#include "FuzzDataRoot.h"
#include "core/DefaultLanguageTable.h"
#include "core/FTextGroup.h"
#include "core/TKroFileLanguage.h"

#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    WriteRootFile("FlashDrive/c_fuzz.lan", data, size);
    TKroFileLanguage file("c_fuzz.lan", "QTX", "1000", DefaultLanguageTable);
    file.Load();
    // A header is any entry that follows a section end ("[]") or begins the
    // table; every section is asked for one line more than it has.
    bool atHeader = true;
    for (const char* const* entry = DefaultLanguageTable; *entry && std::strcmp(*entry, LanguageTableEnd) != 0;
         ++entry) {
        if (atHeader) {
            if (const FTextGroup* section = file.FindSection(*entry)) {
                size_t length = 0;
                for (size_t line = 0; line <= section->Count(); ++line)
                    length += std::strlen(section->Line(line));
                (void)length;
            }
        }
        atHeader = std::strcmp(*entry, "[]") == 0;
    }
    return 0;
}
