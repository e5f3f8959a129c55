#pragma once

#include "TKroOGroup.h"

class HKroStream;
class TKroXML_Group;

// Base of every persistent item. A record appends one leaf per member (and
// its sub-records) as children; their order is the order of the lines in the
// settings file. The tag is kept by pointer and must outlive the item.
class TKroStreamableItem : public TKroOGroup {
public:
    explicit TKroStreamableItem(const char* tag);

    virtual void Load(TKroXML_Group* group);
    virtual void Save(HKroStream* stream);
    // Writes "<tag>text</tag>" as one line.
    virtual void WriteLeaf(HKroStream* stream, const char* text);
    virtual void Report(HKroStream* stream);
    // Puts "<tag>" into buffer.
    virtual void OpenTag(char* buffer);
    // Appends "</tag>" to buffer.
    virtual void CloseTag(char* buffer);

    const char* Tag() const { return ItemTag; }

protected:
    const char* ItemTag;
};

// A named record: an opening line, its children's lines, a closing line. A
// record whose group is missing from the file keeps every member as it is.
class TKroStreamable : public TKroStreamableItem {
public:
    using TKroStreamableItem::TKroStreamableItem;

    void Load(TKroXML_Group* group) override;
    void Save(HKroStream* stream) override;
    void Report(HKroStream* stream) override;
};

// A run of sub-records under the list's tag that share the item tag. Child i
// loads from the i-th sub-group; surplus sub-groups are ignored and surplus
// children keep their values.
class TKroStreamableList : public TKroStreamable {
public:
    TKroStreamableList(const char* tag, const char* itemTag);

    void Load(TKroXML_Group* group) override;

    const char* ItemTagName() const { return SubTag; }

private:
    const char* SubTag;
};
