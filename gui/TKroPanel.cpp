/*
 * Draws a filled group with an optional frame. The frame is a free function, so that other views
 * such as the scroller can draw the same edges without the panel's own Draw. It takes its colours
 * by style: raised and sunk swap the light and dark sides.
 */
#include "TKroPanel.h"

#include "TKroScreen.h"
#include "core/ObjectRegistry.h"

void DrawFrame(TKroRect bounds, uint32_t style, uint8_t light, uint8_t dark)
{
    TKroScreen* screen = Registry.RegScreen;
    if (!screen)
        return;
    const auto [x1, y1] = bounds.First();
    const auto [x2, y2] = bounds.Second();
    uint8_t topLeft;
    uint8_t bottomRight;
    switch (style) {
    case FrameOutline:
        screen->FrameRect(x1, y1, x2, y2, light);
        return;
    case FrameSunk:
        topLeft = dark;
        bottomRight = light;
        break;
    case FrameRaised:
        topLeft = light;
        bottomRight = dark;
        break;
    // FrameNone ends here too, before a line is drawn.
    default:
        return;
    }
    screen->DrawLine(x1, y1, x1, y2, topLeft);
    screen->DrawLine(x1, y1, x2, y1, topLeft);
    screen->DrawLine(x1, y2, x2, y2, bottomRight);
    screen->DrawLine(x2, y1, x2, y2, bottomRight);
}

TKroPanel::TKroPanel(TKroRect bounds, uint8_t colour)
    : TKroGroup(bounds)
    , Colour(colour)
{
}

void TKroPanel::Draw()
{
    if (TKroScreen* screen = Registry.RegScreen)
        screen->FillRect(TopLeft.x, TopLeft.y, BottomRight.x, BottomRight.y, uint8_t(Colour));
    TKroGroup::Draw();
    // Drawn after the children, so that a child reaching the edge does not cover the frame.
    DrawFrame(Bounds(), FrameStyle);
}

void TKroPanel::SetFrameStyle(uint32_t style) { FrameStyle = style; }
