#pragma once

#include "core/TKroOGroup.h"

#include <cstddef>
#include <cstdint>

class DClock;
class TKroAlarmItem;

// One alarm message of the display: the monitor's text and the time and date
// the alarm came and, once it went, went ("***" until then).
class TKroLCDMessageItem : public TKroObject {
public:
    static constexpr size_t TextSize = 200;  // 199 characters and the NUL
    static constexpr size_t StampSize = 15; // 14 characters and the NUL

    // Made when the item's alarm came, with the clock's current texts; the
    // clock may be none (empty stamps).
    TKroLCDMessageItem(TKroAlarmItem* item, DClock* clock);

    // The alarm item.
    TKroObject* Target() override;

    // Time and date went from the clock's current texts.
    virtual void StampWent(DClock* clock);

    TKroAlarmItem* GetItem() const { return Item; }
    bool HasGone() const;

    char Text[TextSize] = {};
    char TimeCame[StampSize] = {};
    char TimeWent[StampSize] = {};
    char DateCame[StampSize] = {};
    char DateWent[StampSize] = {};

private:
    TKroAlarmItem* Item;
};

// The display's alarm messages, oldest first, at most one per alarm item.
class TKroLCDMessageList : public TKroOGroup {
public:
    void Clear() override;
    void Append(TKroObject* message) override;
    // Removes and deletes the message itself (not a message of an item).
    int Remove(TKroObject* message) override;

    // A new message for the item at the end, in place of the item's older
    // one; nothing for no item.
    virtual void AddCame(TKroAlarmItem* item, DClock* clock);
    // The item's message gets its went stamps; nothing when it has none.
    virtual void StampWent(TKroAlarmItem* item, DClock* clock);

    TKroLCDMessageItem* FirstMessage() const { return static_cast<TKroLCDMessageItem*>(First); }
    static TKroLCDMessageItem* Next(const TKroLCDMessageItem* message)
    {
        return static_cast<TKroLCDMessageItem*>(message->Link);
    }
    TKroLCDMessageItem* FindMessage(const TKroAlarmItem* item) const;

    uint32_t Count = 0;
};
