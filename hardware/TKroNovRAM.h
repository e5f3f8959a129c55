#pragma once

#include <cstdint>

// Hands out the battery-backed RAM in 4-byte cells, in ascending order, so that
// running counters survive a power failure without a settings save. A counter
// keeps its cell index in the settings and reserves the same cell at the next
// start. No cell is handed out twice, and the cells that hold the clock's
// stored time are never handed out.
class TKroNovRAM {
public:
    static constexpr uint32_t NoCell = 512;

    TKroNovRAM(uint8_t* memory, uint32_t size);
    TKroNovRAM(const TKroNovRAM&) = delete;
    TKroNovRAM& operator=(const TKroNovRAM&) = delete;
    virtual ~TKroNovRAM();

    virtual uint32_t ZeroMemory();
    virtual void ClearMap();
    virtual uint32_t* Allocate(uint32_t* index);
    virtual uint32_t* Reserve(uint32_t index);
    virtual void LoadCell(uint32_t* address);
    virtual void StoreCell(uint32_t* address);

    uint32_t CellCount() const { return WordCount * 32; }

private:
    uint32_t* Bitmap;
    uint8_t* AllocationBase;
    uint32_t WordCount;
    uint8_t* Memory;
    uint32_t Size;
};
