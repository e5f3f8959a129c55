#pragma once

#include "TKroDialogRows.h"
#include "core/TKroOptionEntry.h"
#include "gui/TKroGroup.h"

#include <cstdint>
#include <vector>

class HKroGroup;
class TKroComboBox;
class TKroComponent;
class TKroElement;
class TKroHwCmItem;
class TKroHwCurrentIItem;
class TKroHwCurrentOutputItem;
class TKroHwInterfaceItem;
class TKroHwTankItem;
class TKroSlaveSwitch;
class TKroStaticText;
class TKroTank;

// The owner of an element applies its settings: the element list all of
// them, an element (a tank for its level switches) its own.
void ApplyOwnerSettings(TKroElement& element);

// The channel choice of one interface item on a component's editor page: a
// group at the page's origin whose rows carry page coordinates. The channel
// table lists "------" and every channel of the item's group, channels in
// use (also the component's own) flagged so that choosing them changes
// nothing. A free channel chosen is bound at once: the component releases
// its old channel, the owner applies the settings, the table is rebuilt and
// the editor page refreshed. The first notification (the page showing the
// panel) is ignored, so opening a page rebinds nothing.
class TKroPanelHwInterface : public TKroGroup {
public:
    TKroPanelHwInterface(TKroComponent& component, TKroHwInterfaceItem& item);
    ~TKroPanelHwInterface() override;

    // The channel choice (OnChoice), then the kind's own rows.
    void ValueChanged() override;
    // Rebuilds the channel table, so that the in-use marks are current.
    void Enter() override;
    // The channel choice goes back to "------" (the next refresh releases
    // the channel).
    void Reset() override;

    virtual void OnChoice();
    void RebuildTable();
    int IsBound() const;

    TKroComponent& Component;
    TKroHwInterfaceItem& Item;
    HKroGroup* Channels;
    int32_t ChannelIndex = 0;
    TKroComboBox* ChannelRow = nullptr;

protected:
    // Kinds whose label texts come from a language section; channelOffset
    // numbers the channel row from the component's "wne".
    TKroPanelHwInterface(TKroComponent& component, TKroHwInterfaceItem& item, const char* header,
        uint32_t channelOffset);
    // The tank's panel builds its own channel rows.
    struct NoChannelRow {};
    TKroPanelHwInterface(TKroComponent& component, TKroHwInterfaceItem& item, const char* header, NoChannelRow);

    // The kind's rules, run at every refresh after the channel choice.
    virtual void RefreshRows();
    // Entry index of the channel an element is bound to through this item's
    // channel type; 0 when it uses another type or none.
    int32_t EntryOf(TKroComponent& component) const;

    TKroDialogRows Rows;
    std::vector<TKroOptionEntry> Table;
    bool FirstChange = true;
    bool Reentry = false;
};

// A digital input: the channel and its contact, "NO" or "NC", written to
// the component at every refresh.
class TKroPanelHwInput : public TKroPanelHwInterface {
public:
    TKroPanelHwInput(TKroComponent& component, TKroHwInterfaceItem& item);

    int32_t Contact;

protected:
    void RefreshRows() override;
};

// A conductivity cell: the channel and the cell constant.
class TKroPanelHwCm : public TKroPanelHwInterface {
public:
    TKroPanelHwCm(TKroComponent& component, TKroHwCmItem& item);

protected:
    void RefreshRows() override;
};

// A 0/4-20 mA input: the channel and its current range.
class TKroPanelHwCurrentInput : public TKroPanelHwInterface {
public:
    TKroPanelHwCurrentInput(TKroComponent& component, TKroHwCurrentIItem& item);
};

// A 0/4-20 mA output: the channel and its current range.
class TKroPanelHwCurrentOutput : public TKroPanelHwInterface {
public:
    TKroPanelHwCurrentOutput(TKroComponent& component, TKroHwCurrentOutputItem& item);
};

// A tank's level switches: for each switch shown its name, its input and
// its contact. The high switch is left out while it is out of use; the low
// switch is always shown. A switch is rebound only when the chosen input
// is free and differs from the one it has.
class TKroPanelHwTank : public TKroPanelHwInterface {
public:
    TKroPanelHwTank(TKroTank& tank, TKroHwTankItem& item);

    void OnChoice() override;
    // Both switches' choices go back to "------".
    void Reset() override;

    struct Switch {
        TKroSlaveSwitch* Element = nullptr;
        int32_t ChannelIndex = 0;
        int32_t Contact = 0;
        TKroStaticText* Name = nullptr;
        TKroComboBox* ChannelRow = nullptr;
        TKroComboBox* ContactRow = nullptr;
    };

    // The switches shown, in the order of their rows.
    std::vector<Switch> Switches;

private:
    void AddSwitch(TKroSlaveSwitch& level, int32_t y0, uint32_t numberOffset);
    void RefreshSwitch(Switch& level);
};

// The contact choices of a digital input: index 0 "NO", 1 "NC" (inverted).
extern const TKroOptionEntry ContactTable[3];
