/*
 * Loads small element lists from settings text and checks which detector or battery object each
 * kind number becomes, and how the model code shapes the battery. Loading also fills the global
 * registry slots for the battery and the file monitor, so the tests compare those slots with the
 * objects in the list. The model code is global as well and has to be set before a list is loaded.
 */
#include "core/ObjectRegistry.h"
#include "hardware/HardwareAccess.h"
#include "process/TKroBattery.h"
#include "process/TKroDetector.h"
#include "process/TKroMonitorDevice.h"
#include "process/TKroMonitorValue.h"
#include "ro/TKroRoElementList.h"
#include "support/RecordText.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

namespace {

TKroRoElementList* NewList()
{
    return new TKroRoElementList(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        nullptr);
}

void LoadKinds(TKroRoElementList& list, std::initializer_list<int> eids)
{
    std::string groups = "<element_list>\n";
    for (int eid : eids)
        groups += "<element>\n<eid>" + std::to_string(eid) + "</eid>\n</element>\n";
    LoadFrom(list, groups + "</element_list>\n");
}

TKroElement* At(TKroRoElementList& list, int position)
{
    // Counts down from the first child. A position past the end gives null, which a later
    // dynamic_cast passes on as null, so the caller's check fails cleanly.
    TKroView* child = list.TKroGroup::First;
    while (child && position-- > 0)
        child = child->Next;
    return static_cast<TKroElement*>(child);
}

class DetectorKindsTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The list dies with the test body, before this runs, so the slots would otherwise keep
        // pointers to deleted elements for the next test.
        Registry.RegBattery = nullptr;
        Registry.RegFileMonitor = nullptr;
        SetModelCode(Model7800);
    }
};

TEST_F(DetectorKindsTest, KindsOneToFourAreTheDetectorsAndTheBattery)
{
    SetModelCode(Model7800);
    std::unique_ptr<TKroRoElementList> list(NewList());
    // Descending kinds make position and kind differ: position 0 is kind 4, position 2 is kind 2,
    // the battery.
    LoadKinds(*list, { 4, 3, 2, 1 });
    EXPECT_NE(dynamic_cast<TKroClockDetector*>(At(*list, 0)), nullptr);
    auto* fileMonitor = dynamic_cast<TKroFileMonitor*>(At(*list, 1));
    ASSERT_NE(fileMonitor, nullptr);
    auto* battery = dynamic_cast<TKroBattery*>(At(*list, 2));
    ASSERT_NE(battery, nullptr);
    EXPECT_NE(dynamic_cast<TKroPowerDetector*>(At(*list, 3)), nullptr);
    EXPECT_EQ(dynamic_cast<TKroFileMonitor*>(Registry.RegFileMonitor), fileMonitor);
    EXPECT_EQ(dynamic_cast<TKroBattery*>(Registry.RegBattery), battery);
}

// Feature 6 decides what the battery watches, feature 1 whether its monitor
// runs.
TEST_F(DetectorKindsTest, TheModelDecidesWhatTheBatteryWatchesAndWhetherItsMonitorRuns)
{
    const struct {
        int32_t Model;
        bool Measures;
        bool SwitchedOn;
    } cases[] = {
        { Model7200, false, true },
        { Model7201, true, true },
        { Model7230, true, true },
        { Model7250, false, false },
        { Model7500, false, false },
        { Model7800, false, false },
        { Model7850, false, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Model);
        // Comes before the load, because the battery is created during it.
        SetModelCode(c.Model);
        std::unique_ptr<TKroRoElementList> list(NewList());
        LoadKinds(*list, { 2 });
        auto* battery = dynamic_cast<TKroBattery*>(At(*list, 0));
        ASSERT_NE(battery, nullptr);
        EXPECT_EQ(battery->Measures, c.Measures);
        TKroMonitor* monitor = battery->GetMonitor();
        // A measuring battery has a value monitor, the others a clock monitor. Whether the monitor
        // is switched on is a separate question: Model7200 does not measure, yet its monitor runs.
        if (c.Measures) {
            EXPECT_NE(dynamic_cast<TKroMonitorValue*>(monitor), nullptr);
        } else {
            EXPECT_NE(dynamic_cast<TKroMonitorClock*>(monitor), nullptr);
        }
        EXPECT_EQ((monitor->ControlState & ControlSwitchedOn) != 0, c.SwitchedOn);
    }
}

} // namespace
