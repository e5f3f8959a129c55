#include "PanelFixture.h"

#include "gui/Colours.h"
#include "gui/SchemeImages.h"
#include "gui/TKroFileBmp.h"
#include "gui/TKroFileBmx.h"
#include "gui/TKroFileFont.h"
#include "gui/TKroTFT.h"
#include "support/TestDataRoot.h"

#include <string>

namespace {

// The test picture of the device's own font and image files: every image in
// its four orientations and a line of every character of the font. Set
// RO_UPDATE_GOLDEN=1 to write the picture anew after a deliberate change of
// the files (and look at it before committing it).
const std::string GoldenPath = std::string(RO_TEST_DATA) + "/gui/test_picture.bmp";

class GoldenImageTest : public PanelTest {
protected:
    TestDataRoot Root;

    void TearDown() override
    {
        ReleaseSchemeImages();
        delete[] Registry.RegFontGlyphStore;
        PanelTest::TearDown();
    }

    static void DrawTestPicture(TKroTFT& tft)
    {
        tft.FillRect(0, 0, 799, 479, ColLightGrey);
        for (int orientation = 0; orientation < 4; ++orientation)
            for (int slot = 0; slot < SchemeImageCount; ++slot)
                tft.DrawBitmap(8 + (slot % 16) * 49, 4 + (orientation * 2 + slot / 16) * 50, SchemeImages[slot],
                    orientation);
        char line[81] = {};
        int code = 32;
        for (int y = 408; code <= 255; y += 14) {
            int length = 0;
            while (length < 80 && code <= 255)
                line[length++] = char(code++);
            line[length] = '\0';
            tft.DrawText(8, y, line, ColBlack);
        }
    }
};

TEST_F(GoldenImageTest, FontAndImagesMatchTheCommittedPicture)
{
    TKroFileFont font;
    ASSERT_EQ(font.Load(), 0u);
    TKroFileBmx images;
    ASSERT_EQ(images.Load(), 0u);
    TKroTFT tft;
    DrawTestPicture(tft);

    ExpectGoldenPicture(GoldenPath, 800, 480);
}

} // namespace
