/*
 * Runs the simulated device from the host's side. PresetHardware fills the registers and the
 * version text, StartDevice checks the factory configuration and starts the device, and from then
 * on each tick, touch or input change runs one device pass. RefreshHostOutputs follows every such
 * pass to bring out the serial bytes and the back-light state. Ticks, touches and input changes
 * are ignored until the start has succeeded.
 */
#include "SimulatorHost.h"

#include "HostCapture.h"
#include "HostDisplay.h"
#include "HostRegisters.h"
#include "SimulatorIdentity.h"
#include "core/ObjectRegistry.h"
#include "core/TKroFactoryConfig.h"
#include "core/TKroTarget.h"
#include "core/TextUtilities.h"
#include "gui/TKroFileBmp.h"
#include "hardware/DeviceFile.h"
#include "hardware/HardwareAccess.h"
#include "hardware/NovRamMap.h"
#include "shell/StartDevice.h"
#include "shell/TKroApplication.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Board kind and position of every board the simulated device has fitted:
// relay boards 1 and 2, measurement boards 1 and 2 with their conductivity
// and temperature add-ons, all 0-20 mA input add-ons and both 0-20 mA output
// add-ons; no input board.
constexpr int FittedBoards[][2] = {
    { 0, 1 }, { 0, 2 }, { 1, 1 }, { 2, 1 }, { 3, 1 }, { 3, 2 },
    { 4, 1 }, { 1, 2 }, { 2, 2 }, { 3, 3 }, { 3, 4 }, { 4, 2 },
};

// Bytes 250-255 are read by no part of the device.
constexpr const char* SimulatorReservedText = "KROSIM";

} // namespace

SimulatorHost::SimulatorHost(HostClock& clock)
    : Clock(clock)
{
}

// Leaves out the seconds, clock[5], which Tick counts by itself.
void SimulatorHost::CopyHostClock()
{
    HostTime now = Clock.Now();
    int32_t* clock = HostClockRegisters();
    clock[0] = now.Year;
    clock[1] = now.Month;
    clock[2] = now.Day;
    clock[3] = now.Hour;
    clock[4] = now.Minute;
}

void SimulatorHost::ReadVersionText()
{
    // Copying first makes a repeated preset start afresh instead of appending again. A first line
    // of "abcdef" gives "1.01.03abc"; without the file the bare number stands.
    std::strcpy(Registry.RegVersionText, "1.01.03");
    FILE* file = DeviceFileOpen("..\\FlashDrive\\c_sw.ini", "r");
    if (!file)
        return;
    char line[149] = {};
    if (std::fgets(line, sizeof line, file)) {
        StripLineEnd(line);
        std::strncat(Registry.RegVersionText, line, 3);
    }
    std::fclose(file);
}

void SimulatorHost::PresetNovRam()
{
    WriteNovRamByte(NovRamReserved6, 0xAA);
    WriteNovRamByte(NovRunMarker, NovMarkerClear);
    WriteNovRamByte(NovResumeMarker, NovMarkerClear);
    WriteNovRamByte(NovRamAssemblyState, NovAssemblyPassed);
    // Exactly NovRamSerialLength bytes are taken, so the text must be at least that long; no
    // terminator is relied on.
    WriteNovRamBlock(NovRamSerialNumber, reinterpret_cast<const uint8_t*>(SimulatorSerialNumber),
        NovRamSerialLength);
    WriteNovRamBlock(NovRamReserved250, reinterpret_cast<const uint8_t*>(SimulatorReservedText),
        NovRamReserved250Length);
    // The reset wipes the markers but not the flash files, so the markers are rebuilt from the
    // files that exist.
    if (CheckFileExists("SimDrives\\FlashKRO\\c_program.xml") == 0)
        WriteNovRamByte(NovBankMarker1, MarkerNewest);
    if (CheckFileExists("SimDrives\\FlashKRO\\c_alarm.log") == 0)
        WriteNovRamByte(NovAlarmLogMarker, NovMarkerSet);
    WriteNovRamByte(NovRestoreRequest, NovMarkerClear);
}

void SimulatorHost::PresetBoards()
{
    for (const auto& board : FittedBoards)
        SetBoardPresent(board[0], board[1]);
}

void SimulatorHost::PresetHardware(int32_t modelCode)
{
    // Deleting null does nothing, so the first call needs no special case, and a later one does
    // not leak the earlier target.
    delete Registry.RegTarget;
    Registry.RegTarget = new TKroTarget(SimulatorModelName, "qtx7800");
    SetModelCode(modelCode);
    CopyHostClock();
    ReadVersionText();
    // The reset clears the NovRam and the board table, so both presets have to follow it. The
    // model code, clock values and version text set above survive it.
    ResetHardwareRegisters();
    PresetNovRam();
    PresetBoards();
}

bool SimulatorHost::CheckFactoryConfig()
{
    TKroFactoryConfig config;
    if (config.Read())
        return true;
    std::string path;
    // The message names the file by its host path, so that the user can find it, and falls back to
    // the device path when there is no mapping.
    if (!DeviceHostPath(TKroFactoryConfig::Path, path))
        path = TKroFactoryConfig::Path;
    Problem = "the factory configuration " + path + " cannot be used: ";
    // A line number is given only for a fault that belongs to a line.
    if (config.FaultLine > 0)
        Problem += "line " + std::to_string(config.FaultLine) + ": ";
    Problem += config.Fault;
    Problem += ". The device is not started. Remove the file to get new values at the next start; the access code "
               "and the internet password stored in the settings then fall back to their defaults.";
    return false;
}

bool SimulatorHost::StartDevice()
{
    Problem.clear();
    // Checked before anything of the device is created, so a refusal leaves nothing to undo and
    // only Problem is set.
    if (!CheckFactoryConfig())
        return false;
    CreateTargetAndScreen();
    ::StartDevice();
    WindowCaption = std::string(Registry.RegTarget->Name()) + " Simulator (version : " + Registry.RegVersionText + ")";
    RefreshHostOutputs();
    // Set last, so that no tick or touch runs a pass on a half-started device.
    IsStarted = true;
    return true;
}

bool SimulatorHost::Halted() const { return DeviceHalted; }

void SimulatorHost::Tick()
{
    if (!IsStarted)
        return;
    // Marks this pass as a timed one; Touch and SetDigitalInput run theirs without setting it.
    Registry.TickPending = 1;
    Clock.Advance();
    // Ten ticks of 100 ms make a second. It goes from 59 to 0 without a carry, because the minute
    // comes from Clock through CopyHostClock.
    if (++TickCounter >= 10) {
        TickCounter = 0;
        int32_t& second = HostClockRegisters()[5];
        second = second >= 59 ? 0 : second + 1;
    }
    CopyHostClock();
    RunHostStep(0, -1, -1, 0xFFFF);
    RefreshHostOutputs();
}

void SimulatorHost::Touch(int32_t x, int32_t y, int kind)
{
    if (!IsStarted)
        return;
    // Runs the pass at once instead of waiting for the next tick, and does not advance the clock.
    RunHostStep(0, x, y, kind);
    RefreshHostOutputs();
}

void SimulatorHost::SetDigitalInput(int input, bool open)
{
    if (!IsStarted)
        return;
    // An open input is stored as 1 and a closed one as 0, before the pass that is to notice it.
    WriteDigitalInput(input, open ? 1 : 0);
    RunHostStep(0, -1, -1, 0xFFFF);
    RefreshHostOutputs();
}

// The serial ports' bytes go to their capture files. A changed back-light
// mask redraws the whole application at once, so the display dims or
// brightens with it.
void SimulatorHost::RefreshHostOutputs()
{
    DrainSerialPorts();
    // The mask is recomputed first, even without an application, so it is right when one is drawn
    // later.
    if (RecomputeBacklightMask() && Registry.RegApplication)
        Registry.RegApplication->Draw();
}

int SimulatorHost::SaveScreenshot(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    char path[32];
    std::snprintf(path, sizeof path, "im_bitmaps\\dis%d.bmp", ScreenshotCounter);
    TKroFileBmp bitmap(path);
    bitmap.SetRect(x1, y1, x2, y2);
    const int result = bitmap.Write();
    // Moves on even when the write failed, so the next screenshot gets a new file name.
    ++ScreenshotCounter;
    return result;
}
