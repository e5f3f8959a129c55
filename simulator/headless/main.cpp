// ro-headless: runs the simulated device without a window from a script.

#include "HeadlessHost.h"

#include "hardware/DeviceFile.h"
#include "simulator/DataRoot.h"
#include "simulator/DefaultDataRoot.h"

#include <charconv>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

namespace {

int Usage()
{
    std::cerr << "usage: ro-headless [--root DIR] [--model CODE] [--script FILE]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::string root;
    std::string scriptPath;
    int32_t model = 7800;
    for (int i = 1; i < argc; ++i) {
        if (i + 1 >= argc)
            return Usage();
        std::string option = argv[i];
        const char* value = argv[++i];
        if (option == "--root") {
            root = value;
        } else if (option == "--script") {
            scriptPath = value;
        } else if (option == "--model") {
            const char* end = value + std::strlen(value);
            auto result = std::from_chars(value, end, model);
            if (result.ec != std::errc() || result.ptr != end)
                return Usage();
        } else {
            return Usage();
        }
    }

    // The default root holds no user data in FlashDrive/, so it is refreshed
    // at every start; a root given by the caller is seeded only when new.
    const bool refresh = root.empty();
    if (root.empty())
        root = DefaultDataRoot();
    std::string message;
    if (!PrepareDataRoot(root, RO_FLASHDRIVE_SEED, refresh, message)) {
        std::cerr << "ro-headless: " << message << '\n';
        return 2;
    }
    SetDeviceDataRoot(root);

    HeadlessHost host(model);
    if (scriptPath.empty())
        return host.Run(std::cin, std::cout, std::cerr);
    std::ifstream script(scriptPath);
    if (!script) {
        std::cerr << "ro-headless: cannot open " << scriptPath << '\n';
        return 2;
    }
    return host.Run(script, std::cout, std::cerr);
}
