#pragma once

#include "core/TKroXMLData.h"

#include <cstdint>

class TKroScheme;

// The scheme file "..\FlashDrive\c_scheme.xml": one "element" group per item,
// in drawing order. Reading it creates the items into the scheme; pipes and
// junctions go in front of all, everything else at the end.
class TKroFileScheme : public TKroXML_File {
public:
    static constexpr const char* SchemePath = "..\\FlashDrive\\c_scheme.xml";
    static constexpr uint32_t FileMissing = 0xFFFF;
    static constexpr uint32_t FileUnreadable = 1;

    explicit TKroFileScheme(TKroScheme* scheme);

    // FileMissing when there is no file, FileUnreadable when it does not
    // open; otherwise its items are created and the answer is 0.
    virtual uint32_t LoadScheme();
    // Every "element" group of the root, in file order.
    virtual void BuildItems(TKroXML_Group* root);
    // The item of the group's "type", inserted into the scheme; none for a
    // type without an item.
    virtual void CreateItem(TKroXML_Group* group);

private:
    TKroScheme* Scheme;
};
