#include "TKroStaticText.h"

#include "TKroScreen.h"
#include "core/ObjectRegistry.h"

#include <cstring>

namespace {

// The underline spans 8 pixels per character whatever the font.
constexpr int32_t UnderlineCharWidth = 8;
constexpr int32_t UnderlineDepth = 15;

// A label without a text draws as an empty one.
const char* Shown(const char* text) { return text ? text : ""; }

} // namespace

TKroStaticText::TKroStaticText(const char* text, TKroRect bounds, uint32_t style)
    : TKroView(bounds)
    , Style(style)
    , Text(text)
{
    State &= ~VsSelectable;
}

void TKroStaticText::Draw()
{
    TKroScreen* screen = Registry.RegScreen;
    if (!screen || !(State & VsExposed))
        return;
    const char* text = Shown(Text);
    const uint8_t colour = uint8_t(Style & StaticTextColourMask);
    screen->DrawText(TopLeft.x, TopLeft.y, text, colour);
    if (Style & StaticTextUnderline) {
        const int32_t y = TopLeft.y + UnderlineDepth;
        const int32_t length = int32_t(std::strlen(text));
        screen->DrawLine(TopLeft.x, y, TopLeft.x + UnderlineCharWidth * length, y, colour);
    }
}

TKroStaticTextCentreY::TKroStaticTextCentreY(const char* text, TKroRect bounds, uint32_t style)
    : TKroView(bounds)
    , Style(style)
    , Text(text)
{
    State &= ~VsSelectable;
}

// The text sits 4 pixels above the vertical middle, which centres a line of
// the display font.
void TKroStaticTextCentreY::Draw()
{
    TKroScreen* screen = Registry.RegScreen;
    if (!screen || !(State & VsExposed))
        return;
    const int32_t y = (BottomRight.y - TopLeft.y) / 2 + TopLeft.y - 4;
    screen->DrawText(TopLeft.x, y, Shown(Text), uint8_t(Style));
}
