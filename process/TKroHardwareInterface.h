#pragma once

#include "core/TKroOptionEntry.h"
#include "core/TKroStreamableItem.h"

#include <cstdint>

class HKroGroup;
class HKroHardware;
class TKroComponent;
class TKroElement;
class TKroGroup;
class TKroHwInterfaceItem;
class TKroInterface;
class TKroView;
struct TKroRect;

// The hardware interface record "hwif" of a component: which kind of channel
// ("hwt") and which channel number ("hwn") it uses, and the kinds it can use
// as the interface items of its option list "iflist". The selected item names
// the channel group to search and converts the bound channel's readings.
class TKroHardwareInterface : public TKroStreamable {
public:
    TKroHardwareInterface();

    // Selects the item of the stored "hwt".
    virtual void SelectStoredType();
    // Adds an interface item (owned) to the option list.
    virtual void AddItem(TKroHwInterfaceItem* item);
    // Channel group of the selected item.
    virtual HKroGroup* GetChannelGroup();
    // Selects the item with that channel type; when there is one, takes its
    // channel group, its type (into "hwt") and its bound channel.
    virtual void SelectType(uint8_t type);
    // As SelectType, by position in the option list.
    virtual void SelectIndex(int index);
    virtual int GetSelectedIndex();
    // Channel type of the selected item; 0 without one.
    virtual uint8_t GetSelectedType();
    virtual const TKroOptionEntry* GetOptionTable();
    // The selected item's conversion of the bound channel's reading; 0
    // without a selected item.
    virtual uint32_t ReadValue(int32_t unit);
    // The selected item writes to the bound output channel.
    virtual void WriteValue(int32_t value, int32_t minimum, int32_t maximum);
    // The selected item's properties page.
    virtual TKroView* CreatePropertiesPage(TKroElement* element, const char* title, const TKroRect& bounds,
        uint8_t colour);
    virtual TKroHwInterfaceItem* FindItem(uint8_t type);
    // Stores the channel here and in the selected item.
    virtual void SetBoundChannel(HKroHardware* channel);
    virtual int IsBound();
    // The selected item's tank level in percent; 0 without one.
    virtual int LevelPercent();
    // The selected item's level bits (1 full, 2 empty); 0 without one.
    virtual int LevelState();
    // Every item creates its selection panel into the group.
    virtual void AddPanels(TKroGroup* group, TKroComponent* component);
    // The selected item's panel is enabled, exposed and told its value
    // changed; the other panels are disabled and concealed.
    virtual void ShowSelectedPanel();

    TKroHwInterfaceItem* GetSelectedItem();
    HKroHardware* GetBoundChannel() const { return BoundChannel; }
    TKroInterface* GetOptionList() const { return OptionList; }

    // Owned by the record.
    TKroInterface* OptionList;
    HKroGroup* ChannelGroup = nullptr;
    uint8_t ChannelType = 0;
    uint8_t ChannelNumber = 0;
    HKroHardware* BoundChannel = nullptr;
};
