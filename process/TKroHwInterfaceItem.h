#pragma once

#include "core/TKroFormat.h"
#include "core/TKroOptionEntry.h"

#include <cstdint>

class HKroGroup;
class HKroHardware;
class TKroComponent;
class TKroControl;
class TKroElement;
class TKroGroup;
class TKroView;
struct TKroRect;

// One kind of channel a component may bind to: the alternative "fm" of the
// component's hardware interface whose key is the channel type and whose name
// the channel-kind choice shows. It knows the channel group to choose from and
// turns the bound channel's readings into the component's value, or the
// component's value into the channel's output.
class TKroHwInterfaceItem : public TKroFormat {
public:
    TKroHwInterfaceItem(const char* name, uint8_t channelType, HKroGroup* group);

    // The component's value from the channel's reading; 0 in the base.
    virtual uint32_t ConvertValue(HKroHardware* channel, int32_t unit);
    // Sets the bound output channel from a value between minimum and maximum;
    // nothing in the base.
    virtual void WriteValue(int32_t value, int32_t minimum, int32_t maximum);
    // The properties page of the component's program dialog, made by the
    // registered view factories; none without one.
    virtual TKroView* CreatePropertiesPage(TKroElement* element, const char* title, const TKroRect& bounds,
        uint8_t colour);
    // The channel-choice panel of the component's editor page, made by the
    // registered view factories and kept as the item's panel; none without
    // one.
    virtual TKroView* CreatePanel(TKroGroup* page, TKroComponent* component);
    // A panel being deleted is no longer the item's.
    void ForgetPanel(const TKroView* panel);
    // Level of a tank in percent; 0 in the base.
    virtual int LevelPercent();
    virtual int IsBound();
    // Level bits of a tank (1 full, 2 empty); 0 in the base.
    virtual int LevelState();
    // Sets the enabling and capability flags the binding gives the control;
    // the base leaves the control untouched.
    virtual void ApplyCapabilities(TKroControl* control);

    void SetBoundChannel(HKroHardware* channel) { BoundChannel = channel; }
    HKroHardware* GetBoundChannel() const { return BoundChannel; }
    HKroGroup* GetChannelGroup() const { return ChannelGroup; }
    uint8_t GetChannelType() const { return uint8_t(Index); }
    TKroView* GetPanel() const { return Panel; }

protected:
    HKroHardware* BoundChannel = nullptr;
    HKroGroup* ChannelGroup;
    TKroView* Panel = nullptr;
};

// A measuring item: its value is the moving average of the last 12 converted
// samples. It keeps the unit table its owner chose and the unit index of the
// last conversion.
class TKroHwMeasureItem : public TKroHwInterfaceItem {
public:
    static constexpr int RingSize = 12;
    // A sample that is no reading: answered as it is and not averaged.
    static constexpr uint32_t NoSample = 0xFFFFFFFF;

    // unitTable: the owner's option table of units; kept, not copied.
    TKroHwMeasureItem(const char* name, uint8_t channelType, HKroGroup* group, const TKroOptionEntry* unitTable);

    // Puts the sample into the ring and answers the mean of all 12 entries.
    uint32_t AverageSample(uint32_t sample);
    // The temperature in whole degrees C that the last conversion found; 0
    // for items that measure no temperature.
    virtual uint32_t TemperatureC();
    // 1 for the conductivity cell.
    virtual int IsCellItem();

    const TKroOptionEntry* GetUnitTable() const { return UnitTable; }
    int32_t GetLastUnit() const { return LastUnit; }
    // The owner's unit choice before the next conversion takes it.
    void SetLastUnit(int32_t unit) { LastUnit = unit; }

protected:
    const TKroOptionEntry* UnitTable;
    int32_t LastUnit = 0;

private:
    uint32_t Ring[RingSize] = {};
    uint8_t Position = 0;
};

// The choices of "cur" of the 0/4-20 mA items: 0 for 0-20 mA, 1 for 4-20 mA.
extern const TKroOptionEntry CurrentRangeTable[3];

enum : int32_t {
    CurrentRange0_20 = 0,
    CurrentRange4_20 = 1,
};

// The range text of a "cur" value (" 0 - 20 mA" or " 4 - 20 mA"); every value
// other than 1 works as 0-20 mA.
const char* CurrentRangeText(int32_t range);
