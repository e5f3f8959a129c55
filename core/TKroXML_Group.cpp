/*
 * Answers tag queries over ranges of one flat, linked item list. A group is a first item, a last
 * item and the one that follows; FindGroup and FindList allocate new groups over the same items,
 * which the caller deletes, while ValueOf returns a pointer into an item. The answers are
 * therefore usable only as long as the parsed items exist.
 */
#include "TKroXML_Group.h"

#include <cstring>

namespace {

int CopyCut(char* destination, int size, const char* source, int length)
{
    if (length > size - 1)
        length = size - 1;
    std::memcpy(destination, source, size_t(length));
    destination[length] = '\0';
    return length;
}

} // namespace

TKroXML_Item::TKroXML_Item(const char* name, int nameLength, const char* value, int valueLength)
{
    // Names are cut to NameSize - 1 characters but compared in full, so a longer tag would not be
    // found.
    CopyCut(ItemName, NameSize, name, nameLength);
    CopyCut(Value, ValueSize, value, valueLength);
}

TKroXML_Group::TKroXML_Group(TKroXML_Item* first, TKroXML_Item* last, TKroXML_Item* following)
    : FirstItem(first)
    , LastItem(last)
    , Following(following)
{
}

void TKroXML_Group::Append(TKroObject* object)
{
    if (!object)
        return;
    TKroOGroup::Append(object);
    auto* item = static_cast<TKroXML_Item*>(object);
    if (!FirstItem)
        FirstItem = item;
    LastItem = item;
}

TKroXML_Group* TKroXML_Group::FindGroupFrom(TKroXML_Item* start, const char* tag)
{
    if (!LastItem)
        return nullptr;
    TKroXML_Item* opening = nullptr;
    // An item with a value is a complete answer by itself. Otherwise the last opening seen before
    // the closing is used, so with nested equal tags the inner group is returned; a closing
    // without an opening ends the search.
    for (TKroXML_Item* item = start; item; item = item->Next()) {
        if (std::strcmp(item->ItemName, tag) == 0) {
            if (item->IsClosing()) {
                if (!opening)
                    return nullptr;
                return new TKroXML_Group(opening, item, item->Next());
            }
            if (!item->IsOpening())
                return new TKroXML_Group(item, item, item->Next());
            opening = item;
        }
        // Checked after the item was examined, so the last item can still match.
        if (item == LastItem)
            break;
    }
    return nullptr;
}

TKroXML_Group* TKroXML_Group::FindGroup(const char* tag) { return FindGroupFrom(FirstItem, tag); }

TKroXML_List* TKroXML_Group::FindList(const char* tag)
{
    std::vector<TKroXML_Group*> groups;
    TKroXML_Item* start = FirstItem;
    while (start) {
        TKroXML_Group* group = FindGroupFrom(start, tag);
        if (!group)
            break;
        groups.push_back(group);
        // The next search begins after this answer, but never past the range.
        if (group->LastItem == LastItem)
            break;
        // For two adjacent sub-groups, the second search starts at the item right after the first
        // one's closing line.
        start = group->Following;
    }
    if (groups.empty())
        return nullptr;
    return new TKroXML_List(std::move(groups));
}

const char* TKroXML_Group::ValueOf(const char* tag)
{
    if (!LastItem)
        return nullptr;
    // The list is flat, so this also sees the lines of nested groups, and the first match wins.
    for (TKroXML_Item* item = FirstItem; item; item = item->Next()) {
        if (std::strcmp(item->ItemName, tag) == 0)
            return item->Value;
        if (item == LastItem)
            break;
    }
    return nullptr;
}

TKroXML_List::TKroXML_List(std::vector<TKroXML_Group*> groups)
    : Groups(std::move(groups))
{
    // front and back need at least one group, which FindList ensures by returning null when it
    // found none.
    FirstItem = Groups.front()->FirstItem;
    LastItem = Groups.back()->LastItem;
    Following = Groups.back()->Following;
}

TKroXML_List::~TKroXML_List()
{
    // Frees the range objects, which the list owns.
    for (TKroXML_Group* group : Groups)
        delete group;
}
