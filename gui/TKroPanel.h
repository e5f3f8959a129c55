#pragma once

#include "Colours.h"
#include "TKroGroup.h"

// Frame styles of a panel.
enum : uint32_t {
    FrameNone = 0,
    FrameOutline = 1,
    // Dark left and top edges, light bottom and right: the area looks sunk.
    FrameSunk = 2,
    // Light left and top edges, dark bottom and right: the area looks raised.
    FrameRaised = 3,
};

// Draws the frame of the style over the rectangle's edges: left, top, bottom,
// right, so that the corners shared by a light and a dark edge take the
// later edge's colour. An unknown style draws nothing.
void DrawFrame(TKroRect bounds, uint32_t style, uint8_t light = ColWhite, uint8_t dark = ColBlack);

// A group with a background colour and a frame.
class TKroPanel : public TKroGroup {
public:
    TKroPanel(TKroRect bounds, uint8_t colour);

    // Background, children, then the frame; panels draw whether exposed or
    // not, their children test their own exposure.
    void Draw() override;

    virtual void SetFrameStyle(uint32_t style);

    uint32_t Colour;
    uint32_t FrameStyle = FrameNone;
};
