#pragma once

#include "core/ObjectRegistry.h"
#include "process/TKroElementList.h"

#include <cstdint>

class HKroGroup;
class TKroElement;
class TKroNovRAM;
class TKroRoElementList;

// Element kinds ("eid") the factory can know; every higher value creates
// nothing.
constexpr int ElementKindCount = 112;

// One row of the element factory: the class and its constructor arguments
// (Create), the registry slot a single element fills, the settings the kind
// fixes after construction, and whether the element is the installation,
// which goes to the system manager instead of the list.
struct TKroElementKind {
    uint8_t Eid;
    TKroElement* (*Create)(TKroRoElementList& list);
    TKroObject* ObjectRegistry::* Slot;
    void (*Fix)(TKroElement& element, TKroRoElementList& list);
    bool Installation;
};

// The element list of this device: the generic list plus the element
// factory that turns every "element" group of "element_list" into an element
// of the class its "eid" names. It keeps the channel groups and the cell
// store that the kinds' constructors and fixed settings need.
class TKroRoElementList : public TKroElementList {
public:
    TKroRoElementList(HKroGroup* relays, HKroGroup* digitalInputs, HKroGroup* conductivity, HKroGroup* temperature,
        HKroGroup* battery, HKroGroup* group7, HKroGroup* backlight, HKroGroup* currentOutputs,
        HKroGroup* currentInputs, TKroNovRAM* cellStore);

    void CreateElement(TKroXML_Group* group) override;

    // The row of a kind; none for a kind without a class.
    static const TKroElementKind* FindKind(uint32_t eid);
    // Puts the row (none removes the kind) in place of the row of the kind
    // and answers the row it replaced, so that the caller can put it back.
    // A kind beyond the table is refused and answers none.
    static const TKroElementKind* SetKind(uint32_t eid, const TKroElementKind* kind);

    HKroGroup* ConductivityGroup;
    HKroGroup* BatteryGroup;
    HKroGroup* Group7;
    HKroGroup* BacklightGroup;
    HKroGroup* CurrentOutputGroup;
    HKroGroup* CurrentInputGroup;
    TKroNovRAM* CellStore;
};
