/*
 * Encodes a rectangle of the display as an uncompressed 4-bit BMP, reading it back pixel by pixel.
 * Write opens the path and hands the file to WriteAndClose, which clips the rectangle, writes
 * header and rows and closes the file whether or not the writing succeeded. SetRect has to come
 * first, as the initial corners cover just one pixel.
 */
#include "TKroFileBmp.h"

#include "TftPanel.h"
#include "core/ServiceHook.h"
#include "hardware/DeviceFile.h"
#include "hardware/HardwareAccess.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// 14 bytes of file header, 40 of image header and 16 palette entries of 4 bytes.
constexpr uint32_t HeaderBytes = 118;
constexpr uint8_t PaddingIndex = 15;

// BMP numbers are stored low byte first; writing bytes singly makes this independent of the
// processor.
void Put16(uint8_t* at, uint32_t value)
{
    at[0] = uint8_t(value);
    at[1] = uint8_t(value >> 8);
}

void Put32(uint8_t* at, uint32_t value)
{
    Put16(at, value);
    Put16(at + 2, value >> 16);
}

// The file holds 16 colours: a further shade of the palette (16-20) is
// written as the nearest of the first 16.
uint8_t FileIndex(uint8_t index)
{
    if (index < 16)
        return index;
    const uint32_t colour = TftPaletteColour(index);
    uint8_t nearest = 0;
    uint32_t best = UINT32_MAX;
    for (uint8_t candidate = 0; candidate < 16; ++candidate) {
        const uint32_t other = TftPaletteColour(candidate);
        uint32_t distance = 0;
        for (int shift = 0; shift < 24; shift += 8) {
            const int difference = int(colour >> shift & 0xFF) - int(other >> shift & 0xFF);
            distance += uint32_t(difference * difference);
        }
        // On equal distance the lower index wins.
        if (distance < best) {
            best = distance;
            nearest = candidate;
        }
    }
    return nearest;
}

} // namespace

TKroFileBmp::TKroFileBmp(const char* path)
{
    // Path starts zeroed and its last byte is not written, so a longer path is cut but still
    // terminated.
    std::strncpy(Path, path, sizeof Path - 1);
}

void TKroFileBmp::SetRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    X1 = x1;
    Y1 = y1;
    X2 = x2;
    Y2 = y2;
}

int TKroFileBmp::Write()
{
    FILE* file = DeviceFileOpen(Path, "wb");
    if (!file)
        return 1;
    return WriteAndClose(file);
}

int TKroFileBmp::WriteAndClose(FILE* file)
{
    const int32_t left = std::max(X1, 0);
    const int32_t top = std::max(Y1, 0);
    const int32_t right = std::min(X2, int32_t(DisplayWidth) - 1);
    const int32_t bottom = std::min(Y2, int32_t(DisplayHeight) - 1);
    // A rectangle wholly off the panel gets a width or height of 0 and yields a header without
    // pixel data.
    Width = std::max(right - left + 1, 0);
    Height = std::max(bottom - top + 1, 0);

    // A width of 10 gives 17 / 8 = 2 groups, so 8 bytes or 16 pixels, the last 6 being padding.
    const uint32_t rowBytes = uint32_t((Width + 7) / 8 * 4);
    const uint32_t imageBytes = rowBytes * uint32_t(Height);

    uint8_t header[HeaderBytes] = {};
    header[0] = 'B';
    header[1] = 'M';
    Put32(header + 2, HeaderBytes + imageBytes);
    Put32(header + 10, HeaderBytes);
    Put32(header + 14, 40);
    Put32(header + 18, uint32_t(Width));
    Put32(header + 22, uint32_t(Height));
    Put16(header + 26, 1);
    Put16(header + 28, 4);
    Put32(header + 34, imageBytes);
    // The display colours of the indexes 0-15 as blue, green, red, 0.
    for (uint8_t index = 0; index < 16; ++index)
        Put32(header + 54 + 4 * index, TftPaletteColour(index));
    bool good = std::fwrite(header, 1, sizeof header, file) == sizeof header;

    // Padding rounds rows up, so a full-width row fits only with a DisplayWidth that is a multiple
    // of 8.
    uint8_t row[DisplayWidth / 2];
    for (int32_t y = bottom; good && y >= top; --y) {
        ServiceHook();
        std::memset(row, PaddingIndex << 4 | PaddingIndex, rowBytes);
        for (int32_t i = 0; i < Width; ++i) {
            const uint8_t index = FileIndex(TftReadPixel(left + i, y));
            uint8_t& pair = row[i / 2];
            // The left pixel takes the high half: indexes 3 and 12 become 0x3C.
            pair = (i % 2 == 0) ? uint8_t((pair & 0x0F) | index << 4) : uint8_t((pair & 0xF0) | index);
        }
        good = std::fwrite(row, 1, rowBytes, file) == rowBytes;
    }
    // The file is closed even after a failed write, and a failed close counts too, since buffered
    // data may be written only then.
    good = (std::fclose(file) == 0) && good;
    return good ? 0 : 1;
}
