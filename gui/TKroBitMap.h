#pragma once

#include <cstdint>
#include <memory>

// Orientations of an image.
enum : int {
    OrientAsRead = 0,
    OrientNormal = 1,
    OrientRotated = 2,
    OrientFlipped = 3,
};

// A 4-bit image: rows of 16-bit words, four pixels a word, the high nibble
// leftmost, each nibble a palette index. Its kind says which copies exist:
// kind 1 only the given words; kind 2 also the copy turned a quarter turn
// counter-clockwise (orientations 2 and 3); kind 4 also the mirror image
// (orientation 1) and the turned copy upside down (orientation 3). Kinds 2
// and 4 need a height divisible by 4.
class TKroBitMap {
public:
    TKroBitMap(uint16_t id, int32_t widthWords, int32_t height, int kind, const uint16_t* words);
    TKroBitMap(const TKroBitMap&) = delete;
    TKroBitMap& operator=(const TKroBitMap&) = delete;
    virtual ~TKroBitMap() = default;

    virtual int32_t Height(int orientation);
    virtual int32_t WidthWords(int orientation);
    virtual const uint16_t* Pixels(int orientation);
    // Builds the copies the kind asks for.
    virtual void Rotate();

    // Whether an image of this kind and size can be built.
    static bool IsValidShape(int kind, int32_t widthWords, int32_t height);

    uint16_t Id;
    int32_t Width; // in words
    int32_t Rows;
    int Kind;

private:
    bool UsesTurnedCopy(int orientation) const;

    std::unique_ptr<uint16_t[]> Given;
    std::unique_ptr<uint16_t[]> Mirrored;
    std::unique_ptr<uint16_t[]> Turned;
    std::unique_ptr<uint16_t[]> TurnedFlipped;
};
