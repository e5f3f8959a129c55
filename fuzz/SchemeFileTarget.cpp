// The scheme file: a whole start-up over the model's default settings with
// the input as "..\FlashDrive\c_scheme.xml", so its items are read, bound to
// the installation's elements by alias and updated; then the scheme is
// drawn (every item, with the flow through it) and two passes run before
// the device is released.

#include "FuzzDataRoot.h"
#include "hardware/HardwareAccess.h"
#include "scheme/RegisteredScheme.h"
#include "shell/ReleaseDevice.h"
#include "simulator/HostClock.h"
#include "simulator/SimulatorHost.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzDataRoot();
    EmptyRootFolder("Simulator/SimDrives/RAMDrive");
    WriteRootFile("FlashDrive/c_scheme.xml", data, size);

    ScriptClock clock;
    SimulatorHost host(clock);
    host.PresetHardware(Model7800);
    if (host.StartDevice()) {
        if (TKroScheme* scheme = RegisteredScheme()) {
            scheme->Update();
            scheme->Draw();
        }
        host.Tick();
        host.Tick();
    }
    ReleaseDevice();
    return 0;
}
