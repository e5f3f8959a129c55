// A whole settings load as the simulated device does it at start: the host's
// presets, the start-up with its fallback chain (flash bank, backup file,
// model default) and the element factory applying the "element_list", then
// two passes and the release of the device.
//
// The input is up to three files, split at lines "====": the flash bank's
// image, the backup file "..\FlashDrive\c_program.xml" and the default file
// "..\FlashDrive\c_qtx7x2x.dft". A missing backup part leaves no backup file;
// a missing default part leaves the repository's default file.

#include "FuzzDataRoot.h"
#include "hardware/HardwareAccess.h"
#include "shell/ReleaseDevice.h"
#include "simulator/HostClock.h"
#include "simulator/SimulatorHost.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view Separator = "\n====\n";

std::vector<std::string_view> SplitParts(std::string_view input)
{
    std::vector<std::string_view> parts;
    while (parts.size() < 2) {
        size_t at = input.find(Separator);
        if (at == std::string_view::npos)
            break;
        // The line end before the separator belongs to the part.
        parts.push_back(input.substr(0, at + 1));
        input.remove_prefix(at + Separator.size());
    }
    parts.push_back(input);
    return parts;
}

void Write(const std::string& relative, std::string_view part)
{
    WriteRootFile(relative, reinterpret_cast<const uint8_t*>(part.data()), part.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzDataRoot();
    const std::vector<std::string_view> parts
        = SplitParts(std::string_view(reinterpret_cast<const char*>(data), size));
    EmptyRootFolder("Simulator/SimDrives/RAMDrive");
    Write("Simulator/SimDrives/FlashKRO/c_program.xml", parts[0]);
    if (parts.size() > 1)
        Write("FlashDrive/c_program.xml", parts[1]);
    else
        RemoveRootFile("FlashDrive/c_program.xml");
    if (parts.size() > 2)
        Write("FlashDrive/c_qtx7x2x.dft", parts[2]);
    else
        RestoreFlashDriveFile("c_qtx7x2x.dft");

    ScriptClock clock;
    SimulatorHost host(clock);
    host.PresetHardware(Model7800);
    if (host.StartDevice()) {
        host.Tick();
        host.Tick();
    }
    ReleaseDevice();
    return 0;
}
