#include "TKroIntTimeView.h"

#include "TKroScreen.h"
#include "core/ObjectRegistry.h"

#include <cstdio>

// The shown count starts one off the counter so that the first pass draws.
TKroIntTimeView::TKroIntTimeView(
    TKroRect bounds, const uint32_t& counter, const uint32_t& limit, uint32_t colour)
    : TKroView(bounds)
    , Colour(colour)
    , Limit(limit)
    , Counter(counter)
    , ShownCount(counter + 1)
{
}

void TKroIntTimeView::HandleEvent(TKroEvent&)
{
    if (Counter == ShownCount)
        return;
    Draw();
    ShownCount = Counter;
}

// Drawn over the background as it stands; the owner repaints it.
void TKroIntTimeView::Draw()
{
    TKroScreen* screen = Registry.RegScreen;
    if (!screen || !(State & VsExposed))
        return;
    uint32_t remaining = Counter < Limit ? Limit - Counter - 1 : 0;
    char text[24];
    if (remaining <= 60) {
        std::snprintf(text, sizeof text, "%u:%02um", unsigned(remaining / 60), unsigned(remaining % 60));
    } else {
        remaining = remaining / 60 + 1;
        std::snprintf(text, sizeof text, "%u:%02uh", unsigned(remaining / 60), unsigned(remaining % 60));
    }
    screen->DrawText(TopLeft.x, TopLeft.y, text, uint8_t(Colour));
}
