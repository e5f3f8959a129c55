/*
 * Checks which state bits related-object items hold when an element's record says nothing about
 * them. For each row of a table the element is made through the factory's kind lookup and put in a
 * list between two probes; a notification builds its related-object list, then a record with a
 * title alone is loaded. The items must come out of that order with the bits expected for the list
 * that owns them, in both the state and the requested state.
 */
#include "core/ObjectRegistry.h"
#include "hardware/DClock.h"
#include "hardware/HardwareAccess.h"
#include "hardware/NovRamMap.h"
#include "logging/TKroAlarmLog.h"
#include "logging/TKroComponentLog.h"
#include "logging/TKroMMC.h"
#include "logging/TKroProcessLog.h"
#include "process/TKroElementList.h"
#include "process/TKroRelatedObject.h"
#include "process/TKroRelatedObjectList.h"
#include "ro/TKroRoElementList.h"
#include "support/RecordText.h"
#include "support/TestElements.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A component whose reference control and actuator carry every capability
// flag, so that every related-object list takes an item for it.
class EveryListsProbe : public TestSwitchKind {
public:
    EveryListsProbe()
    {
        ReferenceControl->SetFlags(0xFFFFFFFF);
        Actuator.SetFlags(0xFFFFFFFF);
    }
};

// The device's factory makes each kind that owns related-object lists; the
// lists are built over two probes and the settings give no "rellist", so
// every item keeps the state the list was built with.
class RelationBitsTest : public ::testing::Test {
protected:
    RelationBitsTest()
    {
        ResetHardwareRegisters();
        SetModelCode(Model7800);
        uint8_t* ram = GetBatteryRam();
        Clock = std::make_unique<DClock>(ram + StoredClockHourOffset, ram + StoredClockMinuteOffset,
            ram + StoredClockYearOffset, ram + StoredClockMonthOffset, ram + StoredClockDayOffset);
        Registry.RegClock = Clock.get();
    }
    // Runs while Clock still exists, since members are destroyed after this body, so the registry
    // is not left pointing at a deleted clock.
    ~RelationBitsTest() override { Registry = ObjectRegistry {}; }

    std::unique_ptr<DClock> Clock;
    std::unique_ptr<TKroRoElementList> Factory { new TKroRoElementList(
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr) };
};

TEST_F(RelationBitsTest, ItemsWithoutAStoredByteKeepTheBitsOfTheirKind)
{
    using ListOf = std::function<TKroRelatedObjectList*(TKroElement&)>;
    const ListOf own = [](TKroElement& element) { return element.RelatedList; };
    // The cast is unchecked, so this accessor and the two after it fit only elements that are a
    // TKroMMC; the table pairs them with number 72.
    const ListOf componentLog
        = [](TKroElement& element) { return static_cast<TKroMMC&>(element).GetComponentLog()->RelatedList; };
    const ListOf processLog
        = [](TKroElement& element) { return static_cast<TKroMMC&>(element).GetProcessLog()->RelatedList; };
    const ListOf alarmLog
        = [](TKroElement& element) { return static_cast<TKroMMC&>(element).GetAlarmLog()->RelatedList; };
    struct Case {
        uint8_t Eid;
        const char* List;
        ListOf Of;
        uint8_t Bits;
    };
    // 0xFF has every bit set, 0x7F lacks just the top one and 0 has none. The three logs of
    // element 72 differ, so the value belongs to the list and not to the element number.
    const Case cases[] = {
        { 5, "alarm relay", own, 0 },
        { 7, "alarm message list", own, 0xFF },
        { 13, "display element", own, 0x7F },
        { 15, "installation", own, 0x7F },
        { 16, "RO unit", own, 0x7F },
        { 80, "recorder", own, 0 },
        { 72, "component log", componentLog, 0x7F },
        { 72, "process log", processLog, 0x7F },
        { 72, "alarm log", alarmLog, 0xFF },
    };
    for (const Case& c : cases) {
        // Three rows share the number 72, so the list's name is what tells their failures apart.
        SCOPED_TRACE(c.List);
        const TKroElementKind* kind = TKroRoElementList::FindKind(c.Eid);
        ASSERT_NE(kind, nullptr);
        TKroElementList list;
        list.Insert(new EveryListsProbe);
        TKroElement* element = kind->Create(*Factory);
        if (kind->Fix)
            kind->Fix(*element, *Factory);
        list.Insert(element);
        list.Insert(new EveryListsProbe);
        // The build comes before the load, so a load that changed the states of existing items
        // would show in the checks below.
        list.NotifyRelated(&list);
        LoadFrom(*element, "<element>\n<ttl>T</ttl>\n</element>\n");
        TKroRelatedObjectList* related = c.Of(*element);
        ASSERT_NE(related, nullptr);
        // Without this an empty list would pass the loop unchecked.
        ASSERT_GE(related->ItemCount(), 2);
        for (TKroRelatedObject* item = related->FirstItem(); item; item = static_cast<TKroRelatedObject*>(item->Link)) {
            EXPECT_EQ(item->State, c.Bits) << item->Name();
            EXPECT_EQ(item->RequestedState, c.Bits) << item->Name();
        }
    }
}

} // namespace
