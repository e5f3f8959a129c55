/*
 * Checks the simulated hardware layer through its free functions: registers, clock, touch, host
 * step, flash banks and file checks. A typical case writes through one function and reads back
 * through its partner, at the last accepted value and one step past it. The registers belong to
 * the process and not to the fixture, so a value left by one case would reach the next; the
 * fixture therefore sets the model and resets before each case. The flash and file cases also
 * create a data root, below which device paths become host files.
 */
#include "hardware/HardwareAccess.h"
#include "hardware/NovRamMap.h"
#include "support/TestDataRoot.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

class HardwareAccessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetModelCode(Model7800);
        ResetHardwareRegisters();
    }
};

TEST_F(HardwareAccessTest, ResetPresetsBacklightAndStoredClockWords)
{
    // Both registers are made non-zero first, so the zeros read later must come from the reset and
    // not from registers nobody had touched.
    WriteRelay(3, 1);
    WriteNovRamByte(7, 0x55);
    ResetHardwareRegisters();
    EXPECT_EQ(ReadRelay(3), 0);
    uint8_t value = 1;
    ReadNovRamByte(7, &value);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(ReadBacklightLevel(), 100);
    EXPECT_EQ(ReadBacklightColour(), 0xFFFF);
    uint32_t words[5];
    // Byte 1984 is word 496 of the battery RAM, and the five words end at byte 2003. Copying them
    // avoids reading a byte buffer through a cast pointer.
    std::memcpy(words, GetBatteryRam() + 1984, sizeof words);
    EXPECT_EQ(words[0], 12u);
    EXPECT_EQ(words[1], 0u);
    EXPECT_EQ(words[2], 2009u);
    EXPECT_EQ(words[3], 11u);
    EXPECT_EQ(words[4], 2u);
}

TEST_F(HardwareAccessTest, OutOfRangeArgumentsGiveFixedAnswersAndChangeNothing)
{
    // Digital inputs count from 1: 25 is the last one, and 0 and 26 answer -1.
    EXPECT_EQ(ReadDigitalInput(0), -1);
    EXPECT_EQ(ReadDigitalInput(26), -1);
    WriteDigitalInput(25, 1);
    EXPECT_EQ(ReadDigitalInput(25), 1);
    WriteDigitalInput(26, 1);

    // Relays count from 1 to 30, but a number outside answers 0, the same as a relay that is off.
    EXPECT_EQ(ReadRelay(0), 0);
    EXPECT_EQ(ReadRelay(31), 0);
    WriteRelay(31, 1);
    WriteRelay(30, 1);
    EXPECT_EQ(ReadRelay(30), 1);

    // Analog registers count from 0, so 29 is the last input and 8 the last output; outside them a
    // read gives -1.
    EXPECT_EQ(ReadAnalogInput(30), -1);
    WriteAnalogInput(29, 77);
    WriteAnalogInput(30, 5);
    EXPECT_EQ(ReadAnalogInput(29), 77);

    WriteAnalogOutput(8, 1850);
    WriteAnalogOutput(9, 5);
    EXPECT_EQ(ReadAnalogOutput(8), 1850);
    EXPECT_EQ(ReadAnalogOutput(9), -1);

    EXPECT_EQ(ReadConductivityRange(0), 0);
    EXPECT_EQ(ReadConductivityRange(7), 0);
    WriteConductivityRange(6, 1);
    WriteConductivityRange(7, 1);
    EXPECT_EQ(ReadConductivityRange(6), 1);

    // NovRAM: reads outside give 0, writes outside do nothing.
    uint8_t byte = 9;
    WriteNovRamByte(256, 0x12);
    ReadNovRamByte(256, &byte);
    EXPECT_EQ(byte, 0);
    uint8_t block[4] = { 1, 2, 3, 4 };
    // Four bytes from 254 would end past 255. The block is refused whole, not cut short: byte 254
    // would otherwise hold 1.
    WriteNovRamBlock(254, block, 4);
    ReadNovRamByte(254, &byte);
    EXPECT_EQ(byte, 0);
    WriteNovRamBlock(252, block, 4);
    uint8_t back[4] = {};
    ReadNovRamBlock(252, back, 4);
    EXPECT_EQ(std::memcmp(back, block, 4), 0);
    char text[5];
    // Byte 253 holds 2 from the block just stored, so the empty text comes from refusing 253 to
    // 256, not from zeroed memory.
    ReadNovRamString(253, text, 4);
    EXPECT_STREQ(text, "");
}

// Every register the device can read, as one text, so that a stray write
// anywhere shows up.
std::string RegisterImage()
{
    // The blank after each value keeps neighbours apart: without it 1, 12 and 11, 2 would give the
    // same text.
    std::string image;
    for (int input = 1; input <= DigitalInputCount; ++input)
        image += std::to_string(ReadDigitalInput(input)) + ' ';
    for (int relay = 1; relay <= RelayCount; ++relay)
        image += std::to_string(ReadRelay(relay)) + ' ';
    for (uint32_t reg = 0; reg < AnalogInputCount; ++reg)
        image += std::to_string(ReadAnalogInput(reg)) + ' ';
    for (uint32_t reg = 0; reg < AnalogOutputCount; ++reg)
        image += std::to_string(ReadAnalogOutput(reg)) + ' ';
    for (int channel = 1; channel <= ConductivityRangeCount; ++channel)
        image += std::to_string(ReadConductivityRange(channel)) + ' ';
    for (int kind = 0; kind < BoardKindCount; ++kind)
        for (int position = 1; position <= BoardPositionCount; ++position)
            image += std::to_string(IsBoardPresent(kind, position)) + ' ';
    for (uint32_t address = 0; address < NovRamSize; ++address) {
        uint8_t byte = 0;
        ReadNovRamByte(address, &byte);
        image += std::to_string(byte) + ' ';
    }
    // Of a touch only the pending flag is recorded, not its position or kind.
    image += std::to_string(ReadBacklightLevel()) + ' ' + std::to_string(ReadBacklightColour()) + ' '
        + std::to_string(IsTouchPending());
    return image;
}

TEST_F(HardwareAccessTest, WritesOutOfRangeLeaveEveryRegisterAsItWas)
{
    const std::string before = RegisterImage();
    for (int number : { -1, 0 }) {
        WriteDigitalInput(number, 1);
        WriteRelay(number, 1);
        WriteConductivityRange(number, 1);
        SetBoardPresent(0, number);
    }
    SetBoardPresent(-1, 1);
    WriteDigitalInput(26, 1);
    WriteRelay(31, 1);
    WriteAnalogInput(30, 5);
    // The largest unsigned value is -1 when taken as signed, so a signed upper limit check alone
    // would let it through.
    WriteAnalogInput(0xFFFFFFFFu, 5);
    WriteAnalogOutput(9, 5);
    WriteAnalogOutput(0xFFFFFFFFu, 5);
    WriteConductivityRange(7, 1);
    SetBoardPresent(7, 1);
    SetBoardPresent(0, 5);
    WriteNovRamByte(256, 0x12);
    const uint8_t block[4] = { 1, 2, 3, 4 };
    WriteNovRamBlock(254, block, 4);
    // In 32 bits 0xFFFFFFFF + 2 wraps to 1, so comparing only the end of the block with the size
    // would accept it.
    WriteNovRamBlock(0xFFFFFFFFu, block, 2);
    PostTouch(801, 10, 1);
    EXPECT_EQ(RegisterImage(), before);
}

TEST_F(HardwareAccessTest, BoardPresence)
{
    EXPECT_EQ(IsBoardPresent(3, 2), 0);
    SetBoardPresent(3, 2);
    EXPECT_EQ(IsBoardPresent(3, 2), 1);
    SetBoardPresent(7, 1);
    SetBoardPresent(0, 5);
    EXPECT_EQ(IsBoardPresent(7, 1), 0);
    EXPECT_EQ(IsBoardPresent(0, 5), 0);
    EXPECT_EQ(CheckBoardSetChanged(54), 0);
}

TEST_F(HardwareAccessTest, FeaturesPerModel)
{
    // Columns: the models; rows: features 0-9.
    const int32_t models[] = { 7200, 7201, 7230, 7250, 7500, 7800, 7850 };
    // Each string is one feature and each character one model, in the order of the array above.
    // Row 0, "1100110", gives feature 0 to 7200, 7201, 7500 and 7800. A new model needs a
    // character in every row and a higher loop limit.
    const char* table[10] = {
        "1100110", "1110000", "1100110", "0000110", "0001100",
        "0001111", "0110000", "0001111", "0001111", "1111100",
    };
    for (int m = 0; m < 7; ++m) {
        SetModelCode(models[m]);
        for (uint8_t f = 0; f < 10; ++f)
            EXPECT_EQ(HasFeature(f), table[f][m] - '0') << "model " << models[m] << " feature " << int(f);
    }
    // A model code that is not in the table has all ten features.
    SetModelCode(1234);
    for (uint8_t f = 0; f < 10; ++f)
        EXPECT_EQ(HasFeature(f), 1);
    SetModelCode(Model7800);
}

TEST_F(HardwareAccessTest, RealTimeClockLimits)
{
    RtcTime good { 2024, 2, 29, 0, 23, 59, 59 };
    ASSERT_EQ(WriteRtc(&good), 0);
    // The odd value in Unused must survive the read: ReadRtc fills the date and time but leaves
    // this field alone.
    RtcTime read { 0, 0, 0, 4711, 0, 0, 0 };
    ASSERT_EQ(ReadRtc(&read), 0);
    EXPECT_EQ(read.Year, 2024);
    EXPECT_EQ(read.Day, 29);
    EXPECT_EQ(read.Second, 59);
    EXPECT_EQ(read.Unused, 4711);

    // Each row breaks a single limit and keeps the other fields valid, so a rejection can be
    // traced to that field. The fourth value is Unused; the hour follows it.
    const RtcTime bad[] = {
        { 2108, 1, 1, 0, 0, 0, 0 },
        { 1979, 1, 1, 0, 0, 0, 0 },
        { 2020, 0, 1, 0, 0, 0, 0 },
        { 2020, 13, 1, 0, 0, 0, 0 },
        { 2020, 1, 32, 0, 0, 0, 0 },
        { 2020, 1, 0, 0, 0, 0, 0 },
        { 2020, 1, 1, 0, 24, 0, 0 },
        { 2020, 1, 1, 0, 0, 60, 0 },
        { 2020, 1, 1, 0, 0, 0, 60 },
        { 2020, 1, 1, 0, -1, 0, 0 },
    };
    for (const RtcTime& time : bad) {
        EXPECT_EQ(WriteRtc(&time), -1) << time.Year << "-" << time.Month << "-" << time.Day;
        // A refused time must not be stored in part: the year and hour of the last good write are
        // still there after each row.
        ReadRtc(&read);
        EXPECT_EQ(read.Year, 2024);
        EXPECT_EQ(read.Hour, 23);
    }
    // The first and last accepted moments; 2107 is 1980 + 127.
    RtcTime edges[] = { { 1980, 1, 1, 0, 0, 0, 0 }, { 2107, 12, 31, 0, 23, 59, 59 } };
    for (const RtcTime& time : edges)
        EXPECT_EQ(WriteRtc(&time), 0);
    EXPECT_EQ(ReadRtc(nullptr), -1);
    EXPECT_EQ(WriteRtc(nullptr), -1);
    EXPECT_EQ(ConfirmRtc(&good), 0);
    EXPECT_EQ(ConfirmRtc(nullptr), -1);
}

TEST_F(HardwareAccessTest, ClockPointersRedirectTheClock)
{
    int32_t values[6] = { 2030, 6, 7, 8, 9, 10 };
    SetRtcRegisters(&values[0], &values[1], &values[2], &values[3], &values[4], &values[5]);
    RtcTime read {};
    ReadRtc(&read);
    EXPECT_EQ(read.Year, 2030);
    EXPECT_EQ(read.Second, 10);
    // The clock was given pointers into a local array, so the reset has to come before that array
    // goes out of scope.
    ResetHardwareRegisters();
}

TEST_F(HardwareAccessTest, TouchBounds)
{
    // The limits 800 and 480 are themselves valid. A press outside is dropped, but a release
    // outside is still reported, so a press that slides off the panel can end. Both its
    // coordinates then become 0xFFFF: (801, 10) loses its valid y as well. Kind 1 is a press,
    // while 0 and 7 both count as a release.
    struct Case {
        uint32_t X, Y;
        int Kind;
        bool Pending;
        uint8_t PendingKind;
        int32_t PendingX, PendingY;
    } cases[] = {
        { 800, 480, 1, true, TouchKindPress, 800, 480 },
        { 0, 0, 1, true, TouchKindPress, 0, 0 },
        { 801, 10, 1, false, 0, 0, 0 },
        { 10, 481, 1, false, 0, 0, 0 },
        { 801, 10, 0, true, TouchKindRelease, 0xFFFF, 0xFFFF },
        { 0xFFFFFFFFu, 0xFFFFFFFFu, 0, true, TouchKindRelease, 0xFFFF, 0xFFFF },
        { 100, 200, 0, true, TouchKindRelease, 100, 200 },
        { 100, 200, 7, true, TouchKindRelease, 100, 200 },
    };
    for (const Case& c : cases) {
        // A touch left from the row before would make a dropped press look accepted.
        ClearTouch();
        PostTouch(c.X, c.Y, c.Kind);
        ASSERT_EQ(IsTouchPending() != 0, c.Pending) << c.X << "," << c.Y << " kind " << c.Kind;
        if (!c.Pending)
            continue;
        int32_t x = 0;
        int32_t y = 0;
        uint8_t kind = 0;
        GetTouch(&x, &y, &kind);
        EXPECT_EQ(kind, c.PendingKind);
        EXPECT_EQ(x, c.PendingX);
        EXPECT_EQ(y, c.PendingY);
    }
    ClearTouch();
    EXPECT_EQ(IsTouchPending(), 0);
}

TEST_F(HardwareAccessTest, HostStepRejectsUnknownKeysWithoutAPass)
{
    PostTouch(1, 1, 1);
    ClearTouch();
    // The arguments 10, 10, 1 would make a valid press, so no pending touch afterwards shows that
    // the unknown key was refused before the touch was posted.
    EXPECT_EQ(RunHostStep(5, 10, 10, 1), -1);
    EXPECT_EQ(RunHostStep(-1, 10, 10, 1), -1);
    EXPECT_EQ(IsTouchPending(), 0);
    // The value set here is what the accepted key 4 returns below; after the reset a step returns
    // 0 again.
    EXPECT_EQ(SetStepResult(1), 1);
    EXPECT_EQ(RunHostStep(4, -1, -1, 0xFFFF), 1);
    ResetHardwareRegisters();
    EXPECT_EQ(RunHostStep(0, -1, -1, 0xFFFF), 0);
}

TEST_F(HardwareAccessTest, FlashBanksMapToTheSimulatorFiles)
{
    TestDataRoot root;
    // Device paths use backslashes and start below the Simulator folder, while the data root takes
    // host paths that include it.
    root.WriteFile("Simulator/SimDrives/RAMDrive/a_program.xml", "<data>\n</data>\n");

    EXPECT_EQ(ReadFlashToFile(SettingsBank1, "SimDrives\\RAMDrive\\copy.xml"), -1);
    EXPECT_EQ(root.ReadFile("Simulator/SimDrives/RAMDrive/copy.xml"), "");

    // What is stored under bank 2 lands in c_program.xml and is read back under bank 1. Reading
    // bank 2 still fails after this store.
    EXPECT_EQ(WriteFileToFlash(SettingsBank2, "SimDrives\\RAMDrive\\a_program.xml", 0xAA, 0xFFFF), 0);
    EXPECT_EQ(root.ReadFile("Simulator/SimDrives/FlashKRO/c_program.xml"), "<data>\n</data>\n");
    EXPECT_EQ(ReadFlashToFile(SettingsBank1, "SimDrives\\RAMDrive\\copy.xml"), 0);
    EXPECT_EQ(root.ReadFile("Simulator/SimDrives/RAMDrive/copy.xml"), "<data>\n</data>\n");
    EXPECT_EQ(ReadFlashToFile(SettingsBank2, "SimDrives\\RAMDrive\\other.xml"), -1);
    EXPECT_EQ(ReadFlashToFile(SettingsRestoreImage, "SimDrives\\RAMDrive\\other.xml"), -1);

    root.WriteFile("Simulator/SimDrives/RAMDrive/a_alarm.log", "line\n");
    EXPECT_EQ(WriteFileToFlash(AlarmLogImage, "SimDrives\\RAMDrive\\a_alarm.log", 0xAA, 0xFFFF), 0);
    EXPECT_EQ(root.ReadFile("Simulator/SimDrives/FlashKRO/c_alarm.log"), "line\n");

    // 0xFFFE writes nothing; a failed store leaves the bank as it was.
    root.WriteFile("Simulator/SimDrives/RAMDrive/a_program.xml", "changed");
    // The source text differs from the bank's by now, so the old text found below proves that
    // neither call stored anything. A skipped store answers 1, a missing source -1.
    EXPECT_EQ(WriteFileToFlash(SettingsBank1, "SimDrives\\RAMDrive\\a_program.xml", 0xAA, 0xFFFE), 1);
    EXPECT_EQ(WriteFileToFlash(SettingsBank1, "SimDrives\\RAMDrive\\missing.xml", 0xAA, 0xFFFF), -1);
    EXPECT_EQ(root.ReadFile("Simulator/SimDrives/FlashKRO/c_program.xml"), "<data>\n</data>\n");

    // The simulator leaves the marker bytes as the host preset them.
    uint8_t marker = 1;
    ReadNovRamByte(NovBankMarker1, &marker);
    EXPECT_EQ(marker, 0);
}

TEST_F(HardwareAccessTest, FileAndFolderExistence)
{
    TestDataRoot root;
    root.WriteFile("Simulator/SimDrives/SD_Card/bypass.txt", "");
    // The two checks answer differently: a file gives 0 when present and -1 when missing, a folder
    // 1 and 0.
    EXPECT_EQ(CheckFileExists("SimDrives\\SD_Card\\bypass.txt"), 0);
    EXPECT_EQ(CheckFileExists("SimDrives\\SD_Card\\test.txt"), -1);
    EXPECT_EQ(CheckFolderExists("SimDrives\\SD_Card", "\\"), 1);
    // The second argument is joined to the first, giving SimDrives\SD_Card.
    EXPECT_EQ(CheckFolderExists("SimDrives", "\\SD_Card"), 1);
    EXPECT_EQ(CheckFolderExists("SimDrives", "\\Nothing"), 0);
    EXPECT_EQ(IsCardPresent(), 1);
    EXPECT_EQ(IsCardWritable(), 1);
}

} // namespace
