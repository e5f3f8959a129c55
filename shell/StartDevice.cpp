#include "StartDevice.h"

#include "AppDeskTop.h"
#include "DLanguage.h"
#include "TKroApplication.h"
#include "core/CommandCodes.h"
#include "core/DefaultLanguageTable.h"
#include "core/ObjectRegistry.h"
#include "core/TKroFileProgram.h"
#include "core/TKroEvent.h"
#include "core/TKroFactoryConfig.h"
#include "core/TKroFileLanguage.h"
#include "core/TKroSecretBoxSeal.h"
#include "core/TKroTarget.h"
#include "dialogs/TKroDialogFactory.h"
#include "gui/TKroFileBmx.h"
#include "gui/TKroFileFont.h"
#include "gui/TKroTFT.h"
#include "gui/TKroScreen.h"
#include "hardware/DClock.h"
#include "hardware/DeviceFile.h"
#include "hardware/HKroGroup.h"
#include "hardware/HKroComPort.h"
#include "hardware/HardwareAccess.h"
#include "hardware/HardwareTree.h"
#include "hardware/NovRamMap.h"
#include "hardware/TKroNovRAM.h"
#include "logging/TKroAlarmLCD.h"
#include "logging/TKroEthernet.h"
#include "process/TKroDetector.h"
#include "process/TKroElementList.h"
#include "process/TKroInstallation.h"
#include "process/TKroSystemManager.h"
#include "ro/TKroRoCounter.h"
#include "ro/TKroRoElementList.h"
#include "scheme/RegisteredScheme.h"
#include "scheme/TKroFileScheme.h"
#include "service/DAlias.h"
#include "service/DSecurityCodes.h"
#include "service/AppTestDeskTop.h"
#include "service/DServiceNumber.h"

#include <sodium.h>

#include <cstdio>
#include <cstring>

uint32_t StartFlags = 0;
bool DeviceHalted = false;

namespace {

// The access codes of the factory configuration, kept for the security
// record.
uint32_t FactoryMasterCode = 0;
int32_t FactoryDefaultCode = 0;

void Stage(int percent, const char* word1, const char* word2)
{
    if (Registry.RegScreen)
        Registry.RegScreen->ShowStartupProgress(percent, word1, word2);
}

void Bar(int percent)
{
    if (Registry.RegScreen)
        Registry.RegScreen->ShowProgressBar(percent);
}

// Step 1. A changed board set makes the RO unit start switched off.
void ClearTickAndCheckBoardSet()
{
    Registry.TickPending = 0;
    if (CheckBoardSetChanged(NovRamBoardSet))
        WriteNovRamByte(NovResumeMarker, NovMarkerSet);
}

// Step 2.
void CreateEventRecord() { Registry.RegEvent = new TKroEvent; }

// Step 3. The font stays in the registry entries the reader filled.
void LoadFontFile()
{
    TKroFileFont reader;
    if (reader.Load() != 0)
        StartFlags |= StartFontFailed;
}

// Step 4. The single elements are filled later by the element factory.
void EmptySingleElementEntries()
{
    Registry.RegEthernet = nullptr;
    Registry.RegEmail = nullptr;
    Registry.RegBattery = nullptr;
}

// Step 5.
void CreateSerialPorts()
{
    Registry.RegPortRs485 = new HKroComPortRS485;
    Registry.RegPortRs232 = new HKroComPortRS232;
}

// Step 6.
void CreateCellStore() { Registry.RegNovRam = new TKroNovRAM(GetBatteryRam(), BatteryRamSize); }

// Installs the seal of the secret settings and takes the access codes from
// the factory configuration, before any setting is read. The host does not
// start the device on a configuration it cannot use; started without one all
// the same, the device reads and writes no secret setting, has no master
// code, and its default access code is a random one that nobody knows, so
// that an active security cannot be passed with a code built into the device.
void ReadFactoryConfiguration()
{
    TKroFactoryConfig config;
    if (config.Read()) {
        Registry.RegSecretSeal = new TKroSecretBoxSeal(config.Key);
        FactoryMasterCode = config.MasterCode;
        FactoryDefaultCode = config.DefaultCode;
    } else {
        // A negative code (no random source at all) matches no entry.
        FactoryMasterCode = 0;
        FactoryDefaultCode = sodium_init() >= 0 ? static_cast<int32_t>(1000 + randombytes_uniform(9000)) : -1;
    }
    SetSecretSeal(Registry.RegSecretSeal);
}

// Step 8. Groups 3, 4 and 7 stay empty; group 4 is updated first in every
// pass.
void CreateHardwareGroups()
{
    CreateChannelGroups();
    Bar(50);
    CollectChannelGroups();
}

// Step 10. Groups 2, 1 and 6 are handed over but not kept by the list.
void CreateElementListAndSystemManager()
{
    Registry.RegElementList = new TKroRoElementList(Registry.RegHwGroup2, Registry.RegHwGroup1, Registry.RegHwGroup5,
        Registry.RegHwGroup6, Registry.RegHwGroup10, Registry.RegHwGroup7, Registry.RegHwGroup11, Registry.RegHwGroup8,
        Registry.RegHwGroup9, Registry.RegNovRam);
    Bar(50);
    Registry.RegSystemManager = new TKroSystemManager(Registry.RegElementList);
}

// Step 11. Answers false when the device must halt: no source gave usable
// settings.
bool LoadSettingsFile()
{
    Registry.RegProgramFile = new TKroFileProgram(Registry.RegElementList);
    uint32_t result = Registry.RegProgramFile->LoadSettings();
    StartFlags |= result;
    if (!(result & StartNoSettings))
        return true;
    if (Registry.RegScreen) {
        Registry.RegScreen->ShowMessageBox("System Error", "Undefined Settings", "Reload Software");
        Registry.RegScreen->Flush();
    }
    return false;
}

// Step 12. The language choice loads at once, so that the language file of
// the last choice is opened.
void LoadLanguageRecord()
{
    Registry.RegLanguage = new DLanguage;
    Registry.RegProgramFile->ApplyOne(Registry.RegLanguage);
}

// Step 13. The language file named by the language choice; the built-in
// table stands in for a file that is missing or not this product's.
void LoadLanguageFile()
{
    Registry.RegLanguageFile = new TKroFileLanguage(Registry.RegLanguage->File, "QTX", "1000", DefaultLanguageTable);
    if (Registry.RegLanguageFile->Load() != 0)
        StartFlags |= StartLanguageFailed;
}

// Step 14. The images stay in the scheme's image slots.
void LoadImageFile()
{
    TKroFileBmx reader;
    if (reader.Load() != 0)
        StartFlags |= StartImageFailed;
}

// Step 15. The items the reader created stay in the scheme; without a file
// the scheme stays empty.
void LoadSchemeFile()
{
    auto* scheme = new TKroScheme;
    Registry.RegScheme = scheme;
    TKroFileScheme reader(scheme);
    if (reader.LoadScheme() != 0)
        StartFlags |= StartSchemeFailed;
}

// Step 16.
void CreatePersistentRecords()
{
    Registry.RegSecurityCodes = new DSecurityCodes(FactoryMasterCode, FactoryDefaultCode);
    Registry.RegServiceNumber = new DServiceNumber;
    uint8_t* battery = GetBatteryRam();
    Registry.RegClock = new DClock(battery + StoredClockHourOffset, battery + StoredClockMinuteOffset,
        battery + StoredClockYearOffset, battery + StoredClockMonthOffset, battery + StoredClockDayOffset);
    Registry.RegAlias = new DAlias;
}

// Step 17. This order is the order of the records in the settings file and
// its report; the settings file owns them from here on.
void RegisterPersistentRecords()
{
    TKroFileProgram* file = Registry.RegProgramFile;
    file->Register(Registry.RegLanguage);
    file->Register(Registry.RegSecurityCodes);
    file->Register(Registry.RegServiceNumber);
    file->Register(Registry.RegClock);
    file->Register(Registry.RegAlias);
    file->Register(Registry.RegElementList);
}

// Step 18. Only the numbers the settings give are in use afterwards. A
// counter that got a new battery-RAM cell changed the settings that name
// it: they are stored once, so that the next start finds the same cell.
void InitialiseSettings()
{
    TKroRoCounter::CellAllocated = false;
    Registry.RegElementList->ClearNumbers();
    Registry.RegProgramFile->Initialise();
    if (TKroRoCounter::CellAllocated)
        Registry.RegProgramFile->StoreToFlash();
    TKroRoCounter::CellAllocated = false;
}

// Step 19. The network settings reach the network layer; the file monitor
// reports the failed files of this start; the network layer takes the
// internet password from its own copy; the
// installation switches its maintenance monitoring on or off as stored;
// the alarm list starts with the message of its first item, stamped with
// the time the device went off.
void InitialiseSettingsUsers()
{
    if (auto* ethernet = dynamic_cast<TKroEthernet*>(Registry.RegEthernet))
        ethernet->ApplyNetwork();
    if (auto* fileMonitor = dynamic_cast<TKroFileMonitor*>(Registry.RegFileMonitor))
        fileMonitor->SetError(StartFlags);
    std::strncpy(Registry.RegInternetPassword, Registry.RegSecurityCodes->InternetPassword,
        sizeof Registry.RegInternetPassword - 1);
    if (TKroInstallation* installation = Registry.RegSystemManager->GetInstallation())
        installation->ApplyMaintenanceSetting();
    if (auto* alarmList = dynamic_cast<TKroAlarmLCD*>(Registry.RegAlarmLcd))
        alarmList->AddStartupMessage();
}

// Step 20. One full flow update follows the binding, so that the first
// picture shows the flow of the elements' states at start.
void LinkSchemeItems() { RegisteredScheme()->LinkItems(); }

void BindSchemeElements()
{
    RegisteredScheme()->BindElements(Registry.RegElementList);
    RegisteredScheme()->RecomputeFlow();
}

// Step 21. The view tree spans the screen; without a screen there is nothing
// to show and no tree.
void CreateApplication()
{
    if (Registry.RegScreen)
        Registry.RegApplication = new TKroApplication(Registry.RegScreen->ScreenRect());
}

bool CardHoldsBypassMarker()
{
    FILE* file = DeviceFileOpen("SimDrives\\SD_Card\\bypass.txt", "r");
    if (!file)
        return false;
    std::fclose(file);
    return true;
}

// Step 22. A device that has not passed its assembly test, or whose card
// holds the bypass marker, shows the assembly-test desktop with the process
// elements concealed; any other the normal desktop.
TKroDeskTop* ChooseDesktop(TKroRect screen)
{
    uint8_t state = 0;
    ReadNovRamByte(NovRamAssemblyState, &state);
    if (state == NovAssemblyPassed && !CardHoldsBypassMarker())
        return new AppDeskTop(screen);
    if (Registry.RegElementList)
        Registry.RegElementList->Conceal();
    return new AppTestDeskTop(screen);
}

void CreateDesktop()
{
    if (!Registry.RegApplication)
        return;
    TKroDeskTop* desktop = ChooseDesktop(Registry.RegScreen->ScreenRect());
    Registry.RegDesktop = desktop;
    Registry.RegApplication->Insert(desktop);
}

// Step 23.
void LoadAllTexts()
{
    Registry.RegElementList->LoadTexts();
    if (Registry.RegApplication)
        Registry.RegApplication->LoadTexts();
}

// Step 24.
void ClearStartInput() { Registry.RegEvent->ClearInput(); }

} // namespace

void CreateTargetAndScreen()
{
    const char* prefix = nullptr;
    switch (GetModelCode()) {
    case Model7800:
        prefix = "qtx7x2x";
        break;
    case Model7850:
        prefix = "qtx7x1x";
        break;
    default:
        // Models without the large display get a screen that draws nothing,
        // so that every view can still draw through RegScreen.
        delete Registry.RegScreen;
        Registry.RegScreen = new TKroScreen(DisplayWidth, DisplayHeight);
        return;
    }
    delete Registry.RegTarget;
    Registry.RegTarget = new TKroTarget("QTX7800", prefix);
    delete Registry.RegScreen;
    Registry.RegScreen = new TKroTFT;
}

void StartDevice()
{
    StartFlags = 0;
    DeviceHalted = false;

    ClearTickAndCheckBoardSet();
    CreateEventRecord();
    LoadFontFile();
    EmptySingleElementEntries();
    CreateSerialPorts();
    CreateCellStore();
    ReadFactoryConfiguration();
    RegisterDialogFactory();

    Stage(0, "Scanning", "Hardware");
    Bar(0);
    CreateGroupOfGroupsAndBoardList(); // step 7
    CreateHardwareGroups();
    CreateCircuitBoards(GetModelCode()); // step 9
    Bar(100);

    Stage(10, "Defining", "lists");
    Bar(0);
    CreateElementListAndSystemManager();
    Bar(100);

    Stage(20, "Loading", "Configuration");
    Bar(0);
    if (!LoadSettingsFile()) {
        DeviceHalted = true;
        return;
    }
    Bar(100);

    Stage(30, "Loading", "Languages");
    Bar(0);
    LoadLanguageRecord();
    Bar(50);
    LoadLanguageFile();
    Bar(100);
    Bar(50);

    Stage(40, "Loading", "Images");
    Bar(0);
    LoadImageFile();
    Bar(50);
    LoadSchemeFile();
    Bar(100);

    Stage(45, "Building", "Items");
    Bar(0);
    CreatePersistentRecords();
    Bar(50);
    RegisterPersistentRecords();
    Bar(100);

    Stage(50, "Initialize", "Items");
    Bar(0);
    InitialiseSettings();
    Bar(100);

    Stage(70, "Initialize", "Settings");
    Bar(0);
    InitialiseSettingsUsers();
    Bar(100);

    Stage(80, "Install", "Scheme");
    Bar(0);
    LinkSchemeItems();
    Bar(50);
    BindSchemeElements();
    CreateApplication();
    CreateDesktop();
    Bar(100);

    Stage(85, "Install", "Languages");
    Bar(0);
    LoadAllTexts();
    Bar(100);

    ClearStartInput();
}
