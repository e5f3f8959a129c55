#pragma once

#include "PanelFixture.h"

#include "core/ObjectRegistry.h"
#include "gui/TKroFileFont.h"
#include "gui/TKroTFT.h"
#include "hardware/HardwareAccess.h"
#include "support/TestDataRoot.h"

// The blank 800 x 480 panel of model 7800 as the device's screen, drawing
// with the device's font from a fresh data root.
class FontPanelTest : public PanelTest {
protected:
    TestDataRoot Root;
    TKroTFT Tft;

    void SetUp() override
    {
        PanelTest::SetUp();
        SetModelCode(Model7800);
        ResetHardwareRegisters();
        TKroFileFont font;
        ASSERT_EQ(font.Load(), 0u);
        Registry.RegScreen = &Tft;
    }
    void TearDown() override
    {
        delete[] Registry.RegFontGlyphStore;
        PanelTest::TearDown();
    }
};
