/*
 * Checks the table rows that turn an element id into a switch. The first test takes a row with
 * FindKind, creates the element, applies the row's Fix if it has one, and compares class,
 * reference number, flags and delays with a literal table. The second goes through the loader
 * instead and shows that a value in the settings text replaces the fixed one for that element
 * alone. Both tests build their own list with null constructor arguments.
 */
#include "core/TKroEvent.h"
#include "process/TKroReference.h"
#include "process/TKroSwitch.h"
#include "ro/TKroRoElementList.h"
#include "support/RecordText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The caller owns the returned list; both tests put it straight into a unique_ptr.
TKroRoElementList* NewList()
{
    return new TKroRoElementList(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        nullptr);
}

enum class Kind { Plain, LowPressure, Concentrate, AlarmReset };

// Compares the exact dynamic type, so a class derived from TKroSwitch does not count as Plain
// although a dynamic_cast to TKroSwitch would accept it. The element must not be null, because
// typeid on a dereferenced null pointer throws.
bool IsKind(TKroElement* element, Kind kind)
{
    switch (kind) {
    case Kind::Plain:
        return typeid(*element) == typeid(TKroSwitch);
    case Kind::LowPressure:
        return typeid(*element) == typeid(TKroLowPressure);
    case Kind::Concentrate:
        return typeid(*element) == typeid(TKroSwitchConcentrate);
    case Kind::AlarmReset:
        return typeid(*element) == typeid(TKroAlarmReset);
    }
    return false;
}

TEST(SwitchKinds, EveryRowBuildsItsSwitchWithItsFixedSettings)
{
    constexpr uint32_t component = 0x80008F;
    // Most rows share these flags; id 59 expects 0x120018, which is this value without bit
    // 0x800000.
    constexpr uint32_t monitor = 0x920018;
    struct Case {
        uint8_t Eid;
        Kind Class;
        uint32_t Reference;
        uint32_t Mask;
        uint32_t Type;
        uint32_t ReferenceFlags;
        uint32_t MonitorFlags;
        uint32_t Program;
        uint32_t Delay;
        uint32_t OffDelay;
    } cases[] = {
        { 59, Kind::Plain, 1013, 1, 0, 0, 0x120018, 0x6, 1, 1 },
        { 60, Kind::Plain, 1000, 1, 2, component, monitor, 0x6, 4, 0 },
        { 61, Kind::LowPressure, 1004, 1, 0, component, monitor, 0x6, 10, 0 },
        { 62, Kind::Plain, 1003, 1, 1, component, monitor, 0x6, 1, 0 },
        { 63, Kind::Plain, 1005, 1, 2, component, monitor, 0x6, 4, 0 },
        { 64, Kind::Concentrate, 1006, 1, 0, component, monitor, 0x6, 60, 0 },
        { 65, Kind::AlarmReset, 1007, 0, 1, 0x3, 0, 0x2, 2, 0 },
        { 69, Kind::Plain, 1008, 64, 1, component, monitor, 0x100A, 1, 0 },
        { 77, Kind::Plain, 1009, 1, 1, component, monitor, 0x6, 1, 0 },
        { 78, Kind::Plain, 1010, 1, 1, component, monitor, 0x6, 1, 0 },
        { 79, Kind::Plain, 1011, 1, 1, component, monitor, 0x6, 1, 0 },
    };
    // Declared outside the loop so that it outlives the elements created from it, each of which is
    // destroyed at the end of its pass.
    std::unique_ptr<TKroRoElementList> list(NewList());
    for (const Case& c : cases) {
        const TKroElementKind* kind = TKroRoElementList::FindKind(c.Eid);
        // The unary plus promotes the uint8_t to int, so a failure prints 59 and not the character
        // ';'.
        ASSERT_NE(kind, nullptr) << +c.Eid;
        EXPECT_EQ(kind->Slot, nullptr);
        EXPECT_FALSE(kind->Installation);
        std::unique_ptr<TKroElement> element(kind->Create(*list));
        // Fix is optional, and it has to run before the comparisons, which expect the settings as
        // they stand after it.
        if (kind->Fix)
            kind->Fix(*element, *list);
        auto* made = dynamic_cast<TKroSwitch*>(element.get());
        ASSERT_NE(made, nullptr) << +c.Eid;
        EXPECT_TRUE(IsKind(made, c.Class)) << +c.Eid;
        TKroMonitorSwitch2& watch = *made->GetMonitor();
        EXPECT_EQ(made->ReferenceControl->Number(), c.Reference) << +c.Eid;
        EXPECT_EQ(watch.AlarmMask, c.Mask) << +c.Eid;
        EXPECT_EQ(made->SwitchType, c.Type) << +c.Eid;
        EXPECT_EQ(made->KindBits(), c.ReferenceFlags) << +c.Eid;
        EXPECT_EQ(watch.KindBits(), c.MonitorFlags) << +c.Eid;
        EXPECT_EQ(watch.ProgramFlags, c.Program) << +c.Eid;
        EXPECT_EQ(watch.OnDelay, c.Delay) << +c.Eid;
        EXPECT_EQ(watch.OffDelay, c.OffDelay) << +c.Eid;
    }
}

TEST(SwitchKinds, AFileValueOverridesAFixedSetting)
{
    const std::string groups = "<element_list>\n"
                               "<element>\n<eid>62</eid>\n<ttl>PS</ttl>\n<mon>\n<prg>0002</prg>\n<dly>9</dly>\n"
                               "</mon>\n</element>\n"
                               "<element>\n<eid>62</eid>\n<ttl>PS</ttl>\n</element>\n"
                               "<element>\n<eid>59</eid>\n<ttl>RSS</ttl>\n<mon>\n<dlyo>5</dlyo>\n</mon>\n"
                               "</element>\n</element_list>\n";
    // The text is declared before the list and so is destroyed after it. Elements are loaded
    // first, then their settings, both from the same root.
    ParsedText settings("<data>\n" + groups + "</data>\n");
    std::unique_ptr<TKroRoElementList> list(NewList());
    list->LoadElements(settings.Root());
    list->LoadElementSettings(settings.Root());

    // The chain follows the order in the text: id 62 with values, id 62 without, then id 59.
    auto* first = dynamic_cast<TKroSwitch*>(list->TKroGroup::First);
    ASSERT_NE(first, nullptr);
    auto* second = dynamic_cast<TKroSwitch*>(first->Next);
    ASSERT_NE(second, nullptr);
    auto* status = dynamic_cast<TKroSwitch*>(second->Next);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(first->GetMonitor()->ProgramFlags, 0x2u);
    EXPECT_EQ(first->GetMonitor()->OnDelay, 9u);
    EXPECT_EQ(second->GetMonitor()->ProgramFlags, 0x6u) << "without a value in the file the fixed one stays";
    EXPECT_EQ(second->GetMonitor()->OnDelay, 1u);
    // Only the off delay is in the text, so it goes from the fixed 1 to 5 while the on delay keeps
    // its fixed 1.
    EXPECT_EQ(status->GetMonitor()->OffDelay, 5u);
    EXPECT_EQ(status->GetMonitor()->OnDelay, 1u);
}

} // namespace
