/*
 * Checks three kinds of element, the alarm relay, the alarm list and the display, first as rows of
 * the kind table and then as elements loaded from a settings record. A kind's number leads to its
 * class, its registry slot and its flags. The tests set the model code before they create or load
 * anything, because the display's flags depend on the model's features. The fixture supplies the
 * clock that the alarm list picks up from the registry.
 */
#include "core/ObjectRegistry.h"
#include "hardware/DClock.h"
#include "hardware/HKroHardware.h"
#include "hardware/HardwareAccess.h"
#include "hardware/NovRamMap.h"
#include "logging/TKroAlarm.h"
#include "logging/TKroAlarmLCD.h"
#include "process/TKroBacklight.h"
#include "process/TKroHardwareInterface.h"
#include "process/TKroLcdDisplay.h"
#include "core/TKroInterface.h"
#include "process/TKroReference.h"
#include "ro/TKroRoElementList.h"
#include "support/RecordText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

namespace {

class AlarmDisplayKinds : public ::testing::Test {
protected:
    AlarmDisplayKinds()
    {
        // List has a default initialiser and is therefore constructed before this body runs, when
        // the clock is not yet registered. The elements come later, through Load, and find the
        // clock in place.
        ResetHardwareRegisters();
        uint8_t* ram = GetBatteryRam();
        Clock = std::make_unique<DClock>(ram + StoredClockHourOffset, ram + StoredClockMinuteOffset,
            ram + StoredClockYearOffset, ram + StoredClockMonthOffset, ram + StoredClockDayOffset);
        Registry.RegClock = Clock.get();
    }
    ~AlarmDisplayKinds() override
    {
        // The elements go first, while the registry and the clock still exist. The registry is
        // then emptied before the clock itself is destroyed, so it never points to a deleted
        // clock.
        List.reset();
        Registry = ObjectRegistry {};
    }

    void Load(const std::string& groups) { LoadFrom(*List, "<element_list>\n" + groups + "</element_list>\n"); }

    std::unique_ptr<DClock> Clock;
    std::unique_ptr<TKroRoElementList> List { new TKroRoElementList(
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr) };
};

TEST_F(AlarmDisplayKinds, TheRowsMakeTheAlarmOutputsAndTheDisplayElement)
{
    SetModelCode(Model7800);
    struct Case {
        uint8_t Eid;
        const std::type_info& Class;
        // A pointer to member names the registry field that the kind fills; null, as for the
        // relay, means that it fills none.
        TKroObject* ObjectRegistry::* Slot;
        uint32_t Reference;
        uint32_t Flags;
    } cases[] = {
        { 5, typeid(TKroAlarmRelay), nullptr, 3, 0x83 },
        { 7, typeid(TKroAlarmLCD), &ObjectRegistry::RegAlarmLcd, 3, 0 },
        { 13, typeid(TKroRoLcdDisplay), &ObjectRegistry::RegLcdDisplay, 9, 0x1000 },
    };
    for (const Case& c : cases) {
        const TKroElementKind* kind = TKroRoElementList::FindKind(c.Eid);
        // The plus sign turns the eight-bit number into an int, so that a failure prints 13 and
        // not a control character.
        ASSERT_NE(kind, nullptr) << +c.Eid;
        EXPECT_EQ(kind->Slot, c.Slot) << +c.Eid;
        EXPECT_FALSE(kind->Installation);
        std::unique_ptr<TKroElement> element(kind->Create(*List));
        // Not every kind needs this step, hence the test for null. It comes before the checks,
        // which look at the finished element.
        if (kind->Fix)
            kind->Fix(*element, *List);
        // Compares the exact class; a dynamic_cast would also accept a class derived from it.
        EXPECT_EQ(typeid(*element), c.Class) << +c.Eid;
        EXPECT_EQ(element->ReferenceControl->Number(), c.Reference) << +c.Eid;
        EXPECT_EQ(element->KindBits(), c.Flags) << +c.Eid;
    }
}

TEST_F(AlarmDisplayKinds, TheSingleElementsFillTheirRegistrySlots)
{
    SetModelCode(Model7800);
    Load("<element>\n<eid>7</eid>\n<ttl>LCD</ttl>\n</element>\n"
         "<element>\n<eid>13</eid>\n<ttl>LCM</ttl>\n</element>\n"
         "<element>\n<eid>5</eid>\n<ttl>AL</ttl>\n</element>\n");
    auto* alarms = dynamic_cast<TKroAlarmLCD*>(Registry.RegAlarmLcd);
    ASSERT_NE(alarms, nullptr);
    EXPECT_EQ(alarms->GetClock(), Clock.get()) << "the list stamps its messages with the device's clock";
    // Elements stand in the list in the order of the record, so the alarm list is first, the
    // display second and the relay third.
    EXPECT_EQ(static_cast<TKroView*>(alarms), List->TKroGroup::First);
    auto* display = dynamic_cast<TKroRoLcdDisplay*>(Registry.RegLcdDisplay);
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(static_cast<TKroView*>(display), List->TKroGroup::First->Next);
    auto* relay = dynamic_cast<TKroAlarmRelay*>(display->Next);
    ASSERT_NE(relay, nullptr);
    EXPECT_NE(relay->HardwareInterface->FindItem(HwTypeRelay), nullptr);
    EXPECT_NE(display->GetBacklight()->HardwareInterface->FindItem(HwTypeBacklight), nullptr);
    EXPECT_EQ(alarms->HardwareInterface->GetOptionList()->First, nullptr) << "the list drives no channel";
}

TEST_F(AlarmDisplayKinds, WithoutTheBacklightFeatureTheDisplayIsListedNowhere)
{
    SetModelCode(Model7200);
    // Guards the premise: on a model with this feature the zero expected below would prove
    // nothing.
    ASSERT_FALSE(HasFeature(Feature5));
    Load("<element>\n<eid>13</eid>\n<ttl>LCM</ttl>\n</element>\n");
    auto* display = dynamic_cast<TKroRoLcdDisplay*>(Registry.RegLcdDisplay);
    ASSERT_NE(display, nullptr);
    // The same kind has the flags 0x1000 on the 7800. Here the element is still created and still
    // fills its slot; only the flags are gone.
    EXPECT_EQ(display->KindBits(), 0u);
}

} // namespace
