#include "ReleaseDevice.h"

#include "RunDeviceTick.h"
#include "StartDevice.h"
#include "core/ObjectRegistry.h"
#include "core/TKroEvent.h"
#include "core/TKroTarget.h"
#include "gui/SchemeImages.h"
#include "gui/TKroScreen.h"
#include "hardware/TKroNovRAM.h"

void ReleaseDevice()
{
    delete Registry.RegNovRam;
    delete Registry.RegEvent;
    delete Registry.RegScreen;
    delete[] Registry.RegFontGlyphStore;
    ReleaseSchemeImages();
    delete Registry.RegTarget;
    Registry = ObjectRegistry {};
    DevicePassCounters = PassCounters {};
    StartFlags = 0;
    DeviceHalted = false;
}
