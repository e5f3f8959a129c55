#pragma once

#include "TKroTouchView.h"
#include "TKroWindow.h"

// Entry flag of a menu item: an access code protects the entry.
constexpr uint32_t MenuItemLocked = 0x1000;

// A narrow window of 40-pixel entries. The desktop counts menus, so that
// older ones move aside when a third opens. A menu takes every touch that
// reaches it; subclasses turn the commands of their entries into actions.
class TKroMenu : public TKroWindow {
public:
    TKroMenu(const char* title, uint32_t number, TKroRect bounds);

    void HandleEvent(TKroEvent& event) override;
};

// An entry of a menu: pressing it highlights it and posts its command. A
// locked entry is drawn greyed with a key after its text and still posts its
// command; the menu decides what it does.
class TKroMenuItem : public TKroTouchView {
public:
    // The entry lies in row `row` of the menu; the menu stretches it.
    TKroMenuItem(const char* text, int32_t row, uint32_t command);

    void Press(TKroEvent& event) override;
    void Draw() override;
    void Unhighlight() override;

    virtual void MarkLocked();

    bool IsLocked() const { return EntryFlags & MenuItemLocked; }

    const char* Text;
    uint32_t EntryFlags = 0;
};
