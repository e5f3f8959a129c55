/*
 * Starts a device on settings with four elements and follows their monitors from pass to pass:
 * when each becomes active, reports a change and goes off again. Files and host registers are
 * arranged before the start, because the start reads them. After that the tests reach the elements
 * through the global registry and advance the device one pass at a time, so the number and order
 * of the passes is part of what they check.
 */
#include "core/ObjectRegistry.h"
#include "core/TKroEvent.h"
#include "hardware/DClock.h"
#include "process/TKroBattery.h"
#include "process/TKroDetector.h"
#include "process/TKroElementList.h"
#include "process/TKroMonitorDevice.h"
#include "shell/RunDeviceTick.h"
#include "shell/StartDevice.h"
#include "simulator/HostRegisters.h"
#include "support/Device7800Test.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Default settings of a model 7800 with the device's own detectors and the
// battery.
const char* const DetectorSettings = "<?xml version=\"1.0\"?>\n<data>\n<element_list>\n"
                                     "<element>\n<ttl>PF</ttl>\n<eid>1</eid>\n<rf>1</rf>\n</element>\n"
                                     "<element>\n<ttl>BAT</ttl>\n<eid>2</eid>\n<rf>2</rf>\n</element>\n"
                                     "<element>\n<ttl>FIL</ttl>\n<eid>3</eid>\n<rf>3</rf>\n</element>\n"
                                     "<element>\n<ttl>CLK</ttl>\n<eid>4</eid>\n<rf>4</rf>\n</element>\n"
                                     "</element_list>\n</data>\n";

class DetectorStartTest : public Device7800Test {
protected:
    void Start()
    {
        Root.WriteFile("FlashDrive/c_qtx7x2x.dft", DetectorSettings);
        StartDevice();
        ASSERT_FALSE(DeviceHalted);
    }
    // The result refers to the registry's own event, not to a copy, so its flags must be read
    // before another pass can change them.
    static TKroEvent& TickPass()
    {
        Registry.TickPending = 1;
        RunDeviceTick();
        return *Registry.RegEvent;
    }
    // The cast is unchecked and the count is ignored, so the element's owned control must be a
    // TKroMonitor. A null element gives a null monitor.
    static TKroMonitor* MonitorOf(TKroElement* element)
    {
        int count = 0;
        return element ? static_cast<TKroMonitor*>(element->GetOwnedControls(count)) : nullptr;
    }
    // In DetectorSettings eid and rf are equal within each element, so Numbered(4) is the CLK
    // element by either of them. Without a match the result is null.
    static TKroElement* Numbered(uint8_t number)
    {
        for (TKroView* child = Registry.RegElementList->TKroGroup::First; child; child = child->Next)
            if (static_cast<TKroElement*>(child)->GetNumber() == number)
                return static_cast<TKroElement*>(child);
        return nullptr;
    }
};

TEST_F(DetectorStartTest, TheFileMonitorNamesTheSettingsSourceOfTheStart)
{
    Start();
    ASSERT_EQ(StartFlags, uint32_t(StartSettingsFromDefault));
    auto* fileMonitor = dynamic_cast<TKroFileMonitor*>(Registry.RegFileMonitor);
    ASSERT_NE(fileMonitor, nullptr);
    EXPECT_STREQ(fileMonitor->GetText(), "File control");
    TKroMonitor* monitor = fileMonitor->GetMonitor();
    EXPECT_FALSE(monitor->IsActive()) << "raised in the first pass";

    TickPass();
    EXPECT_TRUE(monitor->IsActive());
    EXPECT_STREQ(monitor->GetMessageText(), "Default settings");
    // The second pass only switches the monitor off; its message text stays readable.
    TickPass();
    EXPECT_FALSE(monitor->IsActive()) << "once per reported error";
    EXPECT_STREQ(monitor->GetMessageText(), "Default settings");
}

TEST_F(DetectorStartTest, AMissingLanguageFileIsOneOfSeveralFailedFiles)
{
    std::filesystem::remove(Root.HostPath("FlashDrive/c_english.lan"));
    Start();
    // Two flags are set here, default settings and failed language file, so the monitor shows the
    // collective text instead of naming one cause.
    ASSERT_EQ(StartFlags, uint32_t(StartSettingsFromDefault | StartLanguageFailed));
    TKroMonitor* monitor = MonitorOf(dynamic_cast<TKroElement*>(Registry.RegFileMonitor));
    TickPass();
    EXPECT_TRUE(monitor->IsActive());
    EXPECT_STREQ(monitor->GetMessageText(), "Multiple files") << "the built-in texts name it";
}

TEST_F(DetectorStartTest, ThePowerFailureIsReportedAfterTheStartAndGoesWithTheNextTick)
{
    Start();
    TKroMonitor* power = MonitorOf(Numbered(1));
    ASSERT_NE(power, nullptr);
    EXPECT_STREQ(power->Name(), "Power failure");
    EXPECT_TRUE(power->IsActive()) << "active from the start";

    // Pass 1 reports the change while the monitor is still active, pass 2 switches it off and
    // marks a second change, and pass 3 clears that mark.
    TKroEvent& first = TickPass();
    EXPECT_TRUE(first.What & EvMonitorChanged);
    EXPECT_TRUE(power->IsActive());

    TickPass();
    EXPECT_FALSE(power->IsActive());
    EXPECT_TRUE(power->IsChanged()) << "a second change when it goes";

    TickPass();
    EXPECT_FALSE(power->IsChanged());
}

TEST_F(DetectorStartTest, TheBatteryOfAModelWithoutTheFeatureKeepsItsMonitorOff)
{
    Start();
    auto* battery = dynamic_cast<TKroBattery*>(Registry.RegBattery);
    ASSERT_NE(battery, nullptr);
    EXPECT_EQ(battery, Numbered(2));
    EXPECT_FALSE(battery->Measures);
    EXPECT_STREQ(battery->GetMonitor()->Name(), "Battery");
    for (int tick = 0; tick < 20; ++tick)
        TickPass();
    EXPECT_FALSE(battery->GetMonitor()->IsArmed());
    EXPECT_FALSE(battery->GetMonitor()->IsActive());
}

TEST_F(DetectorStartTest, TheClockDetectorWatchesTheDeviceClock)
{
    HostClockRegisters()[0] = 2009;
    Start();
    TKroMonitor* clock = MonitorOf(Numbered(4));
    ASSERT_NE(clock, nullptr);
    EXPECT_STREQ(clock->Name(), "Set clock");
    TickPass();
    EXPECT_TRUE(clock->IsActive()) << "a clock in 2009 was never set";
    // Only the host register changes here. ReadClock then fetches the new year, so the next pass
    // already judges 2026.
    HostClockRegisters()[0] = 2026;
    Registry.RegClock->ReadClock();
    TickPass();
    EXPECT_FALSE(clock->IsActive());
}

} // namespace
