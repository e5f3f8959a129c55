#pragma once

#include <cstdint>

// Fixed roles of the 256 NovRAM bytes.
enum : uint32_t {
    NovRamAssemblyState = 5,
    NovRamReserved6 = 6,
    NovRunMarker = 7,
    NovRamSerialNumber = 30,
    NovRestoreRequest = 50,
    NovBankMarker1 = 51,
    NovBankMarker2 = 52,
    NovAlarmLogMarker = 53,
    NovRamBoardSet = 54,
    NovResumeMarker = 100,
    NovProductionCounter = 101,
    NovMaintenanceCounter = 105,
    NovRamReserved250 = 250,
};

constexpr uint32_t NovRamSerialLength = 6;
constexpr uint32_t NovRamReserved250Length = 6;

// Values of the marker bytes.
enum : uint8_t {
    NovMarkerSet = 0xAA,   // restore request, image present, start stopped
    MarkerNewest = 0xAA,   // the bank holds the newest settings copy
    MarkerOlder = 0xC3,    // the bank holds a previous copy
    NovMarkerClear = 0x55, // none; normal; resume
    NovAssemblyPassed = 0x55,
    NovAssemblySummaryNext = 0x69,
    NovAssemblySummaryShown = 0xAA,
};

// The clock settings keep their stored time in the battery RAM words at these
// byte offsets (hour, minute, year, month, day); they are cells 496-500.
enum : uint32_t {
    StoredClockHourOffset = 1984,
    StoredClockMinuteOffset = 1988,
    StoredClockYearOffset = 1992,
    StoredClockMonthOffset = 1996,
    StoredClockDayOffset = 2000,
};

constexpr uint32_t FirstStoredClockCell = StoredClockHourOffset / 4;
constexpr uint32_t StoredClockCellCount = 5;
