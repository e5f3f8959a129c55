#pragma once

#include "core/ObjectRegistry.h"
#include "simulator/HostDisplay.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

// A blank panel (every pixel index 0) and helpers to look at it.
class PanelTest : public ::testing::Test {
protected:
    void SetUp() override { std::memset(ShadowFrameBuffer, 0, sizeof ShadowFrameBuffer); }
    void TearDown() override { Registry = ObjectRegistry {}; }

    static uint8_t Pixel(int32_t x, int32_t y) { return ShadowFrameBuffer[y * DisplayWidth + x]; }
    // Number of pixels of the colour on the whole panel.
    static int Count(uint8_t colour)
    {
        int count = 0;
        for (uint8_t pixel : ShadowFrameBuffer)
            count += pixel == colour;
        return count;
    }
    // One row of the panel as hexadecimal digits, columns x to x + n - 1.
    static std::string Row(int32_t x, int32_t y, int n)
    {
        std::string text;
        for (int i = 0; i < n; ++i)
            text += "0123456789ABCDEFGHIJK"[Pixel(x + i, y)];
        return text;
    }
};
