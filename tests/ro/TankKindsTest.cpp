/*
 * Checks the table rows that build tanks, first by creating each element directly and then by
 * loading three tanks from settings text. The direct test pins class and reference number. The
 * loaded one also runs Initialise and then compares the monitors, since ids 68 and 84 give the
 * same class and reference and differ only in whether the tank monitor ends up armed.
 */
#include "process/TKroMonitorSwitch.h"
#include "process/TKroReference.h"
#include "process/TKroTank.h"
#include "ro/TKroRoElementList.h"
#include "support/RecordText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

namespace {

TKroRoElementList* NewList()
{
    return new TKroRoElementList(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        nullptr);
}

TEST(TankKinds, EveryRowBuildsItsTank)
{
    struct Case {
        uint8_t Eid;
        bool Dosing;
        uint32_t Reference;
    } cases[] = {
        { 68, false, 1100 },
        { 81, true, 1101 },
        { 84, false, 1100 },
    };
    std::unique_ptr<TKroRoElementList> list(NewList());
    for (const Case& c : cases) {
        const TKroElementKind* kind = TKroRoElementList::FindKind(c.Eid);
        ASSERT_NE(kind, nullptr) << +c.Eid;
        EXPECT_EQ(kind->Slot, nullptr) << +c.Eid;
        // Tank rows carry no Fix, so unlike the switch rows there is no second step after Create.
        EXPECT_EQ(kind->Fix, nullptr) << +c.Eid;
        EXPECT_FALSE(kind->Installation) << +c.Eid;
        std::unique_ptr<TKroElement> element(kind->Create(*list));
        ASSERT_NE(element, nullptr) << +c.Eid;
        // The two comparisons together demand exactly one class: for id 81 the first must be true
        // and the second false, for 68 and 84 the reverse.
        EXPECT_EQ(typeid(*element) == typeid(TKroDosingTank), c.Dosing) << +c.Eid;
        EXPECT_EQ(typeid(*element) == typeid(TKroStorageTank), !c.Dosing) << +c.Eid;
        EXPECT_EQ(element->ReferenceControl->Number(), c.Reference) << +c.Eid;
    }
}

TEST(TankKinds, OnlyTheProductTankSwitchesItsTankMonitorOff)
{
    // The dosing tank has two mon groups, and their order matters: the first sets the tank
    // monitor, the second the dosing monitor.
    const std::string groups = "<element_list>\n"
                               "<element>\n<eid>68</eid>\n<ttl>TA</ttl>\n</element>\n"
                               "<element>\n<eid>84</eid>\n<ttl>RWT</ttl>\n</element>\n"
                               "<element>\n<eid>81</eid>\n<ttl>DT</ttl>\n<mon>\n<prg>000E</prg>\n</mon>\n"
                               "<mon>\n<prg>0006</prg>\n</mon>\n</element>\n"
                               "</element_list>\n";
    ParsedText settings("<data>\n" + groups + "</data>\n");
    std::unique_ptr<TKroRoElementList> list(NewList());
    list->LoadElements(settings.Root());
    list->LoadElementSettings(settings.Root());
    list->Initialise();

    auto* product = dynamic_cast<TKroStorageTank*>(list->TKroGroup::First);
    ASSERT_NE(product, nullptr);
    auto* rawWater = dynamic_cast<TKroStorageTank*>(product->Next);
    ASSERT_NE(rawWater, nullptr);
    auto* dosing = dynamic_cast<TKroDosingTank*>(rawWater->Next);
    ASSERT_NE(dosing, nullptr);
    EXPECT_EQ(product->GetTankMonitor()->IsArmed(), 0);
    EXPECT_NE(rawWater->GetTankMonitor()->IsArmed(), 0);
    // The prg text is read as hexadecimal, so 000E becomes 0xE.
    EXPECT_EQ(dosing->GetTankMonitor()->ProgramFlags, 0xEu);
    EXPECT_EQ(dosing->GetDosingMonitor()->ProgramFlags, 0x6u);
}

} // namespace
