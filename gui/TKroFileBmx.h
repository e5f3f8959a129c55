#pragma once

#include "core/TKroFileText.h"

#include <cstdint>

class TKroBitMap;

// Reads the pictures of the process scheme from the image file into the
// scheme's image slots (SchemeImages.h), each from its named section. A slot
// whose section is missing or unusable, or every slot when the file cannot
// be read, gets the built-in default image.
//
// A section: its header, a comment line, the kind (1, 2 or 4), the width in
// words of four pixels, the height in rows, then one line per row of
// four-digit hexadecimal words, each followed by a separator.
class TKroFileBmx : public TKroFileText {
public:
    TKroFileBmx();

    // 0 every section was read or missing; otherwise the text file's load
    // result, or BadContent when a section did not make a usable image.
    uint32_t Load() override;

    static constexpr uint32_t BadContent = 0x400;

private:
    // The image of the section, the default image when the section is
    // missing, or null when it is unusable.
    TKroBitMap* ReadImage(const char* header);

    uint16_t NextId = 17;
};
