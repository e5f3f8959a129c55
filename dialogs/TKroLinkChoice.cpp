/*
 * Offers the elements a page may link as an option table and turns the chosen index back into an
 * element number. The constructors build the table once, Index then follows the operator's choice,
 * and Store or Apply writes the result into the link.
 */
#include "TKroLinkChoice.h"

#include "process/TKroElement.h"
#include "process/TKroElementList.h"

TKroLinkChoice::TKroLinkChoice(TKroGroup* elementList, uint8_t linked, uint8_t eid, uint8_t digit, int capacity)
    : ElementList(elementList)
    , Table(std::make_unique<TKroOptionEntry[]>(size_t(capacity < 2 ? 2 : capacity)))
    , Entries(capacity < 2 ? 2 : capacity)
{
    // Number 0 means no link, so nothing is looked up and no current element is passed on.
    TKroElement* current = linked ? TKroElementList::FindElement(linked, eid, elementList) : nullptr;
    int index = 0;
    TKroElementList::BuildElementChoiceTable(Table.get(), Entries, elementList, &index, current, eid, digit);
    Index = index;
}

TKroLinkChoice::TKroLinkChoice(TKroGroup* elementList, uint8_t linked, uint8_t eid, BySuffix suffix, int capacity)
    : ElementList(elementList)
    , Table(std::make_unique<TKroOptionEntry[]>(size_t(capacity < 2 ? 2 : capacity)))
    , Entries(capacity < 2 ? 2 : capacity)
{
    // Only the first character counts, and a null suffix is treated like an empty one. Suffix "3"
    // filters by 3.
    const char first = suffix.Suffix ? suffix.Suffix[0] : '\0';
    TKroElement* current = linked ? TKroElementList::FindElement(linked, eid, elementList) : nullptr;
    int index = 0;
    // Room for "------" and the end alone leaves every element out.
    TKroElementList::BuildElementChoiceTable(Table.get(), first ? Entries : 2, elementList, &index, current, eid,
        uint8_t(first - '0'), true);
    Index = index;
}

uint32_t TKroLinkChoice::Key() const
{
    // Stops at the end entry, so an index at or past it, or a negative one, gives 0 like "------".
    for (int i = 0; i < Entries && Table[i].Key != OptionTableEnd; ++i) {
        if (i == Index)
            return Table[i].Key;
    }
    return 0;
}

bool TKroLinkChoice::ChosenEnabled() const
{
    // The key test comes first because a nonzero key proves that Index lies inside the table.
    return Key() != 0 && !(Table[Index].Flags & OptionDisabled);
}

void TKroLinkChoice::Store(uint8_t& link) const { link = uint8_t(Key()); }

void TKroLinkChoice::Apply(uint8_t& link, TKroElement& owner) const
{
    // The link must hold the new number before the owner resolves its links.
    Store(link);
    owner.ResolveLinks(ElementList);
}
