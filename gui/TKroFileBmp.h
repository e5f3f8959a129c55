#pragma once

#include <cstdint>
#include <cstdio>

// Saves a rectangle of the display's frame buffer as a 16-colour Windows BMP
// file: two pixels a byte, bottom row first, each row padded with index 15 to
// a multiple of 8 pixels.
class TKroFileBmp {
public:
    explicit TKroFileBmp(const char* path);

    // The rectangle to capture, corners inclusive; the part outside the panel
    // is left out.
    void SetRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    // 0 written; 1 when the file does not open or cannot be written whole.
    int Write();
    // Write to a file the caller opened (the host's own screenshots); the
    // file is closed.
    int WriteAndClose(FILE* file);

    char Path[252] = {};
    int32_t X1 = 0;
    int32_t Y1 = 0;
    int32_t X2 = 0;
    int32_t Y2 = 0;
    int32_t Width = 128;
    int32_t Height = 64;
};
