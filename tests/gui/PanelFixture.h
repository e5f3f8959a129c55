#pragma once

#include "core/ObjectRegistry.h"
#include "gui/TKroFileBmp.h"
#include "simulator/HostDisplay.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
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

    // Compares the top-left width x height pixels of the panel with the
    // golden picture, a 16-colour BMP; RO_UPDATE_GOLDEN=1 rewrites the
    // picture from the panel first (look at it before committing it).
    static void ExpectGoldenPicture(const std::string& path, int32_t width, int32_t height)
    {
        if (const char* update = std::getenv("RO_UPDATE_GOLDEN"); update && *update == '1') {
            TKroFileBmp bitmap("");
            bitmap.SetRect(0, 0, width - 1, height - 1);
            FILE* file = std::fopen(path.c_str(), "wb");
            ASSERT_NE(file, nullptr);
            ASSERT_EQ(bitmap.WriteAndClose(file), 0);
        }

        std::ifstream file(path, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        const size_t rowBytes = size_t(width + 7) / 8 * 4;
        ASSERT_EQ(bytes.size(), 118u + rowBytes * size_t(height)) << path;
        int differences = 0;
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x) {
                const uint8_t pair = uint8_t(bytes[118 + size_t(height - 1 - y) * rowBytes + size_t(x / 2)]);
                const uint8_t stored = x % 2 ? pair & 0xF : pair >> 4;
                if (stored != Pixel(x, y) && ++differences <= 10)
                    ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << int(Pixel(x, y))
                                  << ", the picture has " << int(stored);
            }
        EXPECT_EQ(differences, 0);
    }
};
