/*
 * Checks the store that hands out 32-bit cells of a RAM block to owners such as counters. Allocate
 * gives the lowest free cell and Reserve a cell of a known number; both mark the same map, so each
 * must respect what the other gave away. The map belongs to the store object and the values to the
 * RAM, which is why a second store over the same bytes can stand for a restart. The last case
 * repeats this over the real battery RAM of the register block.
 */
#include "hardware/HardwareAccess.h"
#include "hardware/NovRamMap.h"
#include "hardware/TKroNovRAM.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

class CellStoreTest : public ::testing::Test {
protected:
    // Must stay declared before Store: members are built in this order, and Store takes the
    // address of this buffer. 2048 bytes make 512 cells.
    std::vector<uint8_t> Ram = std::vector<uint8_t>(2048, 0);
    TKroNovRAM Store { Ram.data(), 2048 };

    // Turns an address back into a cell number, for example byte 20 into cell 5. It has no meaning
    // for the null that a refused request returns.
    uint32_t CellOf(uint32_t* address) { return uint32_t(reinterpret_cast<uint8_t*>(address) - Ram.data()) / 4; }
};

TEST_F(CellStoreTest, HandsOutCellsInAscendingOrder)
{
    uint32_t index = 99;
    uint32_t* first = Store.Allocate(&index);
    EXPECT_EQ(index, 0u);
    EXPECT_EQ(CellOf(first), 0u);
    uint32_t* second = Store.Allocate(&index);
    EXPECT_EQ(index, 1u);
    EXPECT_EQ(CellOf(second), 1u);
}

TEST_F(CellStoreTest, ReservedCellIsSkipped)
{
    EXPECT_EQ(CellOf(Store.Reserve(5)), 5u);
    uint32_t index = 0;
    for (uint32_t expected : { 0u, 1u, 2u, 3u, 4u, 6u, 7u }) {
        Store.Allocate(&index);
        EXPECT_EQ(index, expected);
    }
}

TEST_F(CellStoreTest, CellsBeyondTheFirstWordAddressCorrectly)
{
    // Cell 40 lies beyond the first 32, so the search has to cross into a second group of 32. The
    // forty calls give 0 to 39, and the next one must step over 40.
    Store.Reserve(40);
    uint32_t index = 0;
    uint32_t* address = nullptr;
    for (int i = 0; i < 40; ++i)
        address = Store.Allocate(&index);
    EXPECT_EQ(index, 39u);
    EXPECT_EQ(CellOf(address), 39u);
    address = Store.Allocate(&index);
    EXPECT_EQ(index, 41u);
    EXPECT_EQ(CellOf(address), 41u);
}

TEST_F(CellStoreTest, ExhaustionAnswersNoCellAndIndex512AndNeverTheClockWords)
{
    uint32_t index = 0;
    int handedOut = 0;
    while (uint32_t* address = Store.Allocate(&index)) {
        uint32_t cell = CellOf(address);
        EXPECT_TRUE(cell < FirstStoredClockCell || cell >= FirstStoredClockCell + StoredClockCellCount) << cell;
        ++handedOut;
    }
    // The five cells of the stored clock time are left out, which leaves 507.
    EXPECT_EQ(handedOut, 512 - 5);
    EXPECT_EQ(index, TKroNovRAM::NoCell);
}

TEST_F(CellStoreTest, CounterCellKeepsItsValueAcrossARestart)
{
    uint32_t* cell = Store.Reserve(3);
    *cell = 123456;
    Store.StoreCell(cell);

    // The new store starts with an empty map over the same bytes, so cell 3 can be reserved again
    // by its number.
    TKroNovRAM restarted(Ram.data(), 2048);
    uint32_t* again = restarted.Reserve(3);
    restarted.LoadCell(again);
    EXPECT_EQ(again, cell);
    EXPECT_EQ(*again, 123456u);
}

TEST_F(CellStoreTest, ZeroMemoryClearsTheRamButNotTheMap)
{
    uint32_t index = 0;
    *Store.Allocate(&index) = 7;
    EXPECT_EQ(Store.ZeroMemory(), 16u);
    EXPECT_EQ(std::count(Ram.begin(), Ram.end(), 0), 2048);
    // Cell 0 is still taken although its value is gone, so the next cell is 1. Only ClearMap makes
    // 0 free again.
    Store.Allocate(&index);
    EXPECT_EQ(index, 1u);
    Store.ClearMap();
    Store.Allocate(&index);
    EXPECT_EQ(index, 0u);
    EXPECT_EQ(Store.Reserve(512), nullptr);
}

// A stored cell number cannot hand out the clock's words either.
TEST_F(CellStoreTest, ReserveRefusesTheClockCells)
{
    for (uint32_t cell = FirstStoredClockCell; cell < FirstStoredClockCell + StoredClockCellCount; ++cell)
        EXPECT_EQ(Store.Reserve(cell), nullptr) << cell;
    // The neighbours on both sides are still given out, so the refusal covers no more than the
    // clock's cells.
    EXPECT_NE(Store.Reserve(FirstStoredClockCell - 1), nullptr);
    EXPECT_NE(Store.Reserve(FirstStoredClockCell + StoredClockCellCount), nullptr);
}

// Two owners never share a cell: a number handed out already, by a stored
// number or by allocation, is refused until the map is cleared.
TEST_F(CellStoreTest, ReserveRefusesACellHandedOutAlready)
{
    uint32_t index = 0;
    Store.Allocate(&index);
    ASSERT_EQ(index, 0u);
    ASSERT_NE(Store.Reserve(7), nullptr);
    EXPECT_EQ(Store.Reserve(0), nullptr) << "allocated";
    EXPECT_EQ(Store.Reserve(7), nullptr) << "reserved";
    // The two refused calls must leave the map as it was: the next free cell is still 1.
    Store.Allocate(&index);
    EXPECT_EQ(index, 1u);
    Store.ClearMap();
    EXPECT_EQ(CellOf(Store.Reserve(7)), 7u);
}

// The store as the device builds it: over the battery RAM of the host's
// register block. Every cell is a 32-bit word the counters write directly.
TEST(CellStoreOverTheRegisterBlock, EveryCellIsAnAlignedWordOfTheBatteryRam)
{
    // Presets the clock words, whose hour of 12 is checked at the end, after every other cell has
    // been overwritten.
    ResetHardwareRegisters();
    uint8_t* ram = GetBatteryRam();
    TKroNovRAM store(ram, BatteryRamSize);
    uint32_t index = 0;
    uint32_t handedOut = 0;
    while (uint32_t* cell = store.Allocate(&index)) {
        EXPECT_EQ(reinterpret_cast<uintptr_t>(cell) % alignof(uint32_t), 0u) << "cell " << index;
        // Cell 3, for example, lies at byte 12. Each cell is then filled with its own number, so
        // an overlap would show as a wrong value.
        EXPECT_EQ(reinterpret_cast<uint8_t*>(cell), ram + 4 * index);
        *cell = 0xC0DE0000u + index;
        store.StoreCell(cell);
        ++handedOut;
    }
    EXPECT_EQ(handedOut, 512u - StoredClockCellCount);

    TKroNovRAM restarted(ram, BatteryRamSize);
    uint32_t* counter = restarted.Reserve(3);
    restarted.LoadCell(counter);
    EXPECT_EQ(*counter, 0xC0DE0003u);
    uint32_t hour = 0;
    std::memcpy(&hour, ram + StoredClockHourOffset, sizeof hour);
    EXPECT_EQ(hour, 12u) << "the clock's stored time is never handed out";
    // The battery RAM is shared by the whole process, so the test pattern is cleared for whatever
    // runs next.
    ResetHardwareRegisters();
}

} // namespace
