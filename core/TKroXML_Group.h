#pragma once

#include "TKroOGroup.h"

#include <cstddef>
#include <vector>

// One parsed tag line of the line-oriented XML form: an opening line, a
// closing line or a leaf line with its value.
class TKroXML_Item : public TKroObject {
public:
    static constexpr int NameSize = 24;  // 23 characters and the NUL
    static constexpr int ValueSize = 100; // 99 characters and the NUL
    static constexpr char OpeningMark = char(0xFE);
    static constexpr char ClosingMark = char(0xFF);

    // Names and values longer than their arrays are cut.
    TKroXML_Item(const char* name, int nameLength, const char* value, int valueLength);

    const char* Name() override { return ItemName; }
    bool IsOpening() const { return Value[0] == OpeningMark && Value[1] == '\0'; }
    bool IsClosing() const { return Value[0] == ClosingMark && Value[1] == '\0'; }
    TKroXML_Item* Next() const { return static_cast<TKroXML_Item*>(Link); }

    char ItemName[NameSize];
    // The value text, or the one-character opening or closing mark.
    char Value[ValueSize];
};

// A range of the flat item list. The root group of a parse owns the items as
// its children; groups answered by the queries only point into that list and
// are deleted by the caller.
class TKroXML_Group : public TKroOGroup {
public:
    TKroXML_Group() = default;
    TKroXML_Group(TKroXML_Item* first, TKroXML_Item* last, TKroXML_Item* following);

    // The group of tag inside the range: a one-item group for a leaf, the
    // range from the opening to the first closing line otherwise; none when
    // the tag is missing or closes before it opens.
    virtual TKroXML_Group* FindGroup(const char* tag);
    // Every group of tag that follows one another in the range, in order;
    // none when there is not one.
    virtual class TKroXML_List* FindList(const char* tag);
    // Value text of the first item of that name in the range; none when
    // missing. An opening or closing item answers its mark.
    virtual const char* ValueOf(const char* tag);

    // Appending an item makes it the range's last item (and its first when the
    // range was empty); the group owns what is appended.
    void Append(TKroObject* object) override;

    TKroXML_Item* FirstItem = nullptr;
    TKroXML_Item* LastItem = nullptr;
    // The item right after the range; none when the range ends the list.
    TKroXML_Item* Following = nullptr;

protected:
    TKroXML_Group* FindGroupFrom(TKroXML_Item* start, const char* tag);
};

// The answer of FindList: the groups found, which it owns.
class TKroXML_List : public TKroXML_Group {
public:
    explicit TKroXML_List(std::vector<TKroXML_Group*> groups);
    ~TKroXML_List() override;

    int Count() const { return int(Groups.size()); }
    TKroXML_Group* Group(int index) const { return Groups[std::size_t(index)]; }

private:
    std::vector<TKroXML_Group*> Groups;
};
