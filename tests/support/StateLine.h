#pragma once

#include "gui/Colours.h"
#include "gui/TKroScreen.h"

// Draws the RO unit's state line as the unit draws it, for tests to compare
// the display with: the name in white on a blue strip from (0, 22) to
// (770, 36), the time text in white on a blue box from (758, 22) to the
// right edge. Rows 22-36 hold the whole line.
inline void DrawStateLine(TKroScreen& screen, const char* name, const char* time)
{
    screen.FillRect(0, 22, 770, 36, ColBlue);
    screen.DrawText(20, 22, name, ColWhite);
    screen.FillRect(758, 22, 799, 36, ColBlue);
    screen.DrawText(758, 22, time, ColWhite);
}

constexpr int StateLineTop = 22;
constexpr int StateLineBottom = 36;
