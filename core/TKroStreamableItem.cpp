/*
 * Moves a tree of persistent items to and from tagged text lines. On loading, a record or list
 * finds its own group inside the one handed in and passes that, or its sub-groups, to its
 * children, so a child searches only its parent's lines. Saving and reporting walk the same child
 * chain without any group.
 */
#include "TKroStreamableItem.h"

#include "ServiceHook.h"
#include "TKroXML_Group.h"
#include "hardware/HKroStream.h"

#include <cstring>
#include <string>

TKroStreamableItem::TKroStreamableItem(const char* tag)
    : ItemTag(tag)
{
}

void TKroStreamableItem::Load(TKroXML_Group*) {}
void TKroStreamableItem::Save(HKroStream*) {}
void TKroStreamableItem::Report(HKroStream*) {}

void TKroStreamableItem::WriteLeaf(HKroStream* stream, const char* text)
{
    std::string line;
    line.reserve(std::strlen(text) + 2 * std::strlen(ItemTag) + 6);
    line.append("<").append(ItemTag).append(">").append(text);
    line.append("</").append(ItemTag).append(">");
    stream->WriteLine(line.c_str());
}

// Starts the buffer afresh, while CloseTag appends to what is there; OpenTag needs room for the
// tag and three more characters, NUL included.
void TKroStreamableItem::OpenTag(char* buffer)
{
    std::strcpy(buffer, "<");
    std::strcat(buffer, ItemTag);
    std::strcat(buffer, ">");
}

void TKroStreamableItem::CloseTag(char* buffer)
{
    std::strcat(buffer, "</");
    std::strcat(buffer, ItemTag);
    std::strcat(buffer, ">");
}

namespace {

// The cast is unchecked, so only TKroStreamableItem objects may be appended to a record.
TKroStreamableItem* AsItem(TKroObject* object) { return static_cast<TKroStreamableItem*>(object); }

void WriteTagLine(TKroStreamableItem& item, HKroStream* stream, bool closing)
{
    std::string line(closing ? "</" : "<");
    line.append(item.Tag()).append(">");
    stream->WriteLine(line.c_str());
}

} // namespace

void TKroStreamable::Load(TKroXML_Group* group)
{
    if (!group)
        return;
    TKroXML_Group* own = group->FindGroup(ItemTag);
    if (!own)
        return;
    for (TKroObject* child = First; child; child = child->Link) {
        ServiceHook();
        AsItem(child)->Load(own);
    }
    // FindGroup allocated this group as a view of a range; the parsed items stay with the root
    // group.
    delete own;
}

void TKroStreamable::Save(HKroStream* stream)
{
    WriteTagLine(*this, stream, false);
    for (TKroObject* child = First; child; child = child->Link) {
        ServiceHook();
        AsItem(child)->Save(stream);
    }
    WriteTagLine(*this, stream, true);
}

void TKroStreamable::Report(HKroStream* stream)
{
    for (TKroObject* child = First; child; child = child->Link) {
        ServiceHook();
        stream->WriteLine("");
        AsItem(child)->Report(stream);
    }
}

TKroStreamableList::TKroStreamableList(const char* tag, const char* itemTag)
    : TKroStreamable(tag)
    , SubTag(itemTag)
{
}

void TKroStreamableList::Load(TKroXML_Group* group)
{
    if (!group)
        return;
    TKroXML_Group* own = group->FindGroup(ItemTag);
    if (!own)
        return;
    TKroXML_List* list = own->FindList(SubTag);
    if (list) {
        TKroObject* child = First;
        // Stops at the shorter side: with three children and two sub-groups, only children 0 and 1
        // load. A sub-group still includes its own opening line, so a child record can find its
        // tag in it.
        for (int i = 0; child && i < list->Count(); ++i, child = child->Link) {
            ServiceHook();
            AsItem(child)->Load(list->Group(i));
        }
        // Frees the sub-groups as well, so it must follow the last child's Load.
        delete list;
    }
    delete own;
}
