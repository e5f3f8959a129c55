#pragma once

#include "core/ObjectRegistry.h"
#include "gui/PanelFixture.h"
#include "hardware/HardwareAccess.h"
#include "hardware/NovRamMap.h"
#include "shell/ReleaseDevice.h"
#include "simulator/SimulatorHost.h"
#include "support/TestDataRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// The power detector (rf 10): its monitor is the first alarm item, so every
// logging medium's start-up record is the power failure.
inline std::string PowerDetector() { return "<element>\n<ttl>PF</ttl>\n<eid>1</eid>\n<rf>10</rf>\n</element>\n"; }

// A pressure switch on IN3 (rf 1, "PS1"): normally closed, latching, an
// alarm 1 s after its input opens. Its monitor is the first alarm item of
// every medium's alarm log.
inline std::string PressureSwitch()
{
    return "<element>\n<ttl>PS</ttl>\n<eid>62</eid>\n<rf>1</rf>\n<cfg>7</cfg>\n<na>PS1</na>\n<hwif>\n<hwn>3</hwn>\n"
           "<hwt>3</hwt>\n</hwif>\n<mon>\n<prg>0006</prg>\n<dly>1</dly>\n</mon>\n</element>\n";
}

// A medium's element group: its type code and kind, its number, "prop",
// further keys of its own and its logs' "sub" groups (alarm log first).
inline std::string Medium(const std::string& ttl, int eid, int rf, int prop, const std::string& keys = "",
    const std::string& subs = "")
{
    std::string text = "<element>\n<ttl>" + ttl + "</ttl>\n<eid>" + std::to_string(eid) + "</eid>\n<rf>"
        + std::to_string(rf) + "</rf>\n<prop>" + std::to_string(prop) + "</prop>\n" + keys;
    if (!subs.empty())
        text += "<sublist>\n" + subs + "</sublist>\n";
    return text + "</element>\n";
}

// A log's "sub" group with its "prop" and "format".
inline std::string Sub(int prop, int format = 0)
{
    return "<sub>\n<prop>" + std::to_string(prop) + "</prop>\n<format>" + std::to_string(format)
        + "</format>\n</sub>\n";
}

inline std::string MediaSettingsFile(const std::string& elements)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<data>\n<element_list>\n" + elements
        + "</element_list>\n</data>\n";
}

// A simulated model 7800 started from a settings file of media, run by the
// host's ticks and inputs; the capture files and the card are the host's.
class MediaDeviceTest : public PanelTest {
protected:
    static constexpr const char* HistoryFile = "Simulator/SimDrives/RAMDrive/a_alarm.log";
    static constexpr const char* HistoryImage = "Simulator/SimDrives/FlashKRO/c_alarm.log";
    static constexpr const char* CardFolder = "Simulator/SimDrives/SD_Card";

    TestDataRoot Root;
    ScriptClock Clock;
    SimulatorHost Host { Clock };

    void TearDown() override
    {
        ReleaseDevice();
        PanelTest::TearDown();
    }

    // Writes the settings as the default file, drops the settings an
    // earlier start stored, and starts the device, as a power-up does.
    void Start(const std::string& elements)
    {
        Root.WriteFile("FlashDrive/c_qtx7x2x.dft", MediaSettingsFile(elements));
        std::filesystem::remove(Root.HostPath("Simulator/SimDrives/FlashKRO/c_program.xml"));
        std::filesystem::remove(Root.HostPath("FlashDrive/c_program.xml"));
        Restart();
    }
    // Starts the device again on what the root holds (a power cycle).
    void Restart(uint8_t historyMarker = 0)
    {
        ReleaseDevice();
        Host.PresetHardware(Model7800);
        if (historyMarker)
            WriteNovRamByte(NovAlarmLogMarker, historyMarker);
        ASSERT_TRUE(Host.StartDevice());
        ASSERT_NE(Registry.RegElementList, nullptr);
    }

    void Ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            Host.Tick();
    }
    // The pressure switch's input opens (an alarm after 1 s) or closes.
    void Alarm(bool on)
    {
        Host.SetDigitalInput(3, on);
        Ticks(12);
    }

    // Folders of the card's log files of the model and serial number.
    void MakeCardLogFolders()
    {
        for (const char* folder : { "alarm", "data", "process" })
            std::filesystem::create_directories(
                Root.HostPath(std::string(CardFolder) + "/QTX7800/log/750342/" + folder + "/temp"));
    }
    void PullCard() { std::filesystem::remove_all(Root.HostPath(CardFolder)); }
    void InsertCard() { std::filesystem::create_directories(Root.HostPath(CardFolder)); }
    // The card's alarm CSV file of the script clock's first day.
    std::string CardAlarmFile() const
    {
        return Root.ReadFile(std::string(CardFolder) + "/QTX7800/log/750342/alarm/AL260105.CSV");
    }
};
