/*
 * Counts the usable lines first, then allocates that many entries plus the end entry and fills
 * them.
 */
#include "BuildOptionTable.h"

#include "core/FTextGroup.h"

#include <cstring>

namespace {

constexpr const char* MoreLinesMark = "...";

} // namespace

std::unique_ptr<TKroOptionEntry[]> BuildOptionTable(uint32_t count, const FTextGroup* section, uint32_t firstLine)
{
    uint32_t taken = 0;
    while (section && taken < count) {
        const size_t line = size_t(firstLine) + taken;
        if (line >= section->Count() || std::strcmp(section->Line(line), MoreLinesMark) == 0)
            break;
        ++taken;
    }
    auto table = std::make_unique<TKroOptionEntry[]>(taken + 1);
    for (uint32_t i = 0; i < taken; ++i) {
        const char* text = section->Line(size_t(firstLine) + i);
        table[i] = TKroOptionEntry { 0, i, text, text };
    }
    table[taken] = TKroOptionEntry { 0, OptionTableEnd, "", "" };
    return table;
}
