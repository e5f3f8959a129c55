#include "ReleaseDevice.h"

#include "DLanguage.h"
#include "RunDeviceTick.h"
#include "StartDevice.h"
#include "TKroApplication.h"
#include "core/ObjectRegistry.h"
#include "core/TKroEvent.h"
#include "core/TKroFileLanguage.h"
#include "core/TKroSecretSeal.h"
#include "core/TKroTarget.h"
#include "gui/TKroScreen.h"
#include "hardware/HardwareTree.h"
#include "hardware/HKroComPort.h"
#include "hardware/TKroNovRAM.h"
#include "service/DAlias.h"
#include "service/DSecurityCodes.h"
#include "service/DServiceNumber.h"

void ReleaseDevice()
{
    delete Registry.RegApplication;
    ReleaseHardwareTree();
    delete Registry.RegLanguage;
    delete Registry.RegSecurityCodes;
    delete Registry.RegServiceNumber;
    delete Registry.RegAlias;
    delete Registry.RegLanguageFile;
    delete Registry.RegNovRam;
    delete Registry.RegPortRs232;
    delete Registry.RegPortRs485;
    delete Registry.RegEvent;
    delete Registry.RegScreen;
    delete Registry.RegTarget;
    if (SecretSeal() == Registry.RegSecretSeal)
        SetSecretSeal(nullptr);
    delete Registry.RegSecretSeal;
    Registry = ObjectRegistry {};
    DevicePassCounters = PassCounters {};
    StartFlags = 0;
    DeviceHalted = false;
}
