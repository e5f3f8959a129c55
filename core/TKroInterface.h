#pragma once

#include "TKroOptionEntry.h"
#include "TKroStreamableItem.h"

#include <cstdint>

class TKroFormat;

// A persistent list of interchangeable alternatives (TKroFormat children)
// with one selected, and the option table a choice widget shows for them.
// The table lists the first five alternatives; later ones can still be
// selected by key.
class TKroInterface : public TKroStreamableList {
public:
    static constexpr int TableEntries = 5;

    TKroInterface(const char* tag, const char* itemTag);

    // Calls Hook of every alternative in order.
    virtual void RefreshAll();
    // The alternative with that key becomes the selected one; no change when
    // none has it.
    virtual void Select(uint32_t key);
    // Select with the key of table entry i.
    virtual void SelectIndex(int i);
    // The table entry of the selected alternative; 0 when it has none.
    virtual int SelectedIndex();
    // The selected alternative's key; OptionTableEnd while there is none.
    virtual uint32_t SelectedKey();
    virtual const TKroOptionEntry* OptionTable();
    virtual TKroFormat* Find(uint32_t key);

    // Adds an alternative (a TKroFormat, owned); the first becomes the
    // selected one.
    void Append(TKroObject* object) override;
    void AddAlternative(TKroFormat* alternative);

    TKroFormat* Selected() const { return SelectedFormat; }
    int EntryCount() const { return Count; }

private:
    TKroFormat* SelectedFormat = nullptr;
    int Count = 0;
    TKroOptionEntry Table[TableEntries + 1];
};
