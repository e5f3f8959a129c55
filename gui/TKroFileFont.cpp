#include "TKroFileFont.h"

#include "BuiltInFont.h"
#include "core/ObjectRegistry.h"
#include "core/TKroStringItem.h"
#include "core/TextUtilities.h"

#include <cstring>

namespace {

constexpr int HeaderLines = 5; // comment, height, width, first, last
constexpr int MaxCodes = 256;
constexpr int MaxGlyphWidth = 8;
// A glyph line holds its rows as "XX " within one line of the text file.
constexpr int MaxGlyphHeight = (TextLineLimit + 1) / 3;

} // namespace

TKroFileFont::TKroFileFont()
    : TKroFileText("..\\FlashDrive\\c_europe_7800.asc")
{
    AllocateBuffer(15000);
    // The previous glyph table stays in use until a load replaces (and
    // frees) it.
    Registry.RegFontFirstCode = 0;
    Registry.RegFontLastCode = 0;
}

uint32_t TKroFileFont::Load()
{
    uint32_t result = TKroFileText::Load();
    if (result == 0 && !TakeFileFont())
        result = BadContent;
    if (result != 0)
        TakeBuiltInFont();
    return result;
}

void TKroFileFont::ReplaceGlyphStore(uint8_t* store)
{
    delete[] Registry.RegFontGlyphStore;
    Registry.RegFontGlyphStore = store;
    Registry.RegFontGlyphs = store;
}

bool TKroFileFont::TakeFileFont()
{
    const char* lines[HeaderLines + MaxCodes];
    int count = 0;
    for (TKroObject* item = First; item && count < HeaderLines + MaxCodes; item = item->Link)
        lines[count++] = static_cast<TKroStringItem*>(item)->Text();
    if (count < HeaderLines)
        return false;

    int height = 0;
    int width = 0;
    int first = 0;
    int last = 0;
    if (!ParseDecimalInRange(lines[1], 1, MaxGlyphHeight, &height)
        || !ParseDecimalInRange(lines[2], 1, MaxGlyphWidth, &width)
        || !ParseDecimalInRange(lines[3], 0, MaxCodes - 1, &first)
        || !ParseDecimalInRange(lines[4], first, MaxCodes - 1, &last))
        return false;
    const int codes = last - first + 1;
    if (count < HeaderLines + codes)
        return false;
    for (int i = 0; i < codes; ++i)
        if (std::strlen(lines[HeaderLines + i]) < size_t(3 * height - 1))
            return false;

    uint8_t* store = new uint8_t[size_t(codes) * ((width + 7) / 8) * height + 2]();
    for (int i = 0; i < codes; ++i)
        for (int r = 0; r < height; ++r)
            ParseHex2(lines[HeaderLines + i] + 3 * r, &store[i * height + r]);
    ReplaceGlyphStore(store);
    Registry.RegFontHeight = uint32_t(height);
    Registry.RegFontWidth = uint32_t(width);
    Registry.RegFontFirstCode = uint8_t(first);
    Registry.RegFontLastCode = uint8_t(last);
    return true;
}

// The built-in rows hold their pixels in bits 4-0; the text drawing reads a
// row from bit 7, so they are moved up by three bits.
void TKroFileFont::TakeBuiltInFont()
{
    constexpr int codes = MaxCodes - BuiltInFontFirstCode;
    uint8_t* store = new uint8_t[codes * BuiltInFontHeight + 2]();
    for (int i = 0; i < BuiltInFontCount; ++i)
        for (int r = 0; r < BuiltInFontHeight; ++r)
            store[i * BuiltInFontHeight + r] = uint8_t(BuiltInFontGlyphs[i][r] << 3);
    ReplaceGlyphStore(store);
    Registry.RegFontHeight = BuiltInFontHeight;
    Registry.RegFontWidth = BuiltInFontWidth;
    Registry.RegFontFirstCode = BuiltInFontFirstCode;
    Registry.RegFontLastCode = MaxCodes - 1;
}
