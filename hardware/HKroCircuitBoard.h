#pragma once

#include "core/TKroOGroup.h"

#include <cstdint>

constexpr int BoardNameSize = 23; // 22 characters

// One fitted circuit board. Its constructor creates the channels it carries
// and puts each into the channel group of its kind. The class derives from
// the owning list so that the board list, a board that owns the others,
// keeps a single object root.
class HKroCircuitBoard : public TKroOGroup {
public:
    HKroCircuitBoard(uint8_t number, const char* name);

    virtual const char* GetName();
    uint8_t GetNumber() const { return BoardNumber; }

private:
    uint8_t BoardNumber;
    char BoardName[BoardNameSize] = {};
};

// Owns every board object in the order the boards were built.
class HKroCircuitBoardList : public HKroCircuitBoard {
public:
    HKroCircuitBoardList();

    // The add-on boards of a main board position are built once, even when
    // two main boards share the position (measurement and input board).
    bool ClaimAddOnPosition(uint8_t position);

private:
    uint32_t AddOnPositions = 0;
};
