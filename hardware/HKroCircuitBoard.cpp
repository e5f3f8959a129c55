/*
 * Keeps each board's number and a length-limited copy of its name, and records in a bit mask which
 * add-on positions of the list are already claimed.
 */
#include "HKroCircuitBoard.h"

#include <cstdio>

HKroCircuitBoard::HKroCircuitBoard(uint8_t number, const char* name)
    : BoardNumber(number)
{
    std::snprintf(BoardName, sizeof BoardName, "%s", name ? name : "");
}

const char* HKroCircuitBoard::GetName() { return BoardName; }

HKroCircuitBoardList::HKroCircuitBoardList()
    : HKroCircuitBoard(0, "")
{
}

bool HKroCircuitBoardList::ClaimAddOnPosition(uint8_t position)
{
    // Positions repeat after 32: position 33 would share the bit of position 1.
    uint32_t bit = 1u << (position & 31);
    if (AddOnPositions & bit)
        return false;
    AddOnPositions |= bit;
    return true;
}
