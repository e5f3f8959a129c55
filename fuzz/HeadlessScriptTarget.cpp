// The headless host's script parser, with the device it drives.
//
// Two things a script may ask for lie outside the bounds of one iteration, and
// the target leaves them out: "screenshot" writes the host file its script
// names, and a script of many passes ("tick N" with a large N) runs long.
// Inputs with them are refused, so they do not enter the corpus.

#include "FuzzDataRoot.h"
#include "simulator/headless/HeadlessHost.h"

#include <charconv>
#include <cstdint>
#include <sstream>
#include <string>

namespace {

constexpr uint64_t PassesPerInput = 50;

// Mirrors how the host splits its lines into words.
bool IsBounded(const std::string& script)
{
    std::istringstream lines(script);
    uint64_t passes = 0;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string command;
        std::string argument;
        words >> command >> argument;
        if (command == "screenshot")
            return false;
        uint64_t count = 0;
        if (command == "tick") {
            count = 1;
            if (!argument.empty()) {
                auto result = std::from_chars(argument.data(), argument.data() + argument.size(), count);
                if (result.ec != std::errc())
                    count = 0;
            }
        } else if (command == "tap") {
            count = 2;
        } else if (command == "press" || command == "release" || command == "input") {
            count = 1;
        }
        passes += count;
        if (passes > PassesPerInput)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzDataRoot();
    std::string text(reinterpret_cast<const char*>(data), size);
    if (!IsBounded(text))
        return -1;
    EmptyRootFolder("Simulator/SimDrives/RAMDrive");
    RemoveRootFile("Simulator/SimDrives/FlashKRO/c_program.xml");
    std::istringstream script(text);
    std::ostringstream output;
    std::ostringstream errors;
    HeadlessHost host(7800);
    host.Run(script, output, errors);
    return 0;
}
