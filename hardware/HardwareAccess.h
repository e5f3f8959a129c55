#pragma once

#include <cstdint>

// The flat hardware access interface: the only way the device software reaches
// its hardware. Every function answers a fixed value for an argument out of
// range and never stops the device. Functions marked (host) are called by the
// host only. The simulator host implements all of them over one register block.

// Model codes.
enum : int32_t {
    Model7200 = 7200,
    Model7201 = 7201,
    Model7230 = 7230,
    Model7250 = 7250,
    Model7500 = 7500,
    Model7800 = 7800,
    Model7850 = 7850,
};

// Feature indexes for HasFeature.
enum : uint8_t {
    FeatureNetwork = 0,
    Feature1 = 1,
    FeatureRs485 = 2,
    FeatureRs232 = 3,
    FeatureUserSettings = 4,
    Feature5 = 5,
    FeatureBattery = 6,
    FeatureRtcConfirm = 7,
    FeatureCurrentOutputs = 8,
    Feature9 = 9,
};

// Flash bank addresses.
enum : uint32_t {
    SettingsBank1 = 0x80200000,
    SettingsBank2 = 0x80220000,
    SettingsRestoreImage = 0x80240000,
    AlarmLogImage = 0x80280000,
};

// Fourth argument of WriteFileToFlash: no bank is replaced / do not write.
constexpr uint32_t FlashNoMarker = 0xFFFF;
constexpr uint32_t FlashSkipWrite = 0xFFFE;

// Touch kinds of PostTouch and GetTouch.
enum : uint8_t {
    TouchKindPress = 1,
    TouchKindRelease = 2,
};

// Position of a release that happened outside the display.
constexpr uint32_t TouchOutside = 0xFFFF;

constexpr int DigitalInputCount = 25;
constexpr int RelayCount = 30;
constexpr uint32_t AnalogInputCount = 30;
constexpr uint32_t AnalogOutputCount = 9;
constexpr int ConductivityRangeCount = 6;
constexpr int BoardKindCount = 7;
constexpr int BoardPositionCount = 4;
constexpr uint32_t NovRamSize = 256;
constexpr uint32_t BatteryRamSize = 2048;
constexpr uint32_t DisplayWidth = 800;
constexpr uint32_t DisplayHeight = 480;

// Time record of the clock functions. The fourth field is read and written by
// no clock function.
struct RtcTime {
    int32_t Year;
    int32_t Month;
    int32_t Day;
    int32_t Unused;
    int32_t Hour;
    int32_t Minute;
    int32_t Second;
};

int ReadDigitalInput(int input);
void WriteDigitalInput(int input, uint8_t state); // (host)
int ReadRelay(int relay);
void WriteRelay(int relay, uint8_t state);
int32_t ReadAnalogInput(uint32_t reg);
void WriteAnalogInput(uint32_t reg, int32_t value); // (host)
void WriteAnalogOutput(uint32_t reg, int32_t counts);
int32_t ReadAnalogOutput(uint32_t reg); // (host)
int ReadConductivityRange(int channel);
void WriteConductivityRange(int channel, uint8_t flag);
int32_t WriteBacklightLevel(int32_t level);
int32_t WriteBacklightColour(int32_t colour);
int32_t ReadBacklightLevel();
int32_t ReadBacklightColour();

void SetBoardPresent(int kind, int position); // (host)
int IsBoardPresent(int kind, int position);
int CheckBoardSetChanged(uint32_t novRamAddress);
int32_t GetModelCode();
void SetModelCode(int32_t code); // (host)
int HasFeature(uint8_t feature);

int ReadRtc(RtcTime* time);
int WriteRtc(const RtcTime* time);
int ConfirmRtc(const RtcTime* time);
void SetRtcRegisters(int32_t* year, int32_t* month, int32_t* day, int32_t* hour,
    int32_t* minute, int32_t* second); // (host)

uint8_t* GetBatteryRam();
void SetBatteryRam(uint8_t* address); // (host)

void WriteNovRamByte(uint32_t address, uint8_t value);
void WriteNovRamBlock(uint32_t address, const uint8_t* bytes, uint32_t count);
int ReadNovRamByte(uint32_t address, uint8_t* value);
int ReadNovRamBlock(uint32_t address, uint8_t* buffer, uint32_t count);
int ReadNovRamString(uint32_t address, char* buffer, uint32_t count);

int IsCardPresent();
int IsCardWritable();

// Serial ports of SerialTransmitByte.
enum : int {
    SerialPortRs485 = 0,
    SerialPortRs232 = 1,
};

// The transmit register of a serial port: the byte that starts a
// transmission. The hardware takes the following bytes from the port's
// transmit ring.
void SerialTransmitByte(int port, uint8_t byte);
// The mail client: one complete line (ended by "\n") for the address, sent
// through the server with the subject. 0 taken, 1 refused.
int HandMailLine(const uint8_t* server, const char* address, const char* subject, const char* line);

// The record the device shares with the network layer. The network layer
// writes the status word (not 0 while the network reports trouble) and the
// MAC address; the device writes the host name, the port and the addresses.
struct NetworkLayerRecord {
    uint32_t Status;
    uint8_t Mac[6];
    char HostName[18];
    int32_t Port;
    uint8_t Address[4];
    uint8_t Gateway[4];
    uint8_t Netmask[4];
    uint8_t Dns1[4];
    uint8_t Dns2[4];
};

NetworkLayerRecord* GetNetworkRecord();

void PostTouch(uint32_t x, uint32_t y, int kind); // (host)
void GetTouch(int32_t* x, int32_t* y, uint8_t* kind);
int IsTouchPending();
void ClearTouch();

int ReadFlashToFile(uint32_t bank, const char* path);
int WriteFileToFlash(uint32_t bank, const char* path, uint32_t markerWritten, uint32_t markerReplaced);
int CheckFileExists(const char* path);
// The last component of the folder may hold the wildcards "*" and "?".
int CheckFolderExists(const char* part1, const char* part2);
// Copies the files of a drive ("F:", the flash drive) matching the pattern
// into a folder, made when missing. 0 copied, -1 not.
int CopyDriveFiles(const char* drive, const char* pattern, const char* destination);

int32_t RunHostStep(int key, int32_t x, int32_t y, int kind); // (host)
int32_t SetStepResult(int32_t value);
void ResetHardwareRegisters(); // (host)
