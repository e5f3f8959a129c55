#include "StartDevice.h"

#include "core/ObjectRegistry.h"
#include "core/TKroEvent.h"
#include "core/TKroTarget.h"
#include "gui/TKroFileBmx.h"
#include "gui/TKroFileFont.h"
#include "gui/TKroTFT.h"
#include "hardware/HardwareAccess.h"
#include "hardware/NovRamMap.h"
#include "hardware/TKroNovRAM.h"

uint32_t StartFlags = 0;
bool DeviceHalted = false;

namespace {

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
void CreateSerialPorts() {}

// Step 6.
void CreateCellStore() { Registry.RegNovRam = new TKroNovRAM(GetBatteryRam(), BatteryRamSize); }

// Step 7.
void CreateGroupOfGroupsAndBoardList() {}

// Step 8.
void CreateHardwareGroups() {}

// Step 9.
void CreateCircuitBoards() {}

// Step 10.
void CreateElementListAndSystemManager() {}

// Step 11. Answers false when the device must halt.
bool LoadSettingsFile() { return true; }

// Step 12.
void LoadLanguageRecord() {}

// Step 13.
void LoadLanguageFile() {}

// Step 14. The images stay in the scheme's image slots.
void LoadImageFile()
{
    TKroFileBmx reader;
    if (reader.Load() != 0)
        StartFlags |= StartImageFailed;
}

// Step 15.
void LoadSchemeFile() {}

// Step 16.
void CreatePersistentRecords() {}

// Step 17.
void RegisterPersistentRecords() {}

// Step 18.
void InitialiseSettings() {}

// Step 19.
void InitialiseSettingsUsers() {}

// Step 20.
void LinkSchemeItems() {}
void BindSchemeElements() {}

// Step 21.
void CreateApplication() {}

// Step 22.
void CreateDesktop() {}

// Step 23.
void LoadAllTexts() {}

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

    Stage(0, "Scanning", "Hardware");
    Bar(0);
    CreateGroupOfGroupsAndBoardList();
    CreateHardwareGroups();
    Bar(50);
    CreateCircuitBoards();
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
