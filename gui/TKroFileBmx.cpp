/*
 * Fills every scheme image slot from a text file, one named section per slot. Load reads the file
 * through the base class, releases the previous images and then has ReadImage build each picture.
 * A bad section changes the result but does not stop the slots after it, and no slot is left null.
 */
#include "TKroFileBmx.h"

#include "BuiltInImages.h"
#include "SchemeImages.h"
#include "TKroBitMap.h"
#include "core/TextUtilities.h"

#include <cstring>
#include <memory>

namespace {

constexpr int HeaderLines = 4; // comment, kind, width, height
// Four digits and a separator. The last word of a row needs no separator, so 3 words take at least
// 14 characters.
constexpr int CharsPerWord = 5;
// A row of words must fit one line of the text file.
constexpr int MaxWidthWords = (TextLineLimit + 1) / CharsPerWord;

} // namespace

TKroFileBmx::TKroFileBmx()
    : TKroFileText("..\\FlashDrive\\c_images.bmx")
{
    AllocateBuffer(26000);
}

uint32_t TKroFileBmx::Load()
{
    uint32_t result = TKroFileText::Load();
    ReleaseSchemeImages();
    for (int slot = 0; slot < SchemeImageCount; ++slot) {
        TKroBitMap* image = result == 0 ? ReadImage(SchemeImageSections[slot]) : &ImgDefault;
        if (!image) {
            result = BadContent;
            image = &ImgDefault;
        }
        SchemeImages[slot] = image;
    }
    return result;
}

TKroBitMap* TKroFileBmx::ReadImage(const char* header)
{
    const FTextGroup* section = FindSection(header);
    if (!section)
        return &ImgDefault;
    const int count = int(section->Count());
    if (count < HeaderLines)
        return nullptr;
    // The height may not exceed the lines left after the first four, so the row loop stays inside
    // the section; a section without row lines is refused.
    int kind = 0;
    int width = 0;
    int height = 0;
    if (!ParseDecimalInRange(section->Line(1), 1, 4, &kind)
        || !ParseDecimalInRange(section->Line(2), 1, MaxWidthWords, &width)
        || !ParseDecimalInRange(section->Line(3), 1, count - HeaderLines, &height)
        || !TKroBitMap::IsValidShape(kind, width, height))
        return nullptr;

    std::unique_ptr<uint16_t[]> words(new uint16_t[size_t(width) * height]);
    for (int r = 0; r < height; ++r) {
        const char* row = section->Line(HeaderLines + r);
        if (std::strlen(row) < size_t(CharsPerWord * width - 1))
            return nullptr;
        for (int w = 0; w < width; ++w) {
            int value = 0;
            if (!ParseHex4(row + CharsPerWord * w, &value))
                return nullptr;
            words[size_t(r) * width + w] = uint16_t(value);
        }
    }
    return new TKroBitMap(NextId++, width, height, kind, words.get());
}
