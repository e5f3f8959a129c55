// The font file: load into the registry's font, then draw every code with it
// on the display, in the middle and across the edges.

#include "FuzzDataRoot.h"
#include "core/ObjectRegistry.h"
#include "gui/TKroFileFont.h"
#include "gui/TKroTFT.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static TKroTFT* screen = [] {
        FuzzDataRoot();
        auto* tft = new TKroTFT;
        Registry.RegScreen = tft;
        return tft;
    }();
    WriteRootFile("FlashDrive/c_europe_7800.asc", data, size);
    TKroFileFont font;
    font.Load();

    char text[256];
    for (int code = 1; code < 256; ++code)
        text[code - 1] = char(code);
    text[255] = '\0';
    const int32_t places[][2] = { { 0, 0 }, { 10, 200 }, { 790, 470 }, { -5, -5 }, { 400, 476 } };
    for (const auto& place : places)
        screen->DrawText(place[0], place[1], text, 1);
    screen->DrawTextBox(0, 0, 799, 479, text, 1, 0);
    screen->DrawTextBox(700, 470, 799, 479, text, 1, 1);
    return 0;
}
