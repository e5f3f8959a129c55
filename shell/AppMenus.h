#pragma once

#include "gui/TKroMenu.h"

class FTextGroup;

// The menus below the main menu. Each is made when it opens and deleted when
// it closes; its entries' commands open the windows of the device on the
// desktop.

// "Installation": the inventory and the programming menu. Opened behind a
// "to standby ?" question, it holds every RO unit in standby while open; its
// closing releases them.
class AppMenuInstallation : public TKroMenu {
public:
    explicit AppMenuInstallation(TKroRect bounds);

    void HandleEvent(TKroEvent& event) override;

private:
    void OpenInventory();

    const FTextGroup* Texts;
};

// "Programming": the components' program list and the RO unit's program
// dialog.
class AppMenuProgramming : public TKroMenu {
public:
    explicit AppMenuProgramming(TKroRect bounds);

    void HandleEvent(TKroEvent& event) override;

private:
    const FTextGroup* Texts;
};

// A menu that holds one dialog it made until it opens it; a held dialog it
// never opened is deleted when it holds the next one or goes.
class AppHoldingMenu : public TKroMenu {
public:
    using TKroMenu::TKroMenu;
    ~AppHoldingMenu() override;

protected:
    void Hold(TKroView* dialog);
    // The top window (a question box or the code keypad) closes and the
    // held dialog opens.
    void OpenHeld();

    TKroView* Held = nullptr;
};

// "Service": service number, maintenance, names, resets, hard disk and the
// hardware test (behind a "to standby ?" question).
class AppMenuService : public AppHoldingMenu {
public:
    explicit AppMenuService(TKroRect bounds);

    void HandleEvent(TKroEvent& event) override;

private:
    void AskForHardwareTest();
    void StartHardwareTest(TKroEvent& event);

    const FTextGroup* Texts;
};

// "Security": the controller's and the internet's security dialogs, each
// behind the access code while the security is on.
class AppMenuSecurity : public AppHoldingMenu {
public:
    explicit AppMenuSecurity(TKroRect bounds);

    void HandleEvent(TKroEvent& event) override;

private:
    const FTextGroup* Texts;
};
