// The language list: build the language dialog over the damaged list, draw
// it, and apply every row it offers (and one beyond) to the language record.

#include "FuzzDataRoot.h"
#include "core/DefaultLanguageTable.h"
#include "core/ObjectRegistry.h"
#include "core/TKroFileLanguage.h"
#include "gui/TKroFileFont.h"
#include "gui/TKroTFT.h"
#include "shell/DLanguage.h"
#include "shell/TKroDialogLanguage.h"

#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static TKroTFT* screen = [] {
        FuzzDataRoot();
        auto* tft = new TKroTFT;
        Registry.RegScreen = tft;
        TKroFileFont font;
        font.Load();
        Registry.RegLanguageFile = new TKroFileLanguage("c_none.lan", "QTX", "1000", DefaultLanguageTable);
        Registry.RegLanguageFile->Load();
        return tft;
    }();
    WriteRootFile("FlashDrive/c_lan_options.xml", data, size);
    DLanguage language;
    TKroDialogLanguage dialog(screen->DialogRect(), &language, BuiltInLanguageList, "");
    dialog.Draw();
    for (int32_t row = 0; row <= dialog.RowCount(); ++row) {
        language.Value = row;
        dialog.Apply();
        if (!std::memchr(language.Text, '\0', sizeof language.Text) || !std::memchr(language.File, '\0', sizeof language.File))
            __builtin_trap();
    }
    return 0;
}
