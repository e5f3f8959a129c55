/*
 * Builds the main menu and carries out the steps for leaving it. The entries only put commands
 * into the event for the desktop; just two commands are acted on here. CmdManualDone is turned
 * into CmClose, and CmClose runs Leave: locks renewed, changed settings backed up, desktop
 * refreshed. The global SettingsModified decides about the backup and is cleared last.
 */
#include "AppMainMenu.h"

#include "MenuCommands.h"
#include "core/CommandCodes.h"
#include "core/LanguageTexts.h"
#include "core/ObjectRegistry.h"
#include "core/TKroEvent.h"
#include "core/TKroFileProgram.h"
#include "gui/RegisteredDeskTop.h"
#include "gui/SettingsModified.h"
#include "hardware/HardwareAccess.h"
#include "service/DSecurityCodes.h"

namespace {

constexpr uint32_t MainMenuNumber = 1;

enum : size_t {
    LineTitle = 0,
    LineManualControl = 1,
    LineInformation = 2,
    LineInstallation = 3,
    LineClock = 4,
    LineLanguage = 5,
    LineMedia = 6,
    LineService = 7,
    LineSecurity = 8,
    LineUserSettings = 9,
};

bool HasUserSettings() { return HasFeature(FeatureUserSettings) || HasFeature(Feature5); }

bool ServiceLocked()
{
    DSecurityCodes* codes = Registry.RegSecurityCodes;
    return codes && codes->MenuProtected(MenuLockService);
}

} // namespace

AppMainMenu::AppMainMenu(TKroRect bounds)
    : TKroMenu(SectionLine(LanguageSection("[MainMenu]"), LineTitle), MainMenuNumber, bounds)
    , Texts(LanguageSection("[MainMenu]"))
{
    // Counts only the entries really inserted, so Installation sits at row 3 with the user
    // settings entry and at row 2 without it.
    int32_t row = 0;
    auto entry = [&](size_t line, uint32_t command) {
        auto* item = new TKroMenuItem(SectionLine(Texts, line), row++, command);
        Insert(item);
        return item;
    };
    ManualControl = entry(LineManualControl, CmdManualControl);
    Information = entry(LineInformation, CmdInformation);
    if (HasUserSettings())
        UserSettings = entry(LineUserSettings, CmdUserSettings);
    Installation = entry(LineInstallation, CmdInstallation);
    Clock = entry(LineClock, CmdClock);
    Language = entry(LineLanguage, CmdLanguage);
    Media = entry(LineMedia, CmdMedia);
    Service = entry(LineService, CmdService);
    Security = entry(LineSecurity, CmdSecurity);
    if (ServiceLocked())
        Service->MarkLocked();
}

void AppMainMenu::HandleEvent(TKroEvent& event)
{
    TKroMenu::HandleEvent(event);
    if (event.Command == CmdManualDone) {
        if (TKroDeskTop* desktop = RegisteredDeskTop())
            desktop->CloseTopWindow();
        // Makes the test below true, so a finished manual action leaves the main menu as well.
        event.Command = CmClose;
    }
    if (event.Command == CmClose)
        Leave(event);
}

// The command stays CmClose: the desktop takes the menu off the screen and
// keeps it for the next time.
void AppMainMenu::Leave(TKroEvent& event)
{
    // The locks come back with the end of a temporary deactivation, and
    // with them the marks the menu shows when it opens next.
    if (DSecurityCodes* codes = Registry.RegSecurityCodes)
        codes->EndTemporaryDeactivation();
    MarkLocks();
    // Copied once so that the backup and the step result go by the same value, whatever the calls
    // between them do to the flag.
    const bool modified = SettingsModified;
    if (modified && Registry.RegProgramFile)
        Registry.RegProgramFile->Backup();
    event.What |= EvNotify;
    event.NotifyBits |= NotifyMainMenuClosed;
    if (TKroDeskTop* desktop = RegisteredDeskTop()) {
        desktop->RevealAll();
        desktop->SettingsChanged();
    }
    if (modified)
        SetStepResult(1);
    SettingsModified = 0;
}

void AppMainMenu::LoadTexts()
{
    TKroMenu::LoadTexts();
    // Looked up anew before any line is read, because the pointer kept since construction may
    // belong to the former language.
    Texts = LanguageSection("[MainMenu]");
    Title = SectionLine(Texts, LineTitle);
    ManualControl->Text = SectionLine(Texts, LineManualControl);
    Information->Text = SectionLine(Texts, LineInformation);
    if (UserSettings)
        UserSettings->Text = SectionLine(Texts, LineUserSettings);
    Installation->Text = SectionLine(Texts, LineInstallation);
    Clock->Text = SectionLine(Texts, LineClock);
    Language->Text = SectionLine(Texts, LineLanguage);
    Media->Text = SectionLine(Texts, LineMedia);
    Service->Text = SectionLine(Texts, LineService);
    Security->Text = SectionLine(Texts, LineSecurity);
}

// Works in both directions, since the lock can come or go between openings; clearing the one bit
// leaves the entry's other flags alone.
void AppMainMenu::MarkLocks()
{
    if (ServiceLocked())
        Service->MarkLocked();
    else
        Service->EntryFlags &= ~MenuItemLocked;
}
