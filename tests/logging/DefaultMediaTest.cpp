/*
 * Starts the device from the default installation and checks which logging media are active when
 * nobody has set anything. The media are fetched from the global registry, which the start fills
 * and the release in TearDown ends. The history must have written its start-up record, while card,
 * e-mail and serial ports stay off, though the display already watches the card and network
 * monitors.
 */
#include "core/ObjectRegistry.h"
#include "hardware/HardwareAccess.h"
#include "logging/TKroAlarm.h"
#include "logging/TKroAlarmItem.h"
#include "logging/TKroAlarmLCD.h"
#include "logging/TKroAlarmLog.h"
#include "logging/TKroEmail.h"
#include "logging/TKroEthernet.h"
#include "logging/TKroHardDisk.h"
#include "logging/TKroLog.h"
#include "logging/TKroMMC.h"
#include "logging/TKroSerialPort.h"
#include "process/TKroDetector.h"
#include "process/TKroMonitorMedia.h"
#include "shell/ReleaseDevice.h"
#include "simulator/SimulatorHost.h"
#include "support/TestDataRoot.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The step down to the group is unchecked, so the entry must be a group or null. The second cast
// is checked: another type, or null, gives null, which callers test.
template <class T>
T* Single(TKroObject* entry)
{
    return dynamic_cast<T*>(static_cast<TKroGroup*>(entry));
}

// The repository's default installation of model 7800 on a fresh data root.
class DefaultMediaTest : public ::testing::Test {
protected:
    TestDataRoot Root;
    ScriptClock Clock;
    SimulatorHost Host { Clock };

    void SetUp() override
    {
        // The installation and the hardware preset must be in place before the start. If the start
        // fails, the test body is skipped, but TearDown still runs.
        Root.UseDefaultInstallation();
        Host.PresetHardware(Model7800);
        ASSERT_TRUE(Host.StartDevice());
    }
    void TearDown() override { ReleaseDevice(); }

    // The item of an alarm output that watches the monitor.
    static TKroAlarmItem* ItemOf(TKroAlarm* alarm, TKroMonitor* monitor)
    {
        // Compares monitors by address; null means that the output does not watch this monitor.
        for (TKroAlarmItem* item = alarm->GetItemList()->FirstAlarmItem(); item; item = TKroAlarmItemList::Next(item))
            if (item->GetMonitor() == monitor)
                return item;
        return nullptr;
    }
};

TEST_F(DefaultMediaTest, TheHistoryLogsAndEveryOtherMediumWaitsToBeSwitchedOn)
{
    auto* history = Single<TKroHardDisk>(Registry.RegHardDisk);
    ASSERT_NE(history, nullptr);
    EXPECT_TRUE(IsLogging(history->GetAlarmLog()->Prop));
    // Its start-up record is the first alarm item's, stamped with the time
    // the device went off.
    TKroAlarmItem* first = history->GetAlarmLog()->GetItemList()->FirstAlarmItem();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(dynamic_cast<TKroPowerDetector*>(first->GetMonitor()->GetOwner()), nullptr);
    EXPECT_STREQ(first->GetSourceText(), "Power failure");
    const std::string line = Root.ReadFile("Simulator/SimDrives/RAMDrive/a_alarm.log");
    EXPECT_EQ(line.rfind("02-11-2009,12:00  ,", 0), 0u) << line;
    // The text begins at column 26 and must be followed by one line end and nothing more, so the
    // file holds exactly one record.
    EXPECT_EQ(line.substr(26), std::string(first->GetSourceText()) + "\n");

    auto* card = Single<TKroMMC>(Registry.RegMmc);
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->IsActivated()) << "card logging is off";
    EXPECT_FALSE(IsLogging(card->GetAlarmLog()->Prop));

    auto* email = Single<TKroEmail>(Registry.RegEmail);
    ASSERT_NE(email, nullptr);
    EXPECT_FALSE(email->IsActivated());
    // The combined value is 0 only if all four bytes are 0, so no mail server is set.
    EXPECT_EQ(email->Server[0] | email->Server[1] | email->Server[2] | email->Server[3], 0);

    for (TKroObject* entry : { Registry.RegSerialPortRs485, Registry.RegSerialPortRs232 }) {
        auto* serial = Single<TKroSerialPort>(entry);
        ASSERT_NE(serial, nullptr);
        EXPECT_FALSE(IsLogging(serial->GetAlarmLog()->Prop));
    }
    auto* ethernet = Single<TKroEthernet>(Registry.RegEthernet);
    ASSERT_NE(ethernet, nullptr);
    EXPECT_STREQ(GetNetworkRecord()->HostName, "QTX7800");

    // The display lists the media's monitors; the alarm relay does not.
    auto* list = dynamic_cast<TKroAlarmLCD*>(Registry.RegAlarmLcd);
    ASSERT_NE(list, nullptr);
    // The casts bring both monitors to their common base, which the list in the loop needs.
    for (TKroMonitor* monitor :
        { static_cast<TKroMonitor*>(card->GetCardMonitor()), static_cast<TKroMonitor*>(email->GetNetworkMonitor()) }) {
        TKroAlarmItem* item = ItemOf(list, monitor);
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->IsItemEnabled());
    }

    // A tick gives the media a chance to send; the missing files show that neither did.
    Host.Tick();
    EXPECT_FALSE(Root.Exists("Simulator/rs485.txt"));
    EXPECT_FALSE(Root.Exists("Simulator/mail.txt"));
}

} // namespace
