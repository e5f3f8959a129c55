#pragma once

#include <cstdint>

// Commands of the main menu's entries (handled by the desktop) and of the
// entries of the menus below it (handled by the menu that shows them).
enum : uint32_t {
    CmdLanguage = 10000,
    CmdClock = 10001,
    CmdInformation = 10002,
    CmdUserSettings = 10003,
    CmdInstallation = 10004,
    CmdService = 10005,
    CmdManualControl = 10006,
    CmdAlarm = 10007,
    CmdMedia = 10008,
    CmdSecurity = 10009,

    CmdServiceNumber = 11001,
    CmdResets = 11003,
    CmdHardwareTest = 11005,
    CmdHardDisk = 11006,
    CmdMaintenance = 11007,
    CmdNames = 11008,
    CmdSecurityController = 11020,
    CmdSecurityInternet = 11021,
    CmdInventory = 11161,
    CmdProgramming = 11170,
    CmdComponents = 11171,
    CmdUnits = 11172,
};
