#pragma once

#include "gui/TKroMenu.h"

class FTextGroup;

// The main menu of the desktop, made once and shown again at every opening.
// Its entries' commands are the desktop's to handle; the menu itself closes
// the manual menu after its action and, when it is left, ends the temporary
// lifting of the security and saves the settings once if any changed.
class AppMainMenu : public TKroMenu {
public:
    explicit AppMainMenu(TKroRect bounds);

    void HandleEvent(TKroEvent& event) override;
    // The title and every entry's text from "[MainMenu]" anew.
    void LoadTexts() override;

    // The Service entry carries the lock mark while the service menu is
    // locked.
    virtual void MarkLocks();

    TKroMenuItem* InstallationEntry() const { return Installation; }
    TKroMenuItem* ServiceEntry() const { return Service; }

private:
    void Leave(TKroEvent& event);

    const FTextGroup* Texts;
    TKroMenuItem* ManualControl;
    TKroMenuItem* Information;
    TKroMenuItem* UserSettings = nullptr;
    TKroMenuItem* Installation;
    TKroMenuItem* Clock;
    TKroMenuItem* Language;
    TKroMenuItem* Media;
    TKroMenuItem* Service;
    TKroMenuItem* Security;
};
