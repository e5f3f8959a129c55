#pragma once

#include <cstdint>

// Command codes carried in TKroEvent::Command. Codes owned by one subsystem
// (menus, resets, media, tests) are declared beside the code that posts them.
enum : uint32_t {
    CmdMainMenuFirst = 10000,
    CmdMainMenuLast = 10009,
    CmdMenuFirst = 11001,
    CmdResetFirst = 11201,
    CmdResetLast = 11223,

    CmOk = 60001,
    CmCancel = 60002,
    CmClose = 60003,
    CmdManualDone = 60004,
    CmdOpenMainMenu = 60010,
    CmdLanguageChanged = 60025,
    CmdSecurityMenuClosed = 60026,
    CmTabSelected = 60030,
    CmPageUp = 60112,
    CmPageDown = 60113,
    CmLeavePage = 60118,
    CmPreviousRow = 60119,
    CmNextRow = 60120,
    CmListRowPressed = 60130,
    CmListRowConfirmed = 60131,
    CmEnter = 60135,
    CmValueConfirmed = 60136,
    CmdAlarmReset = 60150,
    CmdCodeAccepted = 60170,
    CmdConfirmToStandby = 60171,
    CmKeyBase = 61000,
    CmdRoUnitProperties = 61400,
    CmdModuleProgramBase = 61401,
    RoCmdAnyUnit = 65000,
};

// Control codes of an RO unit are this many times its element number plus an
// offset of 1-12.
constexpr uint32_t UnitCommandFactor = 30;

constexpr uint32_t UnitCommandBase(uint32_t elementNumber)
{
    return UnitCommandFactor * elementNumber;
}
