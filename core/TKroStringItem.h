#pragma once

#include "TKroObject.h"

// One line of text in a text file's line list. The item either holds its own
// copy of the text (freed with the item) or points at a text owned elsewhere:
// a text file's data buffer or the built-in language table.
class TKroStringItem : public TKroObject {
public:
    TKroStringItem(const char* text, bool owns);
    ~TKroStringItem() override;

    const char* Text() const { return Line; }
    bool OwnsText() const { return Owns; }

private:
    const char* Line;
    bool Owns;
};
