/*
 * Counts seconds in a cell handed out by the store, or in a private word while there is none, so
 * counting also works without a store. Init picks the cell and its start value, Count changes the
 * value in memory and saves it at intervals, and Reset saves at once. Init may move the counter to
 * another address, so Address is to be asked for only afterwards.
 */
#include "TKroRoCounter.h"

#include "core/ObjectRegistry.h"
#include "hardware/DClock.h"
#include "hardware/HardwareAccess.h"
#include "hardware/TKroNovRAM.h"

namespace {

// The year a lost clock starts from.
constexpr uint16_t LostClockYear = 1980;
constexpr uint32_t CellStoreInterval = 10;
constexpr uint32_t NovRamCopyInterval = 300;

bool ClockLost() { return Registry.RegClock && Registry.RegClock->GetYear() == LostClockYear; }

} // namespace

bool TKroRoCounter::CellAllocated = false;

TKroRoCounter::TKroRoCounter(uint32_t novRamAddress)
    : NovRamAddress(novRamAddress)
{
}

void TKroRoCounter::Init(TKroNovRAM* store, int32_t& cellNumber)
{
    CellStore = store;
    if (!store)
        return;
    if (cellNumber != NoCounterCell) {
        if (uint32_t* cell = store->Reserve(uint32_t(cellNumber))) {
            Cell = cell;
            store->LoadCell(Cell);
            if (ClockLost()) {
                *Cell = ReadNovRam();
                Store();
            }
            return;
        }
    }
    // Noted before cellNumber is overwritten below: a refused number means there was a cell
    // before, so the NovRAM copy is taken over, while a counter without a number starts at 0.
    const bool hadCell = cellNumber != NoCounterCell;
    uint32_t index = TKroNovRAM::NoCell;
    uint32_t* cell = store->Allocate(&index);
    if (!cell)
        return;
    Cell = cell;
    cellNumber = int32_t(index);
    CellAllocated = true;
    *Cell = hadCell ? ReadNovRam() : 0;
    Store();
    WriteNovRam();
}

void TKroRoCounter::Count()
{
    ++*Cell;
    // The intervals go by the value, not by the number of calls: from 295 the fifth count reaches
    // 300 and does both writes.
    if (*Cell % CellStoreInterval == 0)
        Store();
    if (*Cell % NovRamCopyInterval == 0)
        WriteNovRam();
}

void TKroRoCounter::Reset()
{
    *Cell = 0;
    Store();
    WriteNovRam();
}

void TKroRoCounter::Store()
{
    if (CellStore && Cell != &Spare)
        CellStore->StoreCell(Cell);
}

void TKroRoCounter::WriteNovRam()
{
    const uint32_t value = *Cell;
    const uint8_t bytes[4] = { uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16), uint8_t(value >> 24) };
    WriteNovRamBlock(NovRamAddress, bytes, sizeof bytes);
}

uint32_t TKroRoCounter::ReadNovRam() const
{
    uint8_t bytes[4] = {};
    ReadNovRamBlock(NovRamAddress, bytes, sizeof bytes);
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}
