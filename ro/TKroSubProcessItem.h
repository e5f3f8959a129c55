#pragma once

#include "process/TKroRelatedObject.h"
#include "process/TKroRelatedObjectList.h"

#include <cstdint>

// Bits of TKroSubProcessItem::ItemFlags.
enum : uint32_t {
    // The element is not assigned to the unit.
    ItemExcluded = 0x001,
    // The control's reference code is in the phase's on-list.
    ItemOnList = 0x040,
    // The control's reference code is in the phase's off-list.
    ItemOffList = 0x080,
    // The alarm state keeps the monitor that raised the alarm armed: the
    // item is demanded with every choice bit. Never stored.
    ItemAlarmMark = 0x200,
};

// Items with any of these bits are not shown on the phase page.
constexpr uint32_t ItemHiddenFlags = 0x1C1;
// Items with any of these bits are not kept in "rellist": the bits come from
// the phase's constant lists, so loading and saving skip the same items.
constexpr uint32_t ItemFixedFlags = 0x1C0;

// Ends the on-list and the off-list of a phase.
constexpr uint32_t PhaseListEnd = 0xFFFF;

// One control a phase can drive: an actuator to switch or a monitor to arm.
// The state byte is the value the operator chose for the element in this
// phase; the flag word says whether the unit controls the element and
// whether the phase's fixed lists name it.
class TKroSubProcessItem : public TKroRelatedObject {
public:
    using TKroRelatedObject::TKroRelatedObject;

    // 0 for a hidden item, else the control's.
    int IsEnabled() override;

    virtual void SetExcluded();
    virtual void ClearExcluded();
    // Marks the item from the lists of reference codes (each ended by
    // PhaseListEnd; none is an empty list).
    virtual void MarkFromLists(const uint32_t* onList, const uint32_t* offList);
    // The value the phase demands the control with; 0 leaves it released.
    virtual uint32_t OnValue();
    // Forgets the alarm mark and resets the control's delay and alarm; the
    // operator's choice stays.
    virtual void ResetItem();

    uint32_t ItemFlags = 0;
};

// The items of one phase. "rellist" keeps the state bytes of the items that
// the phase's fixed lists do not name, in list order.
class TKroSubProcessItemList : public TKroRelatedObjectList {
public:
    void FillSettings(TKroStreamableItem* record) override;
    TKroRelatedObject* CreateItem(TKroControl* control) override;

    TKroSubProcessItem* FirstItem() const { return static_cast<TKroSubProcessItem*>(First); }
};

inline TKroSubProcessItem* NextItem(const TKroSubProcessItem* item)
{
    return static_cast<TKroSubProcessItem*>(item->Link);
}
