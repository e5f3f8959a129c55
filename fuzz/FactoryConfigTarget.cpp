// The factory configuration file of the simulated flash.

#include "FuzzDataRoot.h"
#include "core/TKroFactoryConfig.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    WriteRootFile("Simulator/SimDrives/FlashKRO/c_factory.cfg", data, size);
    TKroFactoryConfig config;
    config.Read();
    return 0;
}
