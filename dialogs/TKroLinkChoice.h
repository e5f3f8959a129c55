#pragma once

#include "core/TKroOptionEntry.h"

#include <cstdint>
#include <memory>

class TKroElement;
class TKroGroup;

// The choice of another element that a page links (a temperature
// measurement, a dosing tank, a conductivity): a table built from the
// element list at construction, entry 0 "------" for no link, then the
// enabled elements of the kind (and, when the digit is not 0, only those
// whose suffix is that digit) and the linked element even while it is not
// enabled (flag OptionDisabled). The choice index starts at the linked
// element's entry. The page binds a choice row to Index and, on close,
// stores the chosen element number into the link and resolves the links.
class TKroLinkChoice {
public:
    // capacity counts every entry: "------", at most capacity - 2 elements,
    // the end entry. linked: the element number now stored in the link.
    TKroLinkChoice(TKroGroup* elementList, uint8_t linked, uint8_t eid, uint8_t digit, int capacity);
    // Only the elements whose one-character suffix is the given one ("0"
    // included); an empty suffix lists none but "------".
    struct BySuffix {
        const char* Suffix;
    };
    TKroLinkChoice(TKroGroup* elementList, uint8_t linked, uint8_t eid, BySuffix suffix, int capacity);

    const TKroOptionEntry* Options() const { return Table.get(); }
    // The element number of the chosen entry; 0 for "------".
    uint32_t Key() const;
    // Whether an element that is there and enabled is chosen.
    bool ChosenEnabled() const;
    // link := Key().
    void Store(uint8_t& link) const;
    // link := Key(), then the owner's ResolveLinks over the element list.
    void Apply(uint8_t& link, TKroElement& owner) const;

    TKroGroup* ElementList;
    int32_t Index = 0;

private:
    std::unique_ptr<TKroOptionEntry[]> Table;
    int Entries;
};
