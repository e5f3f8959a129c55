#pragma once

#include "gui/TftPanel.h"
#include "hardware/HardwareAccess.h"

#include <cstdint>

// The simulated 800 x 480 panel: one palette index per pixel, row by row. The
// window paints it in the palette's colours; the panel operations of
// gui/TftPanel.h write it.
extern uint8_t ShadowFrameBuffer[DisplayWidth * DisplayHeight];

// ANDed with every palette colour but black: all bits while the back-light
// is bright, 0x05050505 (nearly black) while it is dimmed.
extern uint32_t BacklightColourMask;

// Recomputes the mask from the back-light level register; answers whether it
// changed.
bool RecomputeBacklightMask();

// The colour of a palette index as 0xRRGGBB with the back-light mask applied;
// index 0 is black without the mask.
uint32_t TftColour(uint8_t index);
