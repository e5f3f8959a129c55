#pragma once

#include <cstdint>

class TKroNovRAM;

// Battery-RAM cell number of a counter that has no cell yet.
constexpr int32_t NoCounterCell = 0xFFFF;

// A running counter of seconds kept in a battery-RAM cell of the cell store,
// with a copy in four NovRAM bytes (least significant first) that is at most
// 300 counted seconds old. The owner keeps the cell number in its settings;
// a counter without a usable cell gets a new one at start.
class TKroRoCounter {
public:
    explicit TKroRoCounter(uint32_t novRamAddress);

    // Takes the cell of the stored number, or allocates one (the number is
    // written back, the counter starts at 0 and the settings must be saved).
    // A number the store cannot hand out (also one another counter holds)
    // counts as none; the new cell then starts from the NovRAM copy. While the clock was lost (year 1980) the
    // cell is reloaded from the NovRAM copy.
    void Init(TKroNovRAM* store, int32_t& cellNumber);
    // One counted second: stored in the cell every 10, copied to NovRAM
    // every 300.
    void Count();
    // Counter := 0, stored and copied.
    void Reset();
    void Store();
    void WriteNovRam();

    uint32_t* Address() { return Cell; }
    uint32_t Value() const { return *Cell; }

    // Set whenever Init allocated a cell, so that the start-up stores the
    // settings that name it; the start-up clears it.
    static bool CellAllocated;

private:
    uint32_t ReadNovRam() const;

    uint32_t NovRamAddress;
    TKroNovRAM* CellStore = nullptr;
    // Stands in for the cell while the store has none to give.
    uint32_t Spare = 0;
    uint32_t* Cell = &Spare;
};
