// ro-bench: the cost of the device's passes on the host core, over the
// default installation of model 7800 with the script clock.

#include "core/ObjectRegistry.h"
#include "gui/TKroWindow.h"
#include "hardware/DeviceFile.h"
#include "hardware/HardwareAccess.h"
#include "shell/ReleaseDevice.h"
#include "shell/TKroApplication.h"
#include "simulator/DataRoot.h"
#include "simulator/HostClock.h"
#include "simulator/SimulatorHost.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

// Digital inputs of the default installation: the tank's low level switch
// (closed: empty) and high level switch (open: full); relays of the pump and
// the permeate valve (on: permeate to the drain).
constexpr int LowLevelInput = 2;
constexpr int HighLevelInput = 3;
constexpr int PumpRelay = 2;
constexpr int PermeateValveRelay = 3;
// Analogue input registers of the temperature, the feed pressure, the
// conductivity and the flow.
constexpr uint32_t TemperatureInput = 11;
constexpr uint32_t PressureInput = 14;
constexpr uint32_t ConductivityInput = 10;
constexpr uint32_t FlowInput = 15;
// The close button of the alarm messages.
constexpr int32_t AlarmCloseX = 257;
constexpr int32_t AlarmCloseY = 390;
// Touch kinds of the host's touch step.
constexpr int HostPress = 1;
constexpr int HostRelease = 0;

// A fresh data root in a temporary folder, seeded from the repository's device
// files, removed again at the end. Its folders are given the age of a root in
// use (an hour): the device's file layer trusts what it read of a folder only
// once the folder has stayed unchanged for a moment, and a day of device time
// runs here in a few seconds.
class BenchRoot {
public:
    BenchRoot()
    {
        std::string pattern = (fs::temp_directory_path() / "ro-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        Path = pattern;
        fs::remove(Path);
        std::string message;
        if (!PrepareDataRoot(Path, RO_FLASHDRIVE_SEED, false, message))
            std::abort();
        const auto anHourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Path)) {
            if (entry.is_directory())
                fs::last_write_time(entry.path(), anHourAgo);
        }
        fs::last_write_time(Path, anHourAgo);
        SetDeviceDataRoot(Path);
    }
    ~BenchRoot()
    {
        std::error_code error;
        fs::remove_all(Path, error);
    }
    BenchRoot(const BenchRoot&) = delete;
    BenchRoot& operator=(const BenchRoot&) = delete;

    // Replaces the first occurrence of a text in the default settings file.
    void EditDefaults(const std::string& from, const std::string& to) const
    {
        const std::string file = Path + "/FlashDrive/c_qtx7x2x.dft";
        std::ifstream in(file);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const size_t at = text.find(from);
        if (at == std::string::npos)
            std::abort();
        text.replace(at, from.size(), to);
        std::ofstream(file, std::ios::trunc) << text;
    }

    std::string Path;
};

// The device of model 7800 started by the host core on its root.
class BenchDevice {
public:
    explicit BenchDevice(const BenchRoot&)
    {
        Host.PresetHardware(Model7800);
        if (!Host.StartDevice())
            std::abort();
    }
    ~BenchDevice() { ReleaseDevice(); }
    BenchDevice(const BenchDevice&) = delete;
    BenchDevice& operator=(const BenchDevice&) = delete;

    ScriptClock Clock;
    SimulatorHost Host { Clock };
};

// One tick pass of the plant in standby, the tank between its switches and
// nothing changing. The standby interval rinse is put off (8 hours would
// come within the iterations) so that every pass stays idle.
void BM_IdlePass(benchmark::State& state)
{
    BenchRoot root;
    root.EditDefaults("<intt>8</intt>\n<intu>1</intu>\n", "<intt>10000</intt>\n<intu>1</intu>\n");
    BenchDevice device(root);
    device.Host.SetDigitalInput(LowLevelInput, true);
    for (int i = 0; i < 100; ++i)
        device.Host.Tick();
    for (auto _ : state)
        device.Host.Tick();
}
BENCHMARK(BM_IdlePass);

// The memory card of the default installation activated with its three logs
// on: the alarm log, the component log in XML every minute and the process
// log.
void ActivateCardLogs(const BenchRoot& root)
{
    root.EditDefaults("<ttl>SD</ttl>\n<eid>72</eid>\n<rf>16</rf>\n<prop>0</prop>\n",
        "<ttl>SD</ttl>\n<eid>72</eid>\n<rf>16</rf>\n<prop>1</prop>\n<sublist>\n"
        "<sub>\n<prop>3</prop>\n<format>0</format>\n</sub>\n"
        "<sub>\n<prop>3</prop>\n<format>1</format>\n<time>1</time>\n</sub>\n"
        "<sub>\n<prop>3</prop>\n<format>3</format>\n</sub>\n"
        "</sublist>\n");
}

// The lines of the day files on the card (working copies and date records
// left out).
long CountCardLines(const BenchRoot& root)
{
    long lines = 0;
    std::error_code error;
    for (fs::recursive_directory_iterator it(root.Path + "/Simulator/SimDrives/SD_Card", error), end;
         !error && it != end; it.increment(error)) {
        if (!it->is_regular_file() || it->path().parent_path().filename() == "temp"
            || it->path().filename().string()[0] == '.')
            continue;
        std::ifstream file(it->path());
        lines += std::count(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>(), '\n');
    }
    return lines;
}

// A day of device time: 864,000 tick passes. The tank is used at 1 % a
// minute and filled at 3 % a minute while the pump runs and the permeate
// goes to it; its low level switch closes at 20 % (and opens again at 22 %),
// its high level switch opens at 90 % (and closes at 88 %), so the plant
// cycles through production, rinse and standby. With the card's logs on
// when asked.
void RunDeviceDay(benchmark::State& state, bool cardLogs)
{
    constexpr int passesPerDay = 864000;
    constexpr double use = 1.0 / 600;
    constexpr double fill = 3.0 / 600;
    int cycles = 0;
    int fillingPasses = 0;
    long records = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            BenchRoot root;
            if (cardLogs)
                ActivateCardLogs(root);
            auto device = std::make_unique<BenchDevice>(root);
            SimulatorHost& host = device->Host;
            double level = 50;
            bool empty = false;
            bool full = false;
            host.SetDigitalInput(LowLevelInput, true);
            state.ResumeTiming();
            for (int pass = 0; pass < passesPerDay; ++pass) {
                host.Tick();
                const bool filling = ReadRelay(PumpRelay) && !ReadRelay(PermeateValveRelay);
                fillingPasses += filling;
                level += (filling ? fill : 0) - use;
                if (level < 0)
                    level = 0;
                if (empty ? level >= 22 : level <= 20) {
                    empty = !empty;
                    cycles += empty;
                    host.SetDigitalInput(LowLevelInput, !empty);
                }
                if (full ? level <= 88 : level >= 90) {
                    full = !full;
                    host.SetDigitalInput(HighLevelInput, full);
                }
            }
            state.PauseTiming();
            device.reset();
            records += CountCardLines(root);
        }
        state.ResumeTiming();
    }
    // Productions started and hours of filling in a day; lines on the card.
    state.counters["productions"] = benchmark::Counter(cycles, benchmark::Counter::kAvgIterations);
    state.counters["filling_h"] = benchmark::Counter(fillingPasses / 36000.0, benchmark::Counter::kAvgIterations);
    state.counters["card_lines"] = benchmark::Counter(double(records), benchmark::Counter::kAvgIterations);
}

void BM_DeviceDay(benchmark::State& state) { RunDeviceDay(state, false); }
BENCHMARK(BM_DeviceDay)->Unit(benchmark::kSecond)->Iterations(1);

void BM_DeviceDayCardLogs(benchmark::State& state) { RunDeviceDay(state, true); }
BENCHMARK(BM_DeviceDayCardLogs)->Unit(benchmark::kSecond)->Iterations(1);

// The whole start-up on a fresh root: the host's presets, then the device's
// start from its default settings file.
void BM_StartUp(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        {
            BenchRoot root;
            auto clock = std::make_unique<ScriptClock>();
            auto host = std::make_unique<SimulatorHost>(*clock);
            state.ResumeTiming();
            host->PresetHardware(Model7800);
            if (!host->StartDevice())
                std::abort();
            state.PauseTiming();
            ReleaseDevice();
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond);

// A full redraw of the desktop in production: the application drawn with
// every view marked for redraw. The plant runs from the empty tank with the
// measurements in their ranges; the alarm messages are closed first, so that
// the scheme shows.
void BM_DesktopRedraw(benchmark::State& state)
{
    BenchRoot root;
    BenchDevice device(root);
    SimulatorHost& host = device.Host;
    WriteAnalogInput(TemperatureInput, 160);
    WriteAnalogInput(PressureInput, 3600);
    WriteAnalogInput(ConductivityInput, 300);
    WriteAnalogInput(FlowInput, 2400);
    host.SetDigitalInput(LowLevelInput, false);
    for (int i = 0; i < 330; ++i)
        host.Tick();
    auto* desktop = static_cast<TKroGroup*>(Registry.RegDesktop);
    for (int round = 0; round < 5 && dynamic_cast<TKroWindow*>(desktop->Last); ++round) {
        host.Touch(AlarmCloseX, AlarmCloseY, HostPress);
        host.Touch(AlarmCloseX, AlarmCloseY, HostRelease);
        for (int i = 0; i < 20; ++i)
            host.Tick();
    }
    if (!ReadRelay(PumpRelay) || dynamic_cast<TKroWindow*>(desktop->Last)) {
        state.SkipWithError("the plant is not producing on a bare desktop");
        return;
    }
    TKroApplication* application = Registry.RegApplication;
    for (auto _ : state) {
        application->SetState(VsRedraw);
        application->Draw();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DesktopRedraw);

// One full frame of the 800 x 480 display, one byte a pixel, cleared.
void BM_FrameMemset(benchmark::State& state)
{
    static std::array<uint8_t, 384000> frame;
    uint8_t colour = 0;
    for (auto _ : state) {
        std::memset(frame.data(), colour++, frame.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(frame.size()));
}
BENCHMARK(BM_FrameMemset);

} // namespace

BENCHMARK_MAIN();
