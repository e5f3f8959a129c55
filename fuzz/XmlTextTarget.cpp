// The XML reader over a text in memory: parse, the records' queries, and a
// second parse of the same text (the reader puts NULs into it).

#include "XmlWalk.h"
#include "core/TKroXMLData.h"
#include "core/TKroXML_Group.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

int CountItems(TKroXML_Group* root)
{
    int count = 0;
    for (TKroObject* item = root->First; item; item = item->Link)
        ++count;
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<char> text(data, data + size);
    text.push_back('\0');
    TKroXML_String source(text.data(), int(size));
    source.Parse();
    const int items = CountItems(source.Root());
    WalkXml(source.Root());
    source.Reload();
    if (CountItems(source.Root()) != items)
        std::abort();
    WalkXml(source.Root());
    return 0;
}
