#pragma once

#include "gui/TKroScroller.h"

class HKroCircuitBoardList;

// The "Circuit boards" information page: the name of every fitted board,
// in the order the boards were built.
class TKroInfoCircuitBoards : public TKroScrollerText {
public:
    // The list lives as long as the device.
    TKroInfoCircuitBoards(const char* title, TKroRect bounds, HKroCircuitBoardList* boards);
};
