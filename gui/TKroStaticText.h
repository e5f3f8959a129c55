#pragma once

#include "TKroView.h"

// Style bits of a static text: the colour index in bits 0-3, and an underline.
enum : uint32_t {
    StaticTextColourMask = 0x0F,
    StaticTextUnderline = 0x10,
};

// A label of a page or box. The text is referenced, not copied: it must live
// as long as the view (language texts and literals do).
class TKroStaticText : public TKroView {
public:
    TKroStaticText(const char* text, TKroRect bounds, uint32_t style);

    void Draw() override;

    uint32_t Style;
    const char* Text;
};

// A label centred vertically in its bounds; the style is the colour index.
class TKroStaticTextCentreY : public TKroView {
public:
    TKroStaticTextCentreY(const char* text, TKroRect bounds, uint32_t style);

    void Draw() override;

    uint32_t Style;
    const char* Text;
};
