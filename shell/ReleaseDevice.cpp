/*
 * Tears down what the start-up built and puts the registry, tick counters and start flags back to
 * their initial values, so that StartDevice can run again. The view tree goes early, the screen
 * and target late. A record belongs either to the settings file or to this code, and only its
 * owner deletes it.
 */
#include "ReleaseDevice.h"

#include "DLanguage.h"
#include "RunDeviceTick.h"
#include "StartDevice.h"
#include "TKroApplication.h"
#include "core/ObjectRegistry.h"
#include "core/TKroFileProgram.h"
#include "core/TKroEvent.h"
#include "core/TKroFileLanguage.h"
#include "core/TKroSecretSeal.h"
#include "core/TKroTarget.h"
#include "dialogs/TKroDialogFactory.h"
#include "gui/SchemeImages.h"
#include "gui/TKroScreen.h"
#include "hardware/HardwareTree.h"
#include "hardware/DClock.h"
#include "hardware/HKroComPort.h"
#include "hardware/TKroNovRAM.h"
#include "process/TKroElementList.h"
#include "process/TKroSystemManager.h"
#include "scheme/RegisteredScheme.h"
#include "service/DAlias.h"
#include "service/DSecurityCodes.h"
#include "service/DServiceNumber.h"

#include <initializer_list>

namespace {

void DeleteUnlessRegistered(TKroStreamableItem* record)
{
    if (!record)
        return;
    // The settings file may exist without holding the record yet, so membership is checked by
    // address along the chain.
    if (Registry.RegProgramFile) {
        for (TKroObject* registered = Registry.RegProgramFile->Records().First; registered;
             registered = registered->Link) {
            if (registered == record)
                return;
        }
    }
    delete record;
}

} // namespace

void ReleaseDevice()
{
    RemoveDialogFactory();
    delete Registry.RegApplication;
    delete RegisteredScheme();
    delete Registry.RegSystemManager;
    // The settings file owns the records registered with it, the element list
    // with its elements among them; a start that stopped before registering
    // leaves them to be deleted here. The elements go before the channels
    // they are bound to.
    for (TKroStreamableItem* record : std::initializer_list<TKroStreamableItem*> { Registry.RegLanguage,
             Registry.RegSecurityCodes, Registry.RegServiceNumber, Registry.RegClock, Registry.RegAlias,
             Registry.RegElementList })
        DeleteUnlessRegistered(record);
    // Must follow the loop above, which still walks this object's record chain.
    delete Registry.RegProgramFile;
    ReleaseHardwareTree();
    delete Registry.RegLanguageFile;
    delete Registry.RegNovRam;
    delete Registry.RegPortRs232;
    delete Registry.RegPortRs485;
    delete Registry.RegEvent;
    delete Registry.RegScreen;
    delete[] Registry.RegFontGlyphStore;
    ReleaseSchemeImages();
    delete Registry.RegTarget;
    // Uninstalled before it is deleted, so that SecretSeal() does not go on returning a dead
    // object; a different seal stays installed.
    if (SecretSeal() == Registry.RegSecretSeal)
        SetSecretSeal(nullptr);
    delete Registry.RegSecretSeal;
    Registry = ObjectRegistry {};
    DevicePassCounters = PassCounters {};
    StartFlags = 0;
    DeviceHalted = false;
}
