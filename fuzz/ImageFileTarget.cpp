// The image file: load every scheme image slot, then draw each image in the
// four orientations, in the middle of the display and across its edges.

#include "FuzzDataRoot.h"
#include "core/ObjectRegistry.h"
#include "gui/SchemeImages.h"
#include "gui/TKroFileBmx.h"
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
    WriteRootFile("FlashDrive/c_images.bmx", data, size);
    TKroFileBmx images;
    images.Load();
    const int32_t places[][2] = { { 400, 240 }, { 795, 475 }, { -3, -3 } };
    for (TKroBitMap* image : SchemeImages)
        for (const auto& place : places)
            for (int orientation = 0; orientation < 4; ++orientation)
                screen->DrawBitmap(place[0], place[1], image, orientation);
    ReleaseSchemeImages();
    return 0;
}
