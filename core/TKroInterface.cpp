/*
 * Keeps the list of alternatives, the selected one and the option table in step as alternatives
 * are added. The widget side works with table positions, which SelectIndex turns into keys for
 * Select; Find then searches the whole list, so alternatives beyond the table are reached too. If
 * two share a key, the first one wins.
 */
#include "TKroInterface.h"

#include "TKroFormat.h"

TKroInterface::TKroInterface(const char* tag, const char* itemTag)
    : TKroStreamableList(tag, itemTag)
{
    Table[0] = { 0, OptionTableEnd, "", "" };
}

void TKroInterface::Append(TKroObject* object) { AddAlternative(static_cast<TKroFormat*>(object)); }

void TKroInterface::AddAlternative(TKroFormat* alternative)
{
    if (!alternative)
        return;
    if (!SelectedFormat)
        SelectedFormat = alternative;
    // Named with its class because this class's Append would call AddAlternative again.
    TKroStreamableList::Append(alternative);
    // The fifth alternative fills Table[4] and moves the end entry to Table[5], the last slot.
    // Names are read once here, so RefreshAll does not change the table.
    if (Count < TableEntries) {
        const char* name = alternative->GetName();
        Table[Count] = { 0, uint32_t(alternative->Index), name, name };
        ++Count;
        Table[Count] = { 0, OptionTableEnd, "", "" };
    }
}

void TKroInterface::RefreshAll()
{
    for (TKroObject* child = First; child; child = child->Link)
        static_cast<TKroFormat*>(child)->Hook();
}

TKroFormat* TKroInterface::Find(uint32_t key)
{
    for (TKroObject* child = First; child; child = child->Link) {
        auto* alternative = static_cast<TKroFormat*>(child);
        if (uint32_t(alternative->Index) == key)
            return alternative;
    }
    return nullptr;
}

void TKroInterface::Select(uint32_t key)
{
    if (TKroFormat* alternative = Find(key))
        SelectedFormat = alternative;
}

void TKroInterface::SelectIndex(int i)
{
    if (i >= 0 && i < Count)
        Select(Table[i].Key);
}

int TKroInterface::SelectedIndex()
{
    if (!SelectedFormat)
        return 0;
    for (int i = 0; i < Count; ++i) {
        if (Table[i].Key == uint32_t(SelectedFormat->Index))
            return i;
    }
    // An alternative beyond the table also reports 0, the same as the first entry.
    return 0;
}

uint32_t TKroInterface::SelectedKey() { return SelectedFormat ? uint32_t(SelectedFormat->Index) : OptionTableEnd; }

const TKroOptionEntry* TKroInterface::OptionTable() { return Table; }
