/*
 * Checks the measurement, recorder and current-output kinds of the RO element factory: the class
 * an element id builds, its fixed limits, unit text and hardware items, and what changes without
 * channels or with a settings file. Make repeats the factory's steps by hand, Create and then the
 * row's optional Fix, so the tests see an element before a file has touched it. The last test goes
 * through Load and LoadElementSettings instead. The lists are given the addresses of the fixture's
 * two channel groups, which have to outlive them.
 */
#include "core/ObjectRegistry.h"
#include "core/TKroEvent.h"
#include "core/TKroInterface.h"
#include "hardware/HKroADC.h"
#include "hardware/HKroDAC.h"
#include "hardware/HKroGroup.h"
#include "process/TKroConductivity.h"
#include "process/TKroFlow.h"
#include "process/TKroHardwareInterface.h"
#include "process/TKroHwInterfaceItem.h"
#include "process/TKroRecorder.h"
#include "process/TKroReference.h"
#include "process/TKroTemperature.h"
#include "ro/TKroRoElementList.h"
#include "support/RecordText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

// The interface items of a component as "type name" texts, in list order.
std::vector<std::string> Items(TKroComponent& component)
{
    std::vector<std::string> items;
    for (TKroObject* item = component.HardwareInterface->GetOptionList()->First; item; item = item->Link) {
        auto* binding = static_cast<TKroHwInterfaceItem*>(item);
        // An item without a name leaves the space at the end, as in the "4 " expected for element
        // 111.
        items.push_back(std::to_string(binding->GetChannelType()) + " " + binding->GetName());
    }
    return items;
}

// The factory's list over channel groups 8 and 9, with one channel each or
// none.
class MeasurementKindsTest : public ::testing::Test {
protected:
    std::unique_ptr<TKroRoElementList> NewList(bool withChannels)
    {
        // The channels go into the fixture's groups and stay there. A later NewList(false) would
        // not take them out again, so a test that needs both lists has to ask for the empty one
        // first.
        if (withChannels) {
            CurrentOut.Add(new HKroOutput0_20mA(1));
            CurrentIn.Add(new HKroInput0_20mA(1, 14, 1));
        }
        // Only the current groups are passed; the kinds built in these tests can do without the
        // others.
        return std::make_unique<TKroRoElementList>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
            &CurrentOut, &CurrentIn, nullptr);
    }

    // The element of the kind with its fixed settings, as the factory makes
    // it before its settings are loaded.
    static std::unique_ptr<TKroElement> Make(uint8_t eid, TKroRoElementList& list)
    {
        const TKroElementKind* kind = TKroRoElementList::FindKind(eid);
        if (!kind)
            return nullptr;
        EXPECT_EQ(kind->Slot, nullptr) << +eid;
        EXPECT_FALSE(kind->Installation) << +eid;
        std::unique_ptr<TKroElement> element(kind->Create(list));
        // Fix works on the constructed element and also gets the list, so a fixed setting can
        // depend on the channels the list has. A kind without one is complete after Create.
        if (kind->Fix)
            kind->Fix(*element, list);
        return element;
    }

    HKroGroup CurrentOut { HwGroupCurrentOut };
    HKroGroup CurrentIn { HwGroupCurrentIn };
};

TEST_F(MeasurementKindsTest, EveryMeasurementRowBuildsItsKindWithItsFixedSettings)
{
    // Names the expected class in the table; the switch below turns it into a typeid comparison.
    enum class Class { Conductivity, Relative, Temperature, Flow, Pressure, Plain };
    // The settings of one limit monitor. { 1000, 180, 4 } stands for a limit of 1000, an on-delay
    // of 180 and program flags of 4.
    struct Limits {
        uint32_t Limit;
        uint32_t Delay;
        uint32_t Program;
    };
    struct Case {
        uint8_t Eid;
        Class Kind;
        uint32_t Reference;
        uint32_t ReferenceFlags;
        Limits Min;
        Limits Max;
        const char* Unit;
        int32_t LimitMaximum;
        int32_t ValueWidth;
        std::vector<std::string> Items;
    };
    // Conductivity expects two items and in this order, flow and pressure a single one.
    const std::vector<std::string> cm = { "5 Cap.", "4 0-20mA" };
    const std::vector<std::string> transmitter = { "4 0-20mA" };
    // "\xB0" "C" is written in two pieces because C is a hex digit and would be read as part of
    // the escape. S is not one, so "\xB5S" needs no split.
    const Case cases[] = {
        { 20, Class::Conductivity, 10, 0xCC008F, { 10, 60, 0 }, { 1000, 180, 4 }, "\xB5S", 100000, 6, cm },
        { 21, Class::Conductivity, 10, 0xCC008F, { 10, 60, 0 }, { 1000, 180, 4 }, "\xB5S", 100000, 6, cm },
        { 22, Class::Conductivity, 10, 0xCC008F, { 10, 60, 0 }, { 1000, 180, 4 }, "\xB5S", 100000, 6, cm },
        { 23, Class::Relative, 15, 0xCC008E, { 50, 60, 0 }, { 500, 180, 0 }, "\xFA", 1000, 6, { "0 ---" } },
        { 25, Class::Temperature, 20, 0xC8008F, { 10, 60, 0 }, { 30, 60, 0 }, "\xB0" "C", 100000, 6,
            { "6 PT1000" } },
        { 90, Class::Flow, 30, 0x88008F, { 20, 10, 0 }, { 100, 10, 0 }, "l/h", 10000, 6, transmitter },
        { 93, Class::Flow, 30, 0x88008F, { 20, 10, 0 }, { 100, 10, 0 }, "l/h", 10000, 6, transmitter },
        { 94, Class::Pressure, 40, 0x88008F, { 20, 10, 0 }, { 100, 10, 0 }, "kPa", 10000, 6, transmitter },
        { 99, Class::Pressure, 40, 0x88008F, { 20, 10, 0 }, { 100, 10, 0 }, "kPa", 10000, 6, transmitter },
        { 111, Class::Plain, 35, 0x88008F, { 60, 10, 0 }, { 80, 10, 0 }, "", 140, 4, { "4 " } },
    };
    std::unique_ptr<TKroRoElementList> list = NewList(true);
    for (const Case& c : cases) {
        std::unique_ptr<TKroElement> element = Make(c.Eid, *list);
        auto* measurement = dynamic_cast<TKroMeasurement*>(element.get());
        ASSERT_NE(measurement, nullptr) << +c.Eid;
        // The exact class is compared, since the cast above accepts each of these classes as a
        // TKroMeasurement. For element 111 only this shows that the plain class was made and not a
        // derived one.
        const std::type_info& made = typeid(*measurement);
        switch (c.Kind) {
        case Class::Conductivity:
            EXPECT_EQ(made, typeid(TKroConductivity)) << +c.Eid;
            break;
        case Class::Relative:
            EXPECT_EQ(made, typeid(TKroCmRelative)) << +c.Eid;
            break;
        case Class::Temperature:
            EXPECT_EQ(made, typeid(TKroTemperature)) << +c.Eid;
            break;
        case Class::Flow:
            EXPECT_EQ(made, typeid(TKroFlow)) << +c.Eid;
            break;
        case Class::Pressure:
            EXPECT_EQ(made, typeid(TKroPressure)) << +c.Eid;
            break;
        case Class::Plain:
            EXPECT_EQ(made, typeid(TKroMeasurement)) << +c.Eid;
            break;
        }
        EXPECT_EQ(measurement->ReferenceControl->Number(), c.Reference) << +c.Eid;
        EXPECT_EQ(measurement->KindBits(), c.ReferenceFlags) << +c.Eid;
        // The monitors are numbered from the element's reference: element 20 has reference 10, so
        // its minimum monitor is 11 and its maximum monitor 12.
        const struct {
            TKroMonitorValue& Monitor;
            const Limits& Expected;
            uint32_t Code;
        } monitors[] = { { measurement->GetMinMonitor(), c.Min, c.Reference + 1 },
            { measurement->GetMaxMonitor(), c.Max, c.Reference + 2 } };
        for (const auto& m : monitors) {
            EXPECT_EQ(m.Monitor.Number(), m.Code) << +c.Eid;
            EXPECT_EQ(m.Monitor.AlarmMask, uint32_t(SignalProcessAlarm)) << +c.Eid;
            EXPECT_EQ(m.Monitor.Limit, m.Expected.Limit) << +c.Eid;
            EXPECT_EQ(m.Monitor.OnDelay, m.Expected.Delay) << +c.Eid;
            EXPECT_EQ(m.Monitor.ProgramFlags, m.Expected.Program) << +c.Eid;
        }
        EXPECT_STREQ(measurement->GetUnitText(), c.Unit) << +c.Eid;
        EXPECT_EQ(measurement->LimitMaximum, c.LimitMaximum) << +c.Eid;
        EXPECT_EQ(measurement->ValueWidth, c.ValueWidth) << +c.Eid;
        EXPECT_EQ(Items(*measurement), c.Items) << +c.Eid;
    }
}

TEST_F(MeasurementKindsTest, CurrentOutputAndRecorderRows)
{
    std::unique_ptr<TKroRoElementList> list = NewList(true);
    std::unique_ptr<TKroElement> recorder = Make(80, *list);
    std::unique_ptr<TKroElement> output = Make(83, *list);
    ASSERT_TRUE(recorder && output);
    EXPECT_EQ(typeid(*recorder), typeid(TKroRecorder));
    EXPECT_EQ(typeid(*output), typeid(TKroCurrentOutput));
    EXPECT_EQ(recorder->ReferenceControl->Number(), 8u);
    EXPECT_EQ(output->ReferenceControl->Number(), 70u);
    EXPECT_EQ(recorder->KindBits(), 0x3u);
    EXPECT_EQ(output->KindBits(), 0u);
    // Both elements have the same single item; what separates them is the class, the reference
    // number and the kind bits.
    EXPECT_EQ(Items(static_cast<TKroComponent&>(*recorder)), std::vector<std::string> { "2 0-20mA" });
    EXPECT_EQ(Items(static_cast<TKroComponent&>(*output)), std::vector<std::string> { "2 0-20mA" });
}

TEST_F(MeasurementKindsTest, WithoutChannelsRecorderFlowAndPressureLeaveTheInventory)
{
    // The two columns differ at most in bit 0: 0x3 becomes 0x2 and 0x88008F becomes 0x88008E. The
    // conductivity 21 and the plain measurement 111 keep all their bits without a channel.
    const struct {
        uint8_t Eid;
        uint32_t With;
        uint32_t Without;
    } cases[] = {
        { 80, 0x3, 0x2 },
        { 90, 0x88008F, 0x88008E },
        { 92, 0x88008F, 0x88008E },
        { 95, 0x88008F, 0x88008E },
        { 98, 0x88008F, 0x88008E },
        { 21, 0xCC008F, 0xCC008F },
        { 111, 0x88008F, 0x88008F },
    };
    // Checked completely before the other list is made, because both refer to the same groups and
    // the channels added for the second would be there for the first too.
    std::unique_ptr<TKroRoElementList> without = NewList(false);
    for (const auto& c : cases)
        EXPECT_EQ(Make(c.Eid, *without)->KindBits(), c.Without) << +c.Eid;
    std::unique_ptr<TKroRoElementList> with = NewList(true);
    for (const auto& c : cases)
        EXPECT_EQ(Make(c.Eid, *with)->KindBits(), c.With) << +c.Eid;
}

TEST_F(MeasurementKindsTest, TheSettingsFileOverridesTheFixedSettings)
{
    std::unique_ptr<TKroRoElementList> list = NewList(true);
    // Element 111 brings a minimum monitor and a range but no maximum, so its maximum has to keep
    // the 80 and 10 of the fixed settings. Element 90 follows with no settings of its own.
    ParsedText settings("<data>\n<element_list>\n"
                        "<element>\n<eid>111</eid>\n<rf>1</rf>\n"
                        "<hwif>\n<hwn>1</hwn>\n<hwt>4</hwt>\n<iflist>\n<fm>\n<rmx>140</rmx>\n</fm>\n</iflist>\n</hwif>\n"
                        "<min>\n<prg>0002</prg>\n<dly>3</dly>\n<lim>55</lim>\n</min>\n"
                        "</element>\n"
                        "<element>\n<eid>90</eid>\n<rf>2</rf>\n</element>\n"
                        "</element_list>\n</data>\n");
    // Load makes the elements, and the second call reads their settings from the same tree, so the
    // order cannot be swapped.
    list->Load(settings.Root());
    list->LoadElementSettings(settings.Root());
    // The first element of the list is the first one in the text, 111.
    auto* plain = dynamic_cast<TKroMeasurement*>(static_cast<TKroElement*>(list->TKroGroup::First));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->GetMinMonitor().Limit, 55u);
    EXPECT_EQ(plain->GetMinMonitor().OnDelay, 3u);
    EXPECT_EQ(plain->GetMinMonitor().ProgramFlags, 2u);
    EXPECT_EQ(plain->GetMaxMonitor().Limit, 80u) << "the fixed setting where the file has none";
    EXPECT_EQ(plain->GetMaxMonitor().OnDelay, 10u);
    auto* input = dynamic_cast<TKroHwCurrentIItem*>(plain->HardwareInterface->FindItem(HwTypeCurrentIn));
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->RangeMax, 140) << "the item the factory added takes its settings";
    // Reading the file leaves the fixed kind bits as they were.
    EXPECT_EQ(plain->KindBits(), 0x88008Fu);
}

} // namespace
