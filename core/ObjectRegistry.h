#pragma once

#include <cstdint>

class TKroObject;
class TKroFileLanguage;
class TKroEvent;
class TKroTarget;
class TKroScreen;
class TKroApplication;
class TKroNovRAM;
class HKroGroup;
class HKroCircuitBoardList;
class TKroFileProgram;
class HKroComPort;
class DClock;
class TKroSecretSeal;
class DLanguage;
class DSecurityCodes;
class DServiceNumber;
class DAlias;
class TKroElementList;
class TKroSystemManager;

// The fixed table of global entries through which every subsystem reaches the
// main objects. Entries are filled by the start-up and the element factory and
// never emptied while the device runs. Entries whose classes belong to later
// subsystems are held as TKroObject until those classes exist.
struct ObjectRegistry {
    // Static empty rectangle whose corners bound the element list and the
    // system manager.
    struct {
        int32_t X1, Y1, X2, Y2;
    } DefaultBounds {0, 0, 0, 0};

    HKroComPort* RegPortRs232 = nullptr;
    HKroComPort* RegPortRs485 = nullptr;

    uint32_t RegFontHeight = 0;
    uint32_t RegFontWidth = 0;
    uint8_t RegFontFirstCode = 0;
    uint8_t RegFontLastCode = 0;
    const uint8_t* RegFontGlyphs = nullptr;
    uint8_t* RegFontGlyphStore = nullptr;

    // 1 = a 100 ms tick is due; set by the host timer, cleared by the pass.
    uint8_t TickPending = 0;

    TKroApplication* RegApplication = nullptr;
    TKroObject* RegDesktop = nullptr;
    TKroTarget* RegTarget = nullptr;

    HKroGroup* RegHwGroup1 = nullptr;
    HKroGroup* RegHwGroup2 = nullptr;
    HKroGroup* RegHwGroup3 = nullptr;
    HKroGroup* RegHwGroup4 = nullptr;
    HKroGroup* RegHwGroup5 = nullptr;
    HKroGroup* RegHwGroup6 = nullptr;
    HKroGroup* RegHwGroup9 = nullptr;
    HKroGroup* RegHwGroup8 = nullptr;
    HKroGroup* RegHwGroup10 = nullptr;
    HKroGroup* RegHwGroup7 = nullptr;
    HKroGroup* RegHwGroup11 = nullptr;

    TKroObject* RegBattery = nullptr;
    TKroScreen* RegScreen = nullptr;
    TKroObject* RegScheme = nullptr;
    TKroSystemManager* RegSystemManager = nullptr;
    HKroCircuitBoardList* RegBoardList = nullptr;
    HKroGroup* RegHwGroups = nullptr;
    TKroElementList* RegElementList = nullptr;
    TKroFileLanguage* RegLanguageFile = nullptr;
    TKroFileProgram* RegProgramFile = nullptr;
    TKroNovRAM* RegNovRam = nullptr;

    DLanguage* RegLanguage = nullptr;
    DSecurityCodes* RegSecurityCodes = nullptr;
    DServiceNumber* RegServiceNumber = nullptr;
    DClock* RegClock = nullptr;
    DAlias* RegAlias = nullptr;

    TKroObject* RegAlarmLcd = nullptr;
    TKroObject* RegRoUnit = nullptr;
    TKroObject* RegMmc = nullptr;
    TKroObject* RegSerialPortRs485 = nullptr;
    TKroObject* RegSerialPortRs232 = nullptr;
    TKroObject* RegEmail = nullptr;
    TKroObject* RegEthernet = nullptr;
    TKroObject* RegHardDisk = nullptr;
    TKroObject* RegFileMonitor = nullptr;
    TKroObject* RegLcdDisplay = nullptr;

    TKroEvent* RegEvent = nullptr;

    // The seal of the secret settings made from the factory configuration
    // (also installed as SecretSeal()); none when that configuration is
    // unusable.
    TKroSecretSeal* RegSecretSeal = nullptr;

    // "1.01.03" followed by up to three more characters.
    char RegVersionText[17] = {};
    // Copy of the internet password offered to the network layer.
    char RegInternetPassword[21] = {};
};

extern ObjectRegistry Registry;
