/*
 * Drives the concrete monitor kinds pass by pass and checks when they become active, when they
 * report a change and which name or message they give. A test writes the watched input (a status
 * word, an error code or the host clock's year), runs a pass through RunPass with or without the
 * 100 ms tick, then reads the monitor's state and the returned event. Counters and remembered
 * codes live in the monitor between passes, so the order and number of passes are part of what is
 * tested.
 */
#include "MonitorFixture.h"

#include "core/ObjectRegistry.h"
#include "hardware/DClock.h"
#include "hardware/HardwareAccess.h"
#include "hardware/NovRamMap.h"
#include "process/TKroMonitorDevice.h"
#include "process/TKroMonitorMedia.h"
#include "process/TKroMonitorSwitch.h"
#include "process/TKroMonitorValue.h"
#include "simulator/HostRegisters.h"
#include "support/Device7800Test.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// What each kind of monitor is made with: kind code, capability flags,
// whether it offers auto reset, its settings group and its on-delay.
struct KindCase {
    const char* Label;
    std::function<TKroMonitor*(TKroElement*)> Make;
    uint32_t Code;
    uint32_t Flags;
    bool AutoReset;
    const char* Record;
    uint32_t Delay;
};

// Stays 0, so no case starts with a condition. Namespace scope lets the lambdas use its address
// without a capture and keeps it valid longer than the monitors.
uint32_t Word = 0;
uint8_t Decimals = 1;

TEST(MonitorKinds, ConstructionDefaults)
{
    const KindCase cases[] = {
        { "switch", [](TKroElement* o) { return new TKroMonitorSwitch(1100, o, &Word, 1); }, 1100, 0x120010, true,
            "mon", 0 },
        { "switch with off-delay", [](TKroElement* o) { return new TKroMonitorSwitch2(1004, o, &Word, 1); }, 1004,
            0x120010, true, "mon", 0 },
        { "value",
            [](TKroElement* o) { return new TKroMonitorValue("min", 11, o, &Word, &Decimals, &Decimals, 1); }, 11,
            0x120010, true, "min", 0 },
        { "power", [](TKroElement* o) { return new TKroMonitorPower(o); }, 1, 0x100010, false, "mon", 0 },
        { "clock", [](TKroElement* o) { return new TKroMonitorClock(o); }, 53, 0x100010, true, "mon", 0 },
        { "clock 2", [](TKroElement* o) { return new TKroMonitorClock2(o); }, 53, 0x100010, true, "mon", 0 },
        { "counter", [](TKroElement* o) { return new TKroMonitorCounter(55, o, &Word, CounterUnitHours); }, 55,
            0x120010, false, "counter", 0 },
        { "SMTP", [](TKroElement* o) { return new TKroMonitorSMTP(4, o, &Word); }, 4, 0x120010, true, "mon", 1 },
        { "card", [](TKroElement* o) { return new TKroMonitorMMC(5, o, &Word); }, 5, 0x120010, true, "mon", 2 },
        { "file", [](TKroElement* o) { return new TKroMonitorFile(o); }, 7, 0x10, false, "mon", 0 },
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.Label);
        PlainOwner owner;
        // Declared after the owner, so the monitor is destroyed first and does not outlive the
        // element it belongs to.
        std::unique_ptr<TKroMonitor> monitor(c.Make(&owner));
        EXPECT_EQ(monitor->Number(), c.Code);
        EXPECT_EQ(monitor->KindBits(), c.Flags);
        EXPECT_EQ(monitor->HasFlag80() != 0, c.AutoReset);
        EXPECT_STREQ(monitor->GetSettings()->Tag(), c.Record);
        EXPECT_EQ(monitor->OnDelay, c.Delay);
        EXPECT_EQ(monitor->ProgramFlags, uint32_t(ProgramEnabled));
        EXPECT_EQ(monitor->OffDelay, 0u);
        EXPECT_EQ(monitor->GetOwner(), &owner);
        EXPECT_TRUE(monitor->MonitorState & MonitorMarked);
        EXPECT_EQ(monitor->ControlState, ControlSwitchedOn | ControlEnabled | ControlDemanded);
    }
}

// The monitor starts active without any input from the test, reports that at its first pass and
// goes at the first tick after it, since its off-delay is 0.
TEST(MonitorPower, ReportsThePowerFailureOnceAfterTheStart)
{
    PlainOwner owner;
    TKroMonitorPower monitor(&owner);
    EXPECT_TRUE(monitor.IsActive()) << "active from construction";

    TKroEvent first = RunPass(monitor, false);
    EXPECT_TRUE(first.What & EvMonitorChanged);
    EXPECT_TRUE(monitor.IsActive());

    TKroEvent second = RunPass(monitor, false);
    EXPECT_FALSE(second.What & EvMonitorChanged);
    EXPECT_TRUE(monitor.IsActive()) << "it goes only with a tick";

    TKroEvent third = RunPass(monitor, true);
    EXPECT_TRUE(third.What & EvMonitorChanged);
    EXPECT_TRUE(monitor.IsChanged());
    EXPECT_FALSE(monitor.IsActive());

    TKroEvent later = RunPass(monitor, true);
    EXPECT_FALSE(later.What & EvMonitorChanged);
}

TEST(MonitorPower, NamesItselfFromTheLanguageFile)
{
    // Registers the language file for LoadTexts; declared first, it is taken away only after the
    // monitors are gone.
    BuiltInTexts texts;
    PlainOwner owner;
    TKroMonitorPower power(&owner);
    TKroMonitorClock2 clock(&owner);
    TKroMonitorFile file(&owner);
    power.LoadTexts();
    clock.LoadTexts();
    file.LoadTexts();
    EXPECT_STREQ(power.Name(), "Power failure");
    EXPECT_STREQ(clock.Name(), "Set clock");
    EXPECT_STREQ(file.Name(), "File control");
}

TEST(MonitorFile, ACleanStartRaisesNothing)
{
    PlainOwner owner;
    TKroMonitorFile monitor(&owner);
    monitor.SetError(0);
    for (bool tick : { false, true, true }) {
        TKroEvent event = RunPass(monitor, tick);
        EXPECT_FALSE(event.What & EvMonitorChanged);
        EXPECT_FALSE(monitor.IsActive());
    }
}

// SetError leaves the activation to the next pass. The pass after that one has the tick and ends
// it, so a single error gives two reported changes.
TEST(MonitorFile, AnErrorIsTrueForOneRun)
{
    PlainOwner owner;
    TKroMonitorFile monitor(&owner);
    monitor.SetError(4);
    EXPECT_FALSE(monitor.IsActive()) << "nothing happens before the next pass";

    TKroEvent came = RunPass(monitor, false);
    EXPECT_TRUE(monitor.IsActive());
    EXPECT_TRUE(came.What & EvMonitorChanged);
    EXPECT_EQ(monitor.GetMessageCode(), 4u);

    TKroEvent went = RunPass(monitor, true);
    EXPECT_FALSE(monitor.IsActive());
    EXPECT_TRUE(went.What & EvMonitorChanged);
    EXPECT_EQ(monitor.GetMessageCode(), 4u) << "the message keeps naming the file";

    monitor.SetError(0);
    RunPass(monitor, false);
    EXPECT_FALSE(monitor.IsActive()) << "a later 0 neither raises nor cancels";
}

// The first six codes have one bit and a text of their own. 6 is 2 + 4, two files at once, and 64
// is a single bit without its own text; both give the general message.
TEST(MonitorFile, TheMessageNamesTheFailedFile)
{
    BuiltInTexts texts;
    const std::pair<uint32_t, const char*> cases[] = {
        { 1, "Font file" },
        { 2, "Language file" },
        { 4, "Bitmap file" },
        { 8, "Scheme file" },
        { 16, "Backup settings" },
        { 32, "Default settings" },
        { 6, "Multiple files" },
        { 64, "Multiple files" },
    };
    for (const auto& [code, text] : cases) {
        SCOPED_TRACE(code);
        PlainOwner owner;
        TKroMonitorFile monitor(&owner);
        monitor.LoadTexts();
        monitor.SetError(code);
        RunPass(monitor, false);
        EXPECT_STREQ(monitor.GetMessageText(), text);
    }
}

// A code counts as a condition only when two passes in a row see the same one.
TEST(MonitorCard, IgnoresACodePresentForOnePassOnly)
{
    PlainOwner owner;
    uint32_t status = 4;
    TKroMonitorMMC monitor(5, &owner, &status);
    // Without the default delay of 2 s, only the repeat check can hold back the activation below.
    monitor.OnDelay = 0;
    TKroEvent first = RunPass(monitor, true);
    EXPECT_FALSE(monitor.MonitorState & MonitorCondition);
    EXPECT_FALSE(first.What & EvMonitorChanged);
    status = 0;
    RunPass(monitor, true);
    EXPECT_FALSE(monitor.IsActive());

    // The 4 seen before the 0 no longer helps: the code has to show up in two passes again.
    status = 4;
    RunPass(monitor, true);
    EXPECT_FALSE(monitor.IsActive());
    TKroEvent second = RunPass(monitor, true);
    EXPECT_TRUE(monitor.IsActive());
    EXPECT_TRUE(second.What & EvMonitorChanged);
    // The event bit and the changed bit differ here: the monitor was already active, so IsChanged
    // is false although the event reports.
    TKroEvent third = RunPass(monitor, true);
    EXPECT_TRUE(third.What & EvMonitorChanged) << "every run with the condition reports";
    EXPECT_FALSE(monitor.IsChanged());

    status = 8;
    RunPass(monitor, true);
    EXPECT_FALSE(monitor.IsActive()) << "a new code is a new one-pass code first";
}

// 2 s are 20 ticks. Pass 1 only remembers the code, the loop adds passes 2 to 20 with 19 counted
// ticks, and pass 21 brings the 20th.
TEST(MonitorCard, CountsItsTwoSecondDelay)
{
    PlainOwner owner;
    uint32_t status = 1;
    TKroMonitorMMC monitor(5, &owner, &status);
    RunPass(monitor, true);
    for (int i = 1; i < 20; ++i)
        RunPass(monitor, true);
    EXPECT_FALSE(monitor.IsActive()) << "the first pass only remembers the code";
    RunPass(monitor, true);
    EXPECT_TRUE(monitor.IsActive());
}

// The single codes have a text, with 8 and 16 sharing one; 3, which is 1 + 2, and 0 fall back to
// the monitor's own name.
TEST(MonitorCard, TheMessageNamesTheCardsTrouble)
{
    BuiltInTexts texts;
    const std::pair<uint32_t, const char*> cases[] = {
        { 1, "SD:Error" },
        { 2, "SD:Card full" },
        { 4, "SD:Not present" },
        { 8, "SD:Software Card" },
        { 16, "SD:Software Card" },
        { 3, "SD Card 1" },
        { 0, "SD Card 1" },
    };
    for (const auto& [code, text] : cases) {
        SCOPED_TRACE(code);
        PlainOwner owner;
        uint32_t status = code;
        TKroMonitorMMC monitor(5, &owner, &status);
        monitor.LoadTexts();
        monitor.SetName("SD Card 1");
        // One pass without the tick cannot activate the card monitor, so the message follows the
        // code and not the activity.
        RunPass(monitor, false);
        EXPECT_STREQ(monitor.GetMessageText(), text);
    }
}

// Unlike the card monitor, this one counts from the first pass that sees the code: the tenth tick
// after the change to 3 completes the delay.
TEST(MonitorSMTP, TrueWhileTheNetworkReportsTrouble)
{
    PlainOwner owner;
    uint32_t status = 0;
    TKroMonitorSMTP monitor(4, &owner, &status);
    RunPass(monitor, true);
    EXPECT_FALSE(monitor.MonitorState & MonitorCondition);
    status = 3;
    for (int i = 0; i < 9; ++i)
        RunPass(monitor, true);
    EXPECT_FALSE(monitor.IsActive());
    RunPass(monitor, true);
    EXPECT_TRUE(monitor.IsActive()) << "after its 1 s delay";
    status = 0;
    RunPass(monitor, true);
    EXPECT_FALSE(monitor.IsActive());
}

class MonitorClockTest : public Device7800Test {
protected:
    // Sets the year in the host's clock registers. A clock already in the registry is made to read
    // again, so that the new year reaches it before the next pass.
    void SetClock(int32_t year)
    {
        HostClockRegisters()[0] = year;
        if (Registry.RegClock)
            Registry.RegClock->ReadClock();
    }
    // Builds the clock over its stored values in battery RAM. The constructor takes them as hour,
    // minute, year, month, day, which is not date order.
    void MakeClock()
    {
        uint8_t* ram = GetBatteryRam();
        Registry.RegClock = new DClock(ram + StoredClockHourOffset, ram + StoredClockMinuteOffset,
            ram + StoredClockYearOffset, ram + StoredClockMonthOffset, ram + StoredClockDayOffset);
    }
};

// 2009 counts as a clock that is not set and 2010 as one that is, so the two years enclose the
// limit.
TEST_F(MonitorClockTest, TrueWhileTheClockIsNotSet)
{
    PlainOwner owner;
    TKroMonitorClock monitor(&owner);
    RunPass(monitor, false);
    EXPECT_FALSE(monitor.IsActive()) << "no clock, nothing to report";

    SetClock(2009);
    MakeClock();
    for (int pass = 0; pass < 3; ++pass) {
        TKroEvent event = RunPass(monitor, pass > 0);
        EXPECT_TRUE(monitor.IsActive());
        EXPECT_TRUE(event.What & EvMonitorChanged) << "reported in every run while the clock is unset";
    }

    SetClock(2010);
    TKroEvent set = RunPass(monitor, true);
    EXPECT_FALSE(monitor.IsActive());
    EXPECT_TRUE(set.What & EvMonitorChanged);
    TKroEvent later = RunPass(monitor, true);
    EXPECT_FALSE(later.What & EvMonitorChanged);
}

} // namespace
