#pragma once

#include "TKroStreamableItem.h"

#include <cstdint>

// One alternative of a chooser (TKroInterface): its key, flags that belong to
// the derived kinds, and the name the choice widgets show. A record "fm" with
// no settings of its own; the log formats and the hardware binding items add
// theirs.
class TKroFormat : public TKroStreamable {
public:
    // The name is kept by reference and must outlive the alternative.
    TKroFormat(int32_t index, const char* name);

    virtual const char* GetName();
    // Refreshes what the alternative shows; nothing in the base.
    virtual void Hook();

    int32_t Index;
    uint8_t FormatFlags = 0;

protected:
    const char* FormatName;
};
