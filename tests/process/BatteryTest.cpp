/*
 * Checks how a battery measures its voltage and raises a low-voltage alarm. A raw number goes into
 * the simulated converter, the channel picks it up, and the battery then samples the channel
 * directly or during a pass. The battery averages its samples, and its monitor compares the result
 * with a limit and waits out a delay before it turns active. A new battery has no channel, so the
 * tests that need one bind it by hand or load a channel number and call Initialise.
 */
#include "MonitorFixture.h"

#include "core/ObjectRegistry.h"
#include "hardware/HKroADC.h"
#include "hardware/HKroGroup.h"
#include "hardware/HardwareAccess.h"
#include "core/TKroInterface.h"
#include "process/TKroBattery.h"
#include "process/TKroHardwareInterface.h"
#include "process/TKroHwInterfaceItem.h"
#include "process/TKroMonitorDevice.h"
#include "process/TKroMonitorValue.h"
#include "process/TKroReference.h"
#include "support/Device7800Test.h"
#include "support/LineStream.h"
#include "support/RecordText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

// Register of the battery input on the simulated device.
constexpr uint32_t BatteryRegister = 4;

// A battery over a battery channel group; the channel is made by the test,
// since no board builds one.
class BatteryTest : public Device7800Test {
protected:
    HKroGroup Group { 10 };
    // Owned by the group.
    HKroADC* Channel = new HKroADC(TKroBattery::ChannelType, 1, BatteryRegister, "BAT", 5, 0, 100);

    void SetUp() override
    {
        // The base prepares the simulated device first. The group is then filled and registered
        // before a test body constructs a battery, so that the battery's binding item can find it.
        Device7800Test::SetUp();
        Group.Add(Channel);
        Registry.RegHwGroup10 = &Group;
    }
    void TearDown() override
    {
        // The registry must let go of the group here, since the group is a member and dies with
        // the fixture.
        Registry.RegHwGroup10 = nullptr;
        Device7800Test::TearDown();
    }

    // The converter register as the channel reads it in the next update.
    void Feed(int32_t raw)
    {
        // Feeding changes only what the channel holds; the battery's Voltage follows when the
        // battery next takes a sample.
        WriteAnalogInput(BatteryRegister, raw);
        TKroEvent event;
        Channel->Update(event);
    }
    // One pass over the battery: its monitor, then its event.
    static TKroEvent Pass(TKroBattery& battery, bool tick)
    {
        TKroEvent event;
        if (tick) {
            // The general tick bit and the 100 ms bit go together, so one ticking pass stands for
            // a tenth of a second.
            event.What |= EvTick;
            event.TickBits |= Tick100Ms;
        }
        battery.RunMonitors(event);
        battery.HandleEvent(event);
        return event;
    }
};

TEST_F(BatteryTest, AMeasuredBatteryWatchesItsVoltageWithAMinimumMonitor)
{
    TKroBattery battery(true);
    EXPECT_EQ(battery.ReferenceControl->Number(), 50u);
    EXPECT_EQ(battery.KindBits(), 0u);
    EXPECT_EQ(battery.GetConfigured(), 3) << "the component's configuration, bit 2 clear";
    int count = 0;
    auto* monitor = dynamic_cast<TKroMonitorValue*>(battery.GetOwnedControls(count));
    ASSERT_NE(monitor, nullptr);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(monitor->Number(), 51u);
    EXPECT_STREQ(monitor->GetSettings()->Tag(), "min");
    EXPECT_EQ(monitor->OnDelay, 10u);
    EXPECT_EQ(monitor->Limit, 210u);
    EXPECT_EQ(monitor->AlarmMask, 0u);
    EXPECT_EQ(monitor->GetScaledLimit(), 210u) << "limit and value both in hundredths of a volt";
    EXPECT_EQ(battery.GetLimit(), 210u);

    auto* item = dynamic_cast<TKroHwInterfaceItem*>(
        battery.HardwareInterface->GetOptionList()->Find(TKroBattery::ChannelType));
    ASSERT_NE(item, nullptr) << "the battery binds to its own kind of channel";
    EXPECT_EQ(battery.HardwareInterface->GetOptionList()->EntryCount(), 1);
    EXPECT_STREQ(item->GetName(), "Pow");
    EXPECT_EQ(item->GetChannelGroup(), &Group);
}

TEST_F(BatteryTest, WithoutMeasurementAClockMonitorStandsIn)
{
    TKroBattery battery(false);
    auto* monitor = dynamic_cast<TKroMonitorClock*>(battery.GetMonitor());
    ASSERT_NE(monitor, nullptr);
    EXPECT_EQ(monitor->Number(), 53u);
    EXPECT_STREQ(monitor->GetSettings()->Tag(), "mon");
    EXPECT_EQ(monitor->OnDelay, 0u);
    EXPECT_EQ(battery.GetLimit(), 0u);
}

TEST_F(BatteryTest, KeepsItsMonitorSettingsInItsOwnGroupAndReportsNothing)
{
    TKroBattery battery(true);
    auto& record = static_cast<TKroStreamable&>(battery);
    // The inner group carries the tag of the monitor's settings, min, and its dly and lim replace
    // the defaults 10 and 210.
    LoadFrom(record, "<element>\n<ttl>BAT</ttl>\n<min>\n<prg>0006</prg>\n<dly>20</dly>\n<lim>250</lim>\n</min>\n"
                     "</element>\n");
    EXPECT_EQ(battery.GetLimit(), 250u);
    EXPECT_EQ(battery.GetMonitor()->OnDelay, 20u);
    const std::string saved = SavedText(record);
    EXPECT_NE(saved.find("</hwif>\n<min>\n<prg>0006</prg>\n<dly>20</dly>\n<lim>250</lim>\n</min>\n</element>\n"),
        std::string::npos)
        << saved;
    LineStream report;
    battery.WriteReport(&report);
    EXPECT_TRUE(report.Lines.empty());
}

TEST_F(BatteryTest, VoltageIsTheAveragedReadingInHundredthsOfAVolt)
{
    TKroBattery battery(true);
    battery.ReadVoltage();
    EXPECT_EQ(battery.Voltage, 0u) << "no channel";

    battery.HardwareInterface->SetBoundChannel(Channel);
    // The expected values fit raw * 325 / 1024 with the fraction dropped: 660 gives 209.47, so
    // 209, and 662 gives 210.1, so 210, which puts them on either side of the default limit. For
    // 40000000 the product is 13000000000, more than 32 bits can hold, so the calculation needs a
    // wider intermediate.
    const struct {
        int32_t Raw;
        uint32_t Voltage;
    } cases[] = { { 1023, 324 }, { 660, 209 }, { 662, 210 }, { 0, 0 }, { 40000000, 12695312 } };
    for (const auto& c : cases) {
        Feed(c.Raw);
        // Five readings fill the whole average, so nothing of the previous case is left in it.
        for (int sample = 0; sample < 5; ++sample)
            battery.ReadVoltage();
        EXPECT_EQ(battery.Voltage, c.Voltage) << c.Raw;
    }
}

TEST_F(BatteryTest, ReadsTheVoltageOnlyInPassesWithTheTick)
{
    TKroBattery battery(true);
    battery.HardwareInterface->SetBoundChannel(Channel);
    // A raw 1000 converts to 317. With the other four samples still at 0 the average is 317 / 5,
    // cut to 63.
    Feed(1000);
    Pass(battery, false);
    EXPECT_EQ(battery.Voltage, 0u);
    Pass(battery, true);
    EXPECT_EQ(battery.Voltage, 63u) << "the first of five samples in the channel's average";
}

TEST_F(BatteryTest, ALowBatteryBecomesActiveAfterTenSeconds)
{
    TKroBattery battery(true);
    LoadFrom(battery, "<element>\n<hwif>\n<hwn>1</hwn>\n<hwt>11</hwt>\n</hwif>\n</element>\n");
    battery.Initialise();
    ASSERT_EQ(battery.GetBoundChannel(), Channel);
    TKroMonitor* monitor = battery.GetMonitor();
    EXPECT_TRUE(monitor->IsArmed()) << "a bound battery keeps its monitor on";

    Feed(660);
    // The average is filled before the first pass, so the voltage is already below the limit when
    // the monitor starts to count its delay.
    for (int sample = 0; sample < 5; ++sample)
        battery.ReadVoltage();
    ASSERT_EQ(battery.Voltage, 209u);
    // The delay of 10 seconds is 100 passes of 100 ms: 99 leave the condition pending, and the
    // next one activates the monitor and reports the change.
    for (int tick = 1; tick < 100; ++tick)
        Pass(battery, true);
    EXPECT_TRUE(monitor->MonitorState & MonitorCondition) << "2,09 V is below 2,10 V";
    EXPECT_FALSE(monitor->IsActive());
    TKroEvent came = Pass(battery, true);
    EXPECT_TRUE(monitor->IsActive());
    EXPECT_TRUE(came.What & EvMonitorChanged);

    Feed(1000);
    // Five passes replace all the old samples, and a sixth gives the monitor one more look at the
    // new average.
    for (int tick = 0; tick < 6; ++tick)
        Pass(battery, true);
    EXPECT_FALSE(monitor->IsActive()) << "a good battery ends the alarm";
}

// A battery without a channel reads 0 V; its monitor stays off, whether it
// watches the voltage or the clock, and whether it names no channel or one
// that does not exist.
TEST_F(BatteryTest, WithoutAChannelTheMonitorStaysOff)
{
    for (const char* number : { "0", "2" }) {
        for (bool measures : { true, false }) {
            SCOPED_TRACE(std::string(number) + (measures ? " measured" : " not measured"));
            TKroBattery battery(measures);
            LoadFrom(battery, std::string("<element>\n<hwif>\n<hwn>") + number
                    + "</hwn>\n<hwt>11</hwt>\n</hwif>\n</element>\n");
            battery.Initialise();
            EXPECT_EQ(battery.GetBoundChannel(), nullptr);
            TKroMonitor* monitor = battery.GetMonitor();
            EXPECT_FALSE(monitor->IsArmed());
            EXPECT_EQ(monitor->IsEnabled(), 0);
            // 120 passes are 12 seconds, longer than the measured battery's default delay, so a
            // monitor that was only waiting would turn active here.
            for (int tick = 0; tick < 120; ++tick) {
                TKroEvent event = Pass(battery, true);
                EXPECT_FALSE(event.What & EvMonitorChanged);
            }
            EXPECT_FALSE(monitor->IsActive());
        }
    }
}

TEST_F(BatteryTest, TheMonitorIsNamedAfterTheBattery)
{
    BuiltInTexts texts;
    for (bool measures : { true, false }) {
        TKroBattery battery(measures);
        // The name is built from the type code and the suffix, so both are filled in before
        // Initialise. No channel is bound, which shows that the naming does not depend on one.
        std::snprintf(battery.TypeCode, sizeof battery.TypeCode, "BAT");
        std::snprintf(battery.UserSuffix, sizeof battery.UserSuffix, "2");
        battery.Initialise();
        EXPECT_STREQ(battery.GetText(), "Battery 2");
        EXPECT_STREQ(battery.GetMonitor()->Name(), "Battery 2");
    }
}

} // namespace
