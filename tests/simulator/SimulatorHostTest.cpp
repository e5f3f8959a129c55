/*
 * Checks how the simulator host prepares and starts the device. PresetHardware comes first and
 * fills the non-volatile memory, the boards, the model, the clock and the version text, partly
 * from files under the data root, so a test writes those files and sets its clock before it.
 * StartDevice then starts the device or refuses with a problem text, and Tick has an effect only
 * after a successful start. The results are read back through the hardware functions and the
 * global registry.
 */
#include "core/ObjectRegistry.h"
#include "hardware/HardwareAccess.h"
#include "hardware/NovRamMap.h"
#include "shell/ReleaseDevice.h"
#include "simulator/SimulatorHost.h"
#include "support/TestDataRoot.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class SimulatorHostTest : public ::testing::Test {
protected:
    TestDataRoot Root;
    ScriptClock Clock;
    SimulatorHost Host { Clock };

    void TearDown() override { ReleaseDevice(); }
    std::string NovRam(uint32_t address, uint32_t count)
    {
        // Zero-filled and one byte longer than 16, so a text of up to 16 characters still has its
        // end.
        char text[17] = {};
        ReadNovRamString(address, text, count);
        return text;
    }
    uint8_t Byte(uint32_t address)
    {
        uint8_t value = 0;
        ReadNovRamByte(address, &value);
        return value;
    }
};

TEST_F(SimulatorHostTest, PresetsNovRamBoardsModelAndClock)
{
    // The clock is set first because the preset copies its date and time into the device's clock.
    Clock.Set({ 2026, 3, 4, 5, 6, 7 });
    Host.PresetHardware(Model7800);
    EXPECT_EQ(GetModelCode(), Model7800);
    EXPECT_EQ(Byte(NovRamReserved6), 0xAA);
    EXPECT_EQ(Byte(NovRunMarker), 0x55);
    EXPECT_EQ(Byte(NovResumeMarker), 0x55);
    EXPECT_EQ(Byte(NovRamAssemblyState), 0x55);
    EXPECT_EQ(NovRam(NovRamSerialNumber, 6), "750342");
    EXPECT_EQ(NovRam(NovRamReserved250, 6).size(), 6u);
    EXPECT_EQ(Byte(NovRestoreRequest), 0x55);
    // No flash-bank files on a fresh root.
    EXPECT_EQ(Byte(NovBankMarker1), 0);
    EXPECT_EQ(Byte(NovAlarmLogMarker), 0);

    // Pairs of kind, counted from 0, and position, counted from 1.
    const int fitted[][2] = { { 0, 1 }, { 0, 2 }, { 1, 1 }, { 2, 1 }, { 3, 1 }, { 3, 2 }, { 4, 1 }, { 1, 2 },
        { 2, 2 }, { 3, 3 }, { 3, 4 }, { 4, 2 } };
    int count = 0;
    for (int kind = 0; kind < BoardKindCount; ++kind)
        for (int position = 1; position <= BoardPositionCount; ++position)
            count += IsBoardPresent(kind, position);
    // Together with the loop below this proves the exact set: 12 boards are present in the whole
    // grid, and the 12 different pairs listed are among them.
    EXPECT_EQ(count, 12);
    for (const auto& board : fitted)
        EXPECT_EQ(IsBoardPresent(board[0], board[1]), 1);

    RtcTime time {};
    ReadRtc(&time);
    EXPECT_EQ(time.Year, 2026);
    EXPECT_EQ(time.Month, 3);
    EXPECT_EQ(time.Day, 4);
    EXPECT_EQ(time.Hour, 5);
    EXPECT_EQ(time.Minute, 6);
}

TEST_F(SimulatorHostTest, FlashBankFilesSetTheirMarkers)
{
    Root.WriteFile("Simulator/SimDrives/FlashKRO/c_program.xml", "<data>\n</data>\n");
    // An empty file is enough: the marker depends on the file being there, not on its content.
    Root.WriteFile("Simulator/SimDrives/FlashKRO/c_alarm.log", "");
    Host.PresetHardware(Model7800);
    EXPECT_EQ(Byte(NovBankMarker1), 0xAA);
    EXPECT_EQ(Byte(NovAlarmLogMarker), 0xAA);
}

TEST_F(SimulatorHostTest, VersionTextAndCaption)
{
    // Only "B12" of this line gets into the version text; the rest is dropped.
    Root.WriteFile("FlashDrive/c_sw.ini", "B12 and more\n");
    Host.PresetHardware(Model7800);
    EXPECT_STREQ(Registry.RegVersionText, "1.01.03B12");
    Host.StartDevice();
    EXPECT_EQ(Host.Caption(), "QTX7800 Simulator (version : 1.01.03B12)");
}

TEST_F(SimulatorHostTest, VersionTextWithoutVersionFile)
{
    // The result is ignored, so the test holds whether or not the new root came with this file.
    std::remove(Root.HostPath("FlashDrive/c_sw.ini").c_str());
    Host.PresetHardware(Model7800);
    EXPECT_STREQ(Registry.RegVersionText, "1.01.03");
}

TEST_F(SimulatorHostTest, TicksAdvanceTheSecondAndFollowTheHostClock)
{
    Clock.Set({ 2026, 1, 5, 8, 0, 0 });
    Host.PresetHardware(Model7800);
    Host.StartDevice();
    RtcTime time {};
    // Ten ticks make a second, so 600 ticks make 60 seconds.
    for (int i = 0; i < 600; ++i)
        Host.Tick();
    ReadRtc(&time);
    // 60 seconds counted from 0 have wrapped once; the minute follows the
    // host clock, which has moved one minute on.
    EXPECT_EQ(time.Second, 0);
    EXPECT_EQ(time.Minute, 1);
    // 15 ticks are one and a half seconds, of which only the full one is counted.
    for (int i = 0; i < 15; ++i)
        Host.Tick();
    ReadRtc(&time);
    EXPECT_EQ(time.Second, 1);
}

// A broken factory configuration would start the device with codes nobody
// knows: the host does not start it and says what to do.
TEST_F(SimulatorHostTest, AnUnusableFactoryConfigurationIsNotStarted)
{
    const std::string config = "Simulator/SimDrives/FlashKRO/c_factory.cfg";
    struct Case {
        const char* Content;
        const char* Fault;
    };
    // A fault in a line is reported with its number; the last file has only a comment line, so the
    // fault is a missing value and names no line.
    const Case cases[] = {
        { "garbled\n", "line 1: the line is not of the form name=value" },
        { "key=12\ncode=1234\n", "line 1: the key is not 64 hexadecimal digits" },
        { "# no values\n", "the key is missing" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Content);
        Root.WriteFile(config, c.Content);
        // Each case gets a host of its own, so no start problem is carried over from the case
        // before; the fixture's host stays unused.
        SimulatorHost host(Clock);
        host.PresetHardware(Model7800);
        EXPECT_FALSE(host.StartDevice());
        EXPECT_FALSE(host.Started());
        EXPECT_EQ(Registry.RegEvent, nullptr) << "the device start-up did not run";
        const std::string& problem = host.StartProblem();
        EXPECT_NE(problem.find(Root.HostPath(config) + " cannot be used: " + c.Fault + "."), std::string::npos)
            << problem;
        EXPECT_NE(problem.find("Remove the file to get new values"), std::string::npos) << problem;
        EXPECT_EQ(Root.ReadFile(config), c.Content) << "the host never rewrites the file";
        // A tick after the refused start must leave nothing pending, as there is no device to
        // handle it.
        host.Tick();
        EXPECT_EQ(Registry.TickPending, 0);
    }
}

TEST_F(SimulatorHostTest, AUsableFactoryConfigurationStartsTheDevice)
{
    Host.PresetHardware(Model7800);
    EXPECT_TRUE(Host.StartDevice());
    EXPECT_TRUE(Host.Started());
    EXPECT_EQ(Host.StartProblem(), "");
}

TEST_F(SimulatorHostTest, NothingRunsBeforeTheStart)
{
    // Not even the hardware is preset here; the tick must simply do nothing.
    Host.Tick();
    EXPECT_EQ(Registry.TickPending, 0);
    EXPECT_FALSE(Host.Started());
}

} // namespace
