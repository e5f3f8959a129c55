/*
 * Packs four-bit pixels into words and builds the turned and mirrored copies once, at
 * construction, so that drawing just picks a ready buffer. A caller must ask for size and pixels
 * with the same orientation, because a turned copy swaps width and height.
 */
#include "TKroBitMap.h"

#include <algorithm>

namespace {

int Nibble(const uint16_t* words, int32_t widthWords, int32_t x, int32_t y)
{
    // The leftmost pixel sits in the top four bits: x = 5 is in word 1, shifted down by 8.
    return (words[y * widthWords + x / 4] >> (12 - 4 * (x % 4))) & 0xF;
}

void SetNibble(uint16_t* words, int32_t widthWords, int32_t x, int32_t y, int value)
{
    uint16_t& word = words[y * widthWords + x / 4];
    const int shift = 12 - 4 * (x % 4);
    word = static_cast<uint16_t>((word & ~(0xF << shift)) | (value << shift));
}

} // namespace

TKroBitMap::TKroBitMap(uint16_t id, int32_t widthWords, int32_t height, int kind, const uint16_t* words)
    : Id(id)
    , Width(widthWords)
    , Rows(height)
    , Kind(kind)
    , Given(new uint16_t[widthWords * height])
{
    std::copy(words, words + widthWords * height, Given.get());
    Rotate();
}

bool TKroBitMap::IsValidShape(int kind, int32_t widthWords, int32_t height)
{
    if (widthWords < 1 || height < 1)
        return false;
    if (kind == 1)
        return true;
    // A turned row is as many pixels long as the image is high, so the height must fill whole
    // words: 8 rows give 2 words.
    return (kind == 2 || kind == 4) && height % 4 == 0;
}

void TKroBitMap::Rotate()
{
    if (Kind != 2 && Kind != 4)
        return;
    const int32_t pixelsWide = Width * 4;
    const int32_t turnedWords = Rows / 4;
    const int32_t count = Width * Rows;

    // A quarter turn counter-clockwise: (x, y) goes to (y, W - 1 - x).
    Turned.reset(new uint16_t[count]());
    // With 8 pixels a row, the top left pixel (0, 0) lands at (0, 7), the bottom left.
    for (int32_t y = 0; y < Rows; ++y)
        for (int32_t x = 0; x < pixelsWide; ++x)
            SetNibble(Turned.get(), turnedWords, y, pixelsWide - 1 - x, Nibble(Given.get(), Width, x, y));
    if (Kind != 4)
        return;

    Mirrored.reset(new uint16_t[count]());
    for (int32_t y = 0; y < Rows; ++y)
        for (int32_t x = 0; x < pixelsWide; ++x)
            SetNibble(Mirrored.get(), Width, pixelsWide - 1 - x, y, Nibble(Given.get(), Width, x, y));

    // Not zeroed like the others, as whole rows of the turned copy, taken from the bottom up,
    // overwrite it completely.
    TurnedFlipped.reset(new uint16_t[count]);
    for (int32_t row = 0; row < pixelsWide; ++row)
        std::copy_n(Turned.get() + (pixelsWide - 1 - row) * turnedWords, turnedWords,
            TurnedFlipped.get() + row * turnedWords);
}

bool TKroBitMap::UsesTurnedCopy(int orientation) const
{
    return (Kind == 2 || Kind == 4) && (orientation == OrientRotated || orientation == OrientFlipped);
}

int32_t TKroBitMap::Height(int orientation) { return UsesTurnedCopy(orientation) ? Width * 4 : Rows; }

int32_t TKroBitMap::WidthWords(int orientation) { return UsesTurnedCopy(orientation) ? Rows / 4 : Width; }

const uint16_t* TKroBitMap::Pixels(int orientation)
{
    if (Kind == 2 && UsesTurnedCopy(orientation))
        return Turned.get();
    // Orientation 1 is the mirror image here, while kinds 1 and 2 answer it with the given words.
    if (Kind == 4) {
        switch (orientation) {
        case OrientNormal:
            return Mirrored.get();
        case OrientRotated:
            return Turned.get();
        case OrientFlipped:
            return TurnedFlipped.get();
        }
    }
    return Given.get();
}
