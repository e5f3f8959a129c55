#pragma once

#include "simulator/HostClock.h"
#include "simulator/SimulatorHost.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

// Runs the device without a window from a script of one command per line
// (see README.md in this folder for the language).
class HeadlessHost {
public:
    explicit HeadlessHost(int32_t modelCode);
    ~HeadlessHost();

    // Runs every line of the script; answers the process exit code: 0 done,
    // 2 a bad line or a factory configuration that cannot be used (reported
    // on errors; the device is then not started), 3 the device halted.
    int Run(std::istream& script, std::ostream& output, std::ostream& errors);

private:
    // Empty on success, else the message for the bad line.
    std::string Execute(const std::vector<std::string>& words, std::ostream& output);
    std::string Print(const std::vector<std::string>& words, std::ostream& output);
    // Starts the device unless it runs; false when the host refused to.
    bool EnsureStarted();

    ScriptClock Clock;
    SimulatorHost Host;
    int32_t ModelCode;
    std::vector<std::pair<uint32_t, uint8_t>> NovRamWrites;
    // Analogue inputs written before the start; the host's register reset at
    // the start would otherwise wipe them.
    std::vector<std::pair<uint32_t, int32_t>> AnalogWrites;
    uint64_t PassCount = 0;
};
