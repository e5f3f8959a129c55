#pragma once

#include "gui/RecordingScreen.h"
#include "gui/RegisteredDeskTop.h"
#include "shell/DeviceDesktopFixture.h"

#include "hardware/HardwareAccess.h"
#include "hardware/NovRamMap.h"
#include "logging/TKroFileLogAlarm.h"
#include "logging/TKroHardDisk.h"
#include "process/TKroSystemManager.h"
#include "ro/TKroRO_Unit.h"
#include "simulator/SimulatorHost.h"

#include <cstdio>
#include <string>
#include <vector>

// The repository's installation on the simulated model 7800 (its boards,
// serial number and version text preset by the host) with a desktop, and
// helpers that read the counters, the alarm history and what a view draws.
class ServiceDeviceTest : public DeviceDesktopTest {
protected:
    static constexpr const char* HistoryFile = "Simulator/SimDrives/RAMDrive/a_alarm.log";
    static constexpr const char* HistoryImage = "Simulator/SimDrives/FlashKRO/c_alarm.log";

    ScriptClock Clock;
    SimulatorHost Host { Clock };

    void SetUp() override
    {
        PanelTest::SetUp();
        Root.UseDefaultInstallation();
        StartHost();
    }
    // Starts the device on the root's default settings file as the host
    // does, on a bare desktop or on the device's own.
    void StartHost(bool bare = true)
    {
        Host.PresetHardware(Model7800);
        ASSERT_TRUE(Host.StartDevice());
        std::memset(ShadowFrameBuffer, 0, sizeof ShadowFrameBuffer);
        Desktop = bare ? UseBareDesktop() : RegisteredDeskTop();
        Tick();
    }
    // Removes every element group of the given type code from the default
    // settings file.
    void DropElements(const std::string& typeCode) const
    {
        std::string settings = Root.ReadFile("FlashDrive/c_qtx7x2x.dft");
        const std::string tag = "<ttl>" + typeCode + "</ttl>";
        for (size_t at = settings.find(tag); at != std::string::npos; at = settings.find(tag)) {
            const size_t start = settings.rfind("<element>", at);
            const size_t end = settings.find("</element>\n", at) + 11;
            settings.erase(start, end - start);
        }
        Root.WriteFile("FlashDrive/c_qtx7x2x.dft", settings);
    }

    static TKroRO_Unit* Unit() { return dynamic_cast<TKroRO_Unit*>(Registry.RegRoUnit); }
    static TKroHardDisk* HardDisk() { return dynamic_cast<TKroHardDisk*>(Registry.RegHardDisk); }
    static uint32_t* ProductionCounter()
    {
        uint32_t* production = nullptr;
        Registry.RegSystemManager->GetCounters(&production, nullptr);
        return production;
    }
    static uint32_t* MaintenanceCounter()
    {
        uint32_t* maintenance = nullptr;
        Unit()->GetMaintenanceCounter(nullptr, &maintenance);
        return maintenance;
    }
    // Four NovRAM bytes, least significant first.
    static uint32_t NovRamWord(uint32_t address)
    {
        uint8_t bytes[4] = {};
        ReadNovRamBlock(address, bytes, 4);
        return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
    }
    static void WriteNovRamWord(uint32_t address, uint32_t value)
    {
        const uint8_t bytes[4] = { uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16), uint8_t(value >> 24) };
        WriteNovRamBlock(address, bytes, 4);
    }
    // Adds the lines to the history and saves it to its flash image, as
    // the history's own records do.
    static void AddHistoryLines(const std::vector<std::string>& lines)
    {
        TKroFileLogAlarm* history = HardDisk()->GetHistory();
        for (const std::string& line : lines)
            history->AddLine(line.c_str());
        WriteFileToFlash(AlarmLogImage, history->Path(), NovAlarmLogMarker, FlashNoMarker);
    }

    // The texts the screen recorded, each as "x,y 'text' colour" with x and
    // y relative to the given corner.
    static std::vector<std::string> RecordedTexts(const RecordingScreen& screen, TKroPoint corner)
    {
        std::vector<std::string> texts;
        for (const std::string& call : screen.Calls) {
            int x = 0;
            int y = 0;
            int used = 0;
            if (std::sscanf(call.c_str(), "text %d,%d %n", &x, &y, &used) != 2)
                continue;
            texts.push_back(std::to_string(x - corner.x) + "," + std::to_string(y - corner.y) + " "
                + call.substr(size_t(used)));
        }
        return texts;
    }
    // The texts the view draws, relative to the corner.
    static std::vector<std::string> TextsDrawn(TKroView* view, TKroPoint corner)
    {
        ScreenInRegistry recording;
        view->Draw();
        return RecordedTexts(recording.Screen, corner);
    }
};
