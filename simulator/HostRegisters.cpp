// The simulator's implementation of the hardware access interface: every
// register lives in one block of memory that the host presets, writes from
// its controls and reads for its indicators.

#include "HostRegisters.h"

#include "HostCapture.h"

#include "core/FileCopy.h"
#include "hardware/DeviceFile.h"
#include "hardware/HardwareAccess.h"
#include "hardware/NovRamMap.h"
#include "shell/RunDeviceTick.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Holds plain data only, so that ResetHardwareRegisters can clear it with one memset; a member
// with a constructor of its own would break that.
struct RegisterBlock {
    // Board kinds count from 0, but positions, inputs, relays and conductivity channels count from
    // 1 in the interface, so their accessors subtract 1.
    uint8_t BoardPresent[BoardKindCount][BoardPositionCount];
    uint8_t Relays[RelayCount];
    uint8_t DigitalInputs[DigitalInputCount];
    int32_t AnalogInputs[AnalogInputCount];
    int32_t AnalogOutputs[AnalogOutputCount];
    int32_t StepResult;
    int32_t BacklightLevel;
    int32_t BacklightColour;
    uint8_t TouchPending;
    uint8_t TouchKind;
    int32_t TouchX;
    int32_t TouchY;
    uint8_t ConductivityRanges[ConductivityRangeCount];
    uint8_t NovRam[NovRamSize];
    // 512 32-bit words: the cell store hands out each word as a counter cell.
    uint32_t BatteryRam[BatteryRamSize / 4];
};

RegisterBlock Block;
NetworkLayerRecord Network;
// The simulated network interface's address: locally administered.
constexpr uint8_t SimulatorMac[6] = { 0x02, 0x00, 0x00, 0x00, 0x78, 0x00 };
int32_t ClockValues[6]; // year, month, day, hour, minute, second
// ReadRtc reads the clock through these pointers, so SetRtcRegisters can place the registers
// elsewhere; a reset points them back at ClockValues.
int32_t* ClockYear = &ClockValues[0];
int32_t* ClockMonth = &ClockValues[1];
int32_t* ClockDay = &ClockValues[2];
int32_t* ClockHour = &ClockValues[3];
int32_t* ClockMinute = &ClockValues[4];
int32_t* ClockSecond = &ClockValues[5];
// Points at the block's own words until SetBatteryRam moves it. A reset keeps the moved address
// and clears the memory there.
uint8_t* BatteryRam = reinterpret_cast<uint8_t*>(Block.BatteryRam);
// Lies outside Block, so a reset keeps it; the host sets the model before it resets the registers.
int32_t ModelCode = Model7200;

const char* const ProgramBankFile = "SimDrives\\FlashKRO\\c_program.xml";
const char* const AlarmBankFile = "SimDrives\\FlashKRO\\c_alarm.log";
const char* const CardFolder = "SimDrives\\SD_Card";

// Features per model: bit i set = feature i available.
struct ModelFeatures {
    int32_t Model;
    uint16_t Bits;
};

// Bits count from the right: 0b1000000111 gives the first model features 0, 1, 2 and 9.
constexpr ModelFeatures FeatureTable[] = {
    { Model7200, 0b1000000111 },
    { Model7201, 0b1001000111 },
    { Model7230, 0b1001000010 },
    { Model7250, 0b1110110000 },
    { Model7500, 0b1110111101 },
    { Model7800, 0b0110101101 },
    { Model7850, 0b0110100000 },
};

// Compares count with the room left instead of adding it to the address, where the sum could wrap:
// address 10 plus count 0xFFFFFFFF gives 9 and would pass. The address is tested first so that the
// subtraction cannot wrap either.
bool NovRamRange(uint32_t address, uint32_t count)
{
    return address < NovRamSize && count <= NovRamSize - address;
}

// The offset counts bytes, and memcpy lets it be unaligned. The value is kept in the host's byte
// order, and the caller must leave room for four bytes.
void StoreWord(uint32_t offset, uint32_t value) { std::memcpy(BatteryRam + offset, &value, sizeof value); }

// Gives null for a bank without a file, which both callers turn into -1.
const char* BankFile(uint32_t bank)
{
    switch (bank) {
    case SettingsBank1:
    case SettingsBank2:
        return ProgramBankFile;
    case AlarmLogImage:
        return AlarmBankFile;
    default:
        return nullptr;
    }
}

} // namespace

int ReadDigitalInput(int input)
{
    // A missing input answers -1, which no stored state can equal; a missing relay or conductivity
    // channel reads as 0 instead.
    if (input < 1 || input > DigitalInputCount)
        return -1;
    return Block.DigitalInputs[input - 1];
}

void WriteDigitalInput(int input, uint8_t state)
{
    if (input >= 1 && input <= DigitalInputCount)
        Block.DigitalInputs[input - 1] = state;
}

int ReadRelay(int relay)
{
    if (relay < 1 || relay > RelayCount)
        return 0;
    return Block.Relays[relay - 1];
}

void WriteRelay(int relay, uint8_t state)
{
    if (relay >= 1 && relay <= RelayCount)
        Block.Relays[relay - 1] = state;
}

// Analog registers count from 0. A negative number passed in becomes a large unsigned one, so the
// single comparison refuses it too. The -1 for a missing register looks the same as a stored -1.
int32_t ReadAnalogInput(uint32_t reg) { return reg < AnalogInputCount ? Block.AnalogInputs[reg] : -1; }

void WriteAnalogInput(uint32_t reg, int32_t value)
{
    if (reg < AnalogInputCount)
        Block.AnalogInputs[reg] = value;
}

void WriteAnalogOutput(uint32_t reg, int32_t counts)
{
    if (reg < AnalogOutputCount)
        Block.AnalogOutputs[reg] = counts;
}

int32_t ReadAnalogOutput(uint32_t reg) { return reg < AnalogOutputCount ? Block.AnalogOutputs[reg] : -1; }

int ReadConductivityRange(int channel)
{
    if (channel < 1 || channel > ConductivityRangeCount)
        return 0;
    return Block.ConductivityRanges[channel - 1];
}

void WriteConductivityRange(int channel, uint8_t flag)
{
    if (channel >= 1 && channel <= ConductivityRangeCount)
        Block.ConductivityRanges[channel - 1] = flag;
}

// Stores any level unchanged; the display follows only when RecomputeBacklightMask next runs.
int32_t WriteBacklightLevel(int32_t level) { return Block.BacklightLevel = level; }
int32_t WriteBacklightColour(int32_t colour) { return Block.BacklightColour = colour; }
int32_t ReadBacklightLevel() { return Block.BacklightLevel; }
int32_t ReadBacklightColour() { return Block.BacklightColour; }

// Boards can be added but not taken away one by one; only a reset clears the table, so the fitted
// boards have to be set after it.
void SetBoardPresent(int kind, int position)
{
    if (kind >= 0 && kind < BoardKindCount && position >= 1 && position <= BoardPositionCount)
        Block.BoardPresent[kind][position - 1] = 1;
}

int IsBoardPresent(int kind, int position)
{
    if (kind < 0 || kind >= BoardKindCount || position < 1 || position > BoardPositionCount)
        return 0;
    return Block.BoardPresent[kind][position - 1];
}

// Answers 0 whatever the argument, so a changed board set is never reported.
int CheckBoardSetChanged(uint32_t) { return 0; }

int32_t GetModelCode() { return ModelCode; }

void SetModelCode(int32_t code) { ModelCode = code; }

int HasFeature(uint8_t feature)
{
    for (const ModelFeatures& entry : FeatureTable) {
        // The limit of 10 matches the ten bits of a table row; higher feature numbers answer 0 for
        // a listed model.
        if (entry.Model == ModelCode)
            return feature < 10 ? (entry.Bits >> feature) & 1 : 0;
    }
    // A model without a row counts as having every feature.
    return 1;
}

int ReadRtc(RtcTime* time)
{
    if (!time)
        return -1;
    time->Year = *ClockYear;
    time->Month = *ClockMonth;
    time->Day = *ClockDay;
    time->Hour = *ClockHour;
    time->Minute = *ClockMinute;
    time->Second = *ClockSecond;
    return 0;
}

int WriteRtc(const RtcTime* time)
{
    if (!time)
        return -1;
    // Subtracting the lowest legal value and comparing unsigned tests both ends at once: month 0
    // becomes 4294967295 and fails, and the years 1980 to 2107 pass. Day 31 passes in every month.
    // Nothing is stored unless all six fields pass.
    if (uint32_t(time->Year) - 1980u > 127u || uint32_t(time->Month) - 1u > 11u || uint32_t(time->Day) - 1u > 30u
        || uint32_t(time->Hour) > 23u || uint32_t(time->Minute) > 59u || uint32_t(time->Second) > 59u)
        return -1;
    ClockValues[0] = time->Year;
    ClockValues[1] = time->Month;
    ClockValues[2] = time->Day;
    ClockValues[3] = time->Hour;
    ClockValues[4] = time->Minute;
    ClockValues[5] = time->Second;
    return 0;
}

// WriteRtc has already stored the time, so only a null pointer is refused here.
int ConfirmRtc(const RtcTime* time) { return time ? 0 : -1; }

// The pointers must stay valid until they are replaced, since ReadRtc follows them without a
// check.
void SetRtcRegisters(int32_t* year, int32_t* month, int32_t* day, int32_t* hour, int32_t* minute, int32_t* second)
{
    ClockYear = year;
    ClockMonth = month;
    ClockDay = day;
    ClockHour = hour;
    ClockMinute = minute;
    ClockSecond = second;
}

uint8_t* GetBatteryRam() { return BatteryRam; }

// The caller keeps ownership and must provide BatteryRamSize bytes, as a reset clears that many
// here.
void SetBatteryRam(uint8_t* address) { BatteryRam = address; }

void WriteNovRamByte(uint32_t address, uint8_t value)
{
    if (address < NovRamSize)
        Block.NovRam[address] = value;
}

// A block that does not fit whole is dropped, not cut short at the end.
void WriteNovRamBlock(uint32_t address, const uint8_t* bytes, uint32_t count)
{
    if (NovRamRange(address, count))
        std::memcpy(Block.NovRam + address, bytes, count);
}

int ReadNovRamByte(uint32_t address, uint8_t* value)
{
    *value = address < NovRamSize ? Block.NovRam[address] : 0;
    return 0;
}

int ReadNovRamBlock(uint32_t address, uint8_t* buffer, uint32_t count)
{
    // A range that runs past the end reads as zeros throughout, not just in the part outside, and
    // the answer is still 0.
    if (NovRamRange(address, count))
        std::memcpy(buffer, Block.NovRam + address, count);
    else
        std::memset(buffer, 0, count);
    return 0;
}

// The buffer needs count + 1 bytes, because the terminator goes after the bytes read.
int ReadNovRamString(uint32_t address, char* buffer, uint32_t count)
{
    ReadNovRamBlock(address, reinterpret_cast<uint8_t*>(buffer), count);
    buffer[count] = '\0';
    return 0;
}

// The card folder is the card: removing it pulls the card.
int IsCardPresent() { return DeviceFolderExists(CardFolder) ? 1 : 0; }
// There is no write protection to simulate: a card that is present is writable.
int IsCardWritable() { return IsCardPresent(); }

void PostTouch(uint32_t x, uint32_t y, int kind)
{
    uint8_t touchKind = kind == 1 ? TouchKindPress : TouchKindRelease;
    // Negative coordinates arrive as large unsigned values and fail this test as well. A press
    // outside is dropped, while a release goes on with TouchOutside for both coordinates.
    if (x > DisplayWidth || y > DisplayHeight) {
        // A view that saw the press must also see the release.
        if (touchKind == TouchKindPress)
            return;
        x = TouchOutside;
        y = TouchOutside;
    }
    // There is room for one touch, so a new one overwrites one the device has not yet taken.
    Block.TouchPending = 1;
    Block.TouchKind = touchKind;
    Block.TouchX = int32_t(x);
    Block.TouchY = int32_t(y);
}

void GetTouch(int32_t* x, int32_t* y, uint8_t* kind)
{
    *x = Block.TouchX;
    *y = Block.TouchY;
    *kind = Block.TouchKind;
}

int IsTouchPending() { return Block.TouchPending; }

// GetTouch leaves the touch pending, so the reader has to call this afterwards or it will see the
// same touch again.
void ClearTouch() { Block.TouchPending = 0; }

int ReadFlashToFile(uint32_t bank, const char* path)
{
    // Copy 2 and the restore image share no file on the simulator.
    const char* file = bank == SettingsBank1 || bank == AlarmLogImage ? BankFile(bank) : nullptr;
    if (!file)
        return -1;
    // The destination comes first and the source second, as in WriteFileToFlash.
    return CopyFile(path, file);
}

int WriteFileToFlash(uint32_t bank, const char* path, uint32_t, uint32_t markerReplaced)
{
    // Answers 1 before the bank is looked at, so the file stays as it is.
    if (markerReplaced == FlashSkipWrite)
        return 1;
    const char* file = BankFile(bank);
    if (!file)
        return -1;
    // Both settings banks are one file here; a torn store would destroy the
    // last good image.
    return CopyFileAtomically(file, path);
}

// Answers 0 for a file that opens and -1 otherwise, the other way round from CheckFolderExists,
// which answers 1 for a folder that exists.
int CheckFileExists(const char* path)
{
    FILE* file = DeviceFileOpen(path, "r");
    if (!file)
        return -1;
    std::fclose(file);
    return 0;
}

int CheckFolderExists(const char* part1, const char* part2)
{
    // The parts are joined without a separator, so one of them must bring its own. A "*" or "?" in
    // the result switches from a plain test to a pattern search.
    std::string folder = std::string(part1 ? part1 : "") + (part2 ? part2 : "");
    if (folder.find_first_of("*?") != std::string::npos)
        return DeviceFolderMatches(folder.c_str()) ? 1 : 0;
    return DeviceFolderExists(folder.c_str()) ? 1 : 0;
}

// The device path of the flash drive "F:".
constexpr const char* FlashDriveFolder = "..\\FlashDrive";

// The drive letter and pattern are mapped here, never handed to a shell; the
// flash drive is the only drive there is to copy from.
int CopyDriveFiles(const char* drive, const char* pattern, const char* destination)
{
    if (!drive || !pattern || !destination || std::strcmp(drive, "F:") != 0)
        return -1;
    return DeviceCopyFiles(FlashDriveFolder, pattern, destination);
}

int32_t RunHostStep(int key, int32_t x, int32_t y, int kind)
{
    if (key < 0 || key > 4)
        return -1;
    // The touch is posted before the pass so that this same pass can see it. Callers without a
    // touch give 0xFFFF as kind, which leaves the touch registers alone.
    if (kind < 2)
        PostTouch(uint32_t(x), uint32_t(y), kind);
    RunDeviceTick();
    // A pass that does not call SetStepResult leaves the result of an earlier one here.
    return Block.StepResult;
}

int32_t* HostClockRegisters() { return ClockValues; }

int32_t SetStepResult(int32_t value) { return Block.StepResult = value; }

// A reset replaces the record's contents but not its place, so a kept pointer stays valid.
NetworkLayerRecord* GetNetworkRecord() { return &Network; }

// Clears the registers and then fills in the starting values, so each preset has to stay below the
// clear that covers it. ClockValues and ModelCode are left as they were.
void ResetHardwareRegisters()
{
    ResetHostCapture();
    Network = NetworkLayerRecord {};
    std::memcpy(Network.Mac, SimulatorMac, sizeof Network.Mac);
    std::memset(&Block, 0, sizeof Block);
    // Memory given through SetBatteryRam lies outside Block, so the memset above does not reach
    // it.
    if (BatteryRam != reinterpret_cast<uint8_t*>(Block.BatteryRam))
        std::memset(BatteryRam, 0, BatteryRamSize);
    // Level 100 is above the display's limit of 89, so the panel starts bright.
    Block.BacklightLevel = 100;
    Block.BacklightColour = 0xFFFF;
    SetRtcRegisters(&ClockValues[0], &ClockValues[1], &ClockValues[2], &ClockValues[3], &ClockValues[4],
        &ClockValues[5]);
    // The stored clock starts at 2009-11-02 12:00, written through BatteryRam so that it also
    // reaches memory that was moved.
    StoreWord(StoredClockHourOffset, 12);
    StoreWord(StoredClockMinuteOffset, 0);
    StoreWord(StoredClockYearOffset, 2009);
    StoreWord(StoredClockMonthOffset, 11);
    StoreWord(StoredClockDayOffset, 2);
}
