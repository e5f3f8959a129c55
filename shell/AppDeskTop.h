#pragma once

#include "gui/TKroDeskTop.h"

class AppMainMenu;
class AppMenuInstallation;
class FTextGroup;
class TKroButtonText;
class TKroDialogAlarmLCDMessage;
class TKroDialogLanguage;
class TKroMessageBox;
class TKroTimeView;

// The desktop of normal operation. Behind its windows it shows the process
// scheme and the installation's state, along the bottom edge the Menu and
// Alarm buttons and the time. It opens the main menu and turns its entries'
// commands into the device's menus and dialogs, shows the alarm messages
// when an alarm comes, and reloads every text after a change of language.
// The main menu, the language list, the alarm message dialog and the
// hardware-changed box are kept for the whole run.
class AppDeskTop : public TKroDeskTop {
public:
    explicit AppDeskTop(TKroRect bounds);
    ~AppDeskTop() override;

    void HandleEvent(TKroEvent& event) override;
    // Deletes the windows it opened; the kept ones stay.
    void Clear() override;
    void LoadTexts() override;
    // The installation, the windows, then the scheme's flow and picture.
    void Draw() override;
    void SetState(uint32_t bits) override;
    void RevealAll() override;
    void SettingsChanged() override;
    // Hides the desktop's content behind a menu or the alarm messages.
    void Idle() override;

    // Hides the content behind the box that says the circuit boards changed.
    void ShowHardwareChanged();

    AppMainMenu* GetMainMenu() const { return MainMenu; }
    TKroDialogLanguage* GetLanguageDialog() const { return LanguageDialog; }
    TKroDialogAlarmLCDMessage* GetAlarmDialog() const { return AlarmDialog; }
    TKroMessageBox* GetHardwareChangedBox() const { return HardwareChangedBox; }
    TKroButtonText* GetMenuButton() const { return MenuButton; }
    TKroButtonText* GetAlarmButton() const { return AlarmButton; }
    bool IsConcealed() const { return Concealed; }

private:
    void TakeOffKeptWindows();
    void HandleCommand(TKroEvent& event);
    void ShowAlarms(TKroEvent& event);
    void Redraw();
    void UpdateScheme();
    void OpenMainMenu(TKroEvent& event);
    void AskForInstallation();
    void OpenInstallation(TKroEvent& event);
    void OpenService();
    void OpenManualMenu();
    void ChangeLanguage();
    void ShowLanguageList();
    void AfterSecurityMenu();
    TKroView* Scheme() const;

    const FTextGroup* Texts;
    TKroMessageBox* HardwareChangedBox;
    TKroButtonText* MenuButton;
    TKroButtonText* AlarmButton;
    TKroTimeView* TimeView;
    AppMainMenu* MainMenu;
    TKroDialogLanguage* LanguageDialog;
    TKroDialogAlarmLCDMessage* AlarmDialog;
    AppMenuInstallation* PendingInstallation = nullptr;
    bool Concealed = false;
    uint8_t BoxState = 0;
};
