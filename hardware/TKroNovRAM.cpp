#include "TKroNovRAM.h"

#include "NovRamMap.h"

#include <cstring>

TKroNovRAM::TKroNovRAM(uint8_t* memory, uint32_t size)
    : Bitmap(new uint32_t[size / 128])
    , AllocationBase(memory)
    , WordCount(size / 128)
    , Memory(memory)
    , Size(size)
{
    ClearMap();
}

TKroNovRAM::~TKroNovRAM() { delete[] Bitmap; }

uint32_t TKroNovRAM::ZeroMemory()
{
    std::memset(Memory, 0, Size / 4 * 4);
    return WordCount;
}

void TKroNovRAM::ClearMap()
{
    std::memset(Bitmap, 0, WordCount * sizeof(uint32_t));
    // The clock's stored-time words share the RAM; keep them out of the store.
    for (uint32_t cell = FirstStoredClockCell; cell < FirstStoredClockCell + StoredClockCellCount; ++cell) {
        if (cell < CellCount())
            Bitmap[cell / 32] |= 1u << (cell % 32);
    }
}

uint32_t* TKroNovRAM::Allocate(uint32_t* index)
{
    uint32_t cell = 0;
    for (uint32_t word = 0; word < WordCount; ++word) {
        if (Bitmap[word] == 0xFFFFFFFFu) {
            cell += 32;
            continue;
        }
        uint32_t bit = 0;
        while (Bitmap[word] & (1u << bit)) {
            ++bit;
            ++cell;
        }
        Bitmap[word] |= 1u << bit;
        *index = cell;
        return reinterpret_cast<uint32_t*>(AllocationBase + 128 * word + 4 * bit);
    }
    *index = NoCell;
    return nullptr;
}

// A cell is handed out once: a second owner of the same stored number, or a
// number of the clock's cells (marked in the map from the start), gets none.
uint32_t* TKroNovRAM::Reserve(uint32_t index)
{
    if (index >= CellCount())
        return nullptr;
    const uint32_t bit = 1u << (index % 32);
    if (Bitmap[index / 32] & bit)
        return nullptr;
    Bitmap[index / 32] |= bit;
    return reinterpret_cast<uint32_t*>(AllocationBase + 4 * index);
}

// Over directly addressable battery RAM there is nothing to copy in or out.
void TKroNovRAM::LoadCell(uint32_t*) {}
void TKroNovRAM::StoreCell(uint32_t*) {}
