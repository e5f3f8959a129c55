/*
 * Pins down what one pass of the device loop does: which stages run, in what order, and what the
 * shared event holds in each. The fixture starts the device and then puts recording probes in the
 * registry in place of the view tree and the element list. A pass is driven by a pending tick, a
 * touch step or a flag left in the event, and an idle pass reaches neither probe. The single event
 * object in the registry lives on from pass to pass, so many checks are about which of its fields
 * are cleared and when.
 */
#include "core/CommandCodes.h"
#include "core/ObjectRegistry.h"
#include "core/TKroEvent.h"
#include "core/TKroObject.h"
#include "core/TKroTarget.h"
#include "hardware/DClock.h"
#include "hardware/HKroGroup.h"
#include "hardware/HardwareAccess.h"
#include "hardware/NovRamMap.h"
#include "simulator/HostRegisters.h"
#include "shell/ReleaseDevice.h"
#include "shell/RunDeviceTick.h"
#include "shell/StartDevice.h"
#include "support/Device7800Test.h"
#include "shell/TKroApplication.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// Stands in for the view tree or the element list: records the event it was
// handed and may act on it.
template <class Base>
class StageProbe : public Base {
public:
    using Base::Base;
    // Copies taken on entry, before Action runs, so they show the event as it arrived even when
    // Action changes it.
    std::vector<TKroEvent> Seen;
    // Gets the live event, so what it sets or clears is seen by the later stages of the pass. When
    // empty, the probe only records.
    std::function<void(TKroEvent&)> Action;
    void HandleEvent(TKroEvent& event) override
    {
        Seen.push_back(event);
        if (Action)
            Action(event);
    }
};

// A channel that records which group updated it and what the event held.
class ChannelProbe : public HKroHardware {
public:
    // The log is held by reference and shared by the probes of several groups, which gives one
    // common order; it has to outlive the passes that update them.
    ChannelProbe(int group, std::vector<std::pair<int, uint32_t>>& log)
        : HKroHardware(HwTypeDigitalIn, 1, "P", nullptr)
        , Group(group)
        , Log(log)
    {
    }
    void Update(TKroEvent& event) override { Log.emplace_back(Group, event.What); }
    int Group;
    std::vector<std::pair<int, uint32_t>>& Log;
};

// Swaps the registry's application and element list for probes once the device has started, so
// each test sees just the events of its own passes.
class RunDeviceTickTest : public Device7800Test {
protected:
    StageProbe<TKroApplication>* Views = new StageProbe<TKroApplication>(TKroRect { 0, 0, 799, 479 });
    StageProbe<TKroObject>* Elements = new StageProbe<TKroObject>;

    void SetUp() override
    {
        Device7800Test::SetUp();
        SetBoardPresent(0, 1);
        StartDevice();
        ASSERT_FALSE(DeviceHalted);
        // The digital inputs report their state once, in the first pass.
        RunDeviceTick();
        // Set after the first pass, so both probes begin with an empty record.
        Registry.RegApplication = Views;
        Registry.RegElementList = Elements;
    }
    void TearDown() override
    {
        // The registry lets go of the probes before they are deleted, so the base teardown cannot
        // reach freed objects through it.
        Registry.RegApplication = nullptr;
        Registry.RegElementList = nullptr;
        delete Views;
        delete Elements;
        Device7800Test::TearDown();
    }
    TKroEvent& Event() { return *Registry.RegEvent; }
    void TickPass()
    {
        // Marks a tick as due; the pass takes it and sets the flag back to 0.
        Registry.TickPending = 1;
        RunDeviceTick();
    }
};

TEST_F(RunDeviceTickTest, IdlePassDispatchesNothing)
{
    RunDeviceTick();
    EXPECT_TRUE(Views->Seen.empty());
    EXPECT_TRUE(Elements->Seen.empty());
}

TEST_F(RunDeviceTickTest, TickPassCarriesTickBitsToViewsThenElements)
{
    std::vector<std::string> order;
    Views->Action = [&](TKroEvent&) { order.push_back("views"); };
    Elements->Action = [&](TKroEvent&) { order.push_back("elements"); };
    TickPass();
    EXPECT_EQ(order, (std::vector<std::string> { "views", "elements" }));
    EXPECT_EQ(Views->Seen[0].What & EvTick, uint32_t(EvTick));
    // The first tick carries the 100 ms bit alone; the second bit is not due until the tenth.
    EXPECT_EQ(Views->Seen[0].TickBits, Tick100Ms);
    EXPECT_EQ(Registry.TickPending, 0);
}

TEST_F(RunDeviceTickTest, SecondAndMinuteBitsCountOnlyTickPasses)
{
    int seconds = 0;
    int minutes = 0;
    Elements->Action = [&](TKroEvent& event) {
        seconds += (event.TickBits & TickSecond) != 0;
        minutes += (event.TickBits & TickMinute) != 0;
    };
    // 1200 ticks of 100 ms are 120 seconds or 2 minutes, so the second bit must come at tick 10
    // and the minute bit at tick 600.
    for (int i = 1; i <= 1200; ++i) {
        TickPass();
        // The first touches fall after tick 7. If their two passes counted, tick 8 would be the
        // tenth pass and the second would already have come at the check on tick 9.
        if (i % 7 == 0) {
            // Touch passes in between move no counter.
            RunHostStep(0, 5, 5, 1);
            RunHostStep(0, 5, 5, 0);
        }
        if (i == 9) {
            EXPECT_EQ(seconds, 0);
        } else if (i == 10) {
            EXPECT_EQ(seconds, 1);
        } else if (i == 599) {
            EXPECT_EQ(minutes, 0);
        } else if (i == 600) {
            EXPECT_EQ(minutes, 1);
        }
    }
    EXPECT_EQ(seconds, 120);
    EXPECT_EQ(minutes, 2);
}

TEST_F(RunDeviceTickTest, TouchPassRunsAtOnceWithoutTickBits)
{
    RunHostStep(0, 120, 40, 1);
    ASSERT_EQ(Views->Seen.size(), 1u);
    const TKroEvent& seen = Views->Seen[0];
    EXPECT_EQ(seen.What & EvTouch, uint32_t(EvTouch));
    EXPECT_EQ(seen.TickBits, 0);
    EXPECT_EQ(seen.TouchState, uint32_t(TouchDown));
    EXPECT_EQ(seen.TouchX, 120u);
    EXPECT_EQ(seen.TouchY, 40u);
    EXPECT_EQ(IsTouchPending(), 0);
    // The counter behind the second bit has not moved, since no tick was pending.
    EXPECT_EQ(DevicePassCounters.Second, 0u);

    // A release outside the display reaches the views at 0xFFFF, 0xFFFF.
    RunHostStep(0, 900, 40, 0);
    ASSERT_EQ(Views->Seen.size(), 2u);
    EXPECT_EQ(Views->Seen[1].TouchState, uint32_t(TouchUp));
    EXPECT_EQ(Views->Seen[1].TouchX, 0xFFFFu);
}

TEST_F(RunDeviceTickTest, CommandPostedByViewsReachesElementsAndIsGoneNextPass)
{
    // The views and elements get the same event in turn, so a command set here on release is there
    // for the elements in this pass. The start of the next pass clears it.
    Views->Action = [](TKroEvent& event) {
        if (event.TouchState == TouchUp) {
            event.Command = CmOk;
            event.What |= EvCommand;
        }
    };
    RunHostStep(0, 10, 10, 0);
    ASSERT_EQ(Elements->Seen.size(), 1u);
    EXPECT_EQ(Elements->Seen[0].Command, uint32_t(CmOk));
    TickPass();
    EXPECT_EQ(Elements->Seen[1].Command, 0u);
    EXPECT_EQ(Elements->Seen[1].What & EvCommand, 0u);
}

TEST_F(RunDeviceTickTest, PassClearsItsPartAndKeepsWhatOutlivesIt)
{
    TKroEvent& event = Event();
    // Of these five bits the start of the pass keeps the output change and the alarm message and
    // drops the other three. The output change is also what makes this pass dispatch without a
    // tick or touch.
    event.What = EvOutputChanged | EvAlarmMessage | EvMonitorChanged | EvNotify | EvInputChanged;
    event.AlarmWord = AlarmCame | AlarmWent | AlarmResetRequest;
    event.Command = 5;
    event.LastCommand = 6;
    event.UnitCommand = 7;
    event.PassFlags = 1;
    event.NotifyBits = 0x40;
    event.NotifyValue = 4;
    event.UnitCommandSource = CmdConfirmToStandby;
    event.SignalWord = 64;
    event.CloseRequest = 1;

    // Sets the flag again in the middle of the pass, so the zero found afterwards shows that it is
    // cleared at the end and not just at the start.
    Views->Action = [](TKroEvent& e) { e.PassFlags = 1; };
    RunDeviceTick();
    ASSERT_EQ(Views->Seen.size(), 1u) << "a kept output change makes the pass dispatch";
    const TKroEvent& seen = Views->Seen[0];
    EXPECT_EQ(seen.What, uint32_t(EvOutputChanged | EvAlarmMessage));
    EXPECT_EQ(seen.AlarmWord, uint32_t(AlarmCame | AlarmResetRequest)) << "a reset request outlives one pass start";
    EXPECT_EQ(seen.Command, 0u);
    EXPECT_EQ(seen.LastCommand, 0u);
    EXPECT_EQ(seen.UnitCommand, 0u);
    EXPECT_EQ(seen.NotifyBits, 0x40u);
    EXPECT_EQ(seen.NotifyValue, 4u);
    EXPECT_EQ(seen.UnitCommandSource, uint32_t(CmdConfirmToStandby));
    EXPECT_EQ(seen.SignalWord, 64u);
    EXPECT_EQ(seen.CloseRequest, 1u);
    EXPECT_EQ(event.PassFlags, 0u);
    // The output change is cleared before the relays are updated.
    EXPECT_EQ(event.What & EvOutputChanged, 0u);
}

// The alarm-reset input posts its request in the element stage; the views
// run before the elements, so the request lasts over the start of the next
// pass and ends with it unless a view takes it first. A pass that does no
// work does not count.
TEST_F(RunDeviceTickTest, AResetRequestIsSeenByTheViewsOfTheNextPass)
{
    // Each case posts a request in one pass and follows it through the next. ElementsSeeItAgain is
    // false only where a view has cleared the request before the element stage of that second
    // pass.
    struct Case {
        const char* Name;
        bool IdlePassBetween;
        bool ViewsTakeIt;
        bool ElementsSeeItAgain;
    };
    const Case cases[] = {
        { "not taken", false, false, true },
        { "taken by a view", false, true, false },
        { "an idle pass between", true, false, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Views->Seen.clear();
        Elements->Seen.clear();
        Views->Action = nullptr;
        Elements->Action = [](TKroEvent& event) {
            event.What |= EvAlarmMessage;
            event.AlarmWord |= AlarmResetRequest;
        };
        // The views have already run when the elements post the request, so in this pass only the
        // live event holds it.
        TickPass();
        Elements->Action = nullptr;
        if (c.IdlePassBetween) {
            RunDeviceTick();
            ASSERT_EQ(Views->Seen.size(), 1u) << "a pass that carries only the message runs no view";
            EXPECT_EQ(Event().AlarmWord & AlarmResetRequest, uint32_t(AlarmResetRequest));
        }
        // Clears the bit in the live event. The probe copied the event before this ran, so the
        // check on the views' second record still finds the request.
        if (c.ViewsTakeIt)
            Views->Action = [](TKroEvent& event) { event.AlarmWord &= ~uint32_t(AlarmResetRequest); };
        TickPass();
        ASSERT_EQ(Views->Seen.size(), 2u);
        EXPECT_EQ(Views->Seen[1].AlarmWord & AlarmResetRequest, uint32_t(AlarmResetRequest));
        EXPECT_EQ(Views->Seen[1].What & EvAlarmMessage, uint32_t(EvAlarmMessage));
        ASSERT_EQ(Elements->Seen.size(), 2u);
        EXPECT_EQ((Elements->Seen[1].AlarmWord & AlarmResetRequest) != 0, c.ElementsSeeItAgain);
        EXPECT_EQ(Event().AlarmWord & AlarmResetRequest, 0u) << "ended with the pass after the one that posted it";

        Views->Action = nullptr;
        TickPass();
        EXPECT_EQ(Views->Seen[2].AlarmWord & AlarmResetRequest, 0u);
        // The message bit outlives a pass, so it is removed by hand; otherwise the next case would
        // start with it set.
        Event().What &= ~uint32_t(EvAlarmMessage);
    }
}

TEST_F(RunDeviceTickTest, OutputChangeOfOnePassMakesTheNextPassDispatch)
{
    // Relays that change at the end of pass N set EvOutputChanged again;
    // pass N+1 runs its stages even without a tick or touch.
    Event().What |= EvOutputChanged;
    RunDeviceTick();
    EXPECT_EQ(Views->Seen.size(), 1u);
    // The first pass used up the output change and no relay moved, so this one is idle and the
    // count stays at 1.
    RunDeviceTick();
    EXPECT_EQ(Views->Seen.size(), 1u);
}

TEST_F(RunDeviceTickTest, PendingAlarmMessageAloneDoesNoWork)
{
    Event().What = EvAlarmMessage;
    Event().PassFlags = 1;
    RunDeviceTick();
    EXPECT_TRUE(Views->Seen.empty());
    EXPECT_TRUE(Elements->Seen.empty());
    EXPECT_EQ(Event().What, uint32_t(EvAlarmMessage));
    // Even a pass that dispatches nothing clears the pass flags.
    EXPECT_EQ(Event().PassFlags, 0u);
}

TEST_F(RunDeviceTickTest, ChannelGroupsUpdateInTheirStages)
{
    std::vector<std::pair<int, uint32_t>> log;
    const std::pair<int, HKroGroup*> groups[] = {
        { 4, Registry.RegHwGroup4 }, { 1, Registry.RegHwGroup1 }, { 5, Registry.RegHwGroup5 },
        { 6, Registry.RegHwGroup6 }, { 10, Registry.RegHwGroup10 }, { 9, Registry.RegHwGroup9 },
        { 8, Registry.RegHwGroup8 }, { 2, Registry.RegHwGroup2 }, { 3, Registry.RegHwGroup3 },
        { 7, Registry.RegHwGroup7 }, { 11, Registry.RegHwGroup11 },
    };
    for (const auto& [id, group] : groups)
        group->Add(new ChannelProbe(id, log));
    // The entry -1 marks the element stage, which places it among the group updates in the same
    // log.
    Elements->Action = [&](TKroEvent&) { log.emplace_back(-1, 0); };

    RunDeviceTick();
    EXPECT_EQ(log, (std::vector<std::pair<int, uint32_t>> { { 4, 0 }, { 1, 0 } }))
        << "an idle pass updates only groups 4 and 1";

    log.clear();
    Event().What |= EvOutputChanged;
    TickPass();
    std::vector<int> order;
    for (const auto& entry : log)
        order.push_back(entry.first);
    // Groups 3, 7 and 11 hold probes as well but are missing here: a tick pass does not update
    // them. The indexes below follow this list, so entry 2 is group 5, entry 7 is group 8 and
    // entry 8 is group 2.
    EXPECT_EQ(order, (std::vector<int> { 4, 1, 5, 6, 10, 9, -1, 8, 2 }));
    EXPECT_EQ(log[0].second & EvTick, 0u) << "group 4 runs before the tick is taken";
    EXPECT_EQ(log[2].second & EvTick, uint32_t(EvTick));
    EXPECT_EQ(log[7].second & EvOutputChanged, uint32_t(EvOutputChanged));
    EXPECT_EQ(log[8].second & EvOutputChanged, 0u) << "the relays start from a cleared output change";
}

TEST_F(RunDeviceTickTest, RelayChangeKeepsTheNextPassBusy)
{
    HKroHardware* out1 = Registry.RegHwGroup2->FirstChannel();
    ASSERT_NE(out1, nullptr);
    // Switching the channel on is only a request until group 2 is updated at the end of the pass.
    // The relay then changes and sets the output change anew, after the pass has cleared the old
    // one.
    out1->On();
    TickPass();
    EXPECT_EQ(ReadRelay(1), 1);
    EXPECT_EQ(Event().What & EvOutputChanged, uint32_t(EvOutputChanged));
    size_t seen = Views->Seen.size();
    RunDeviceTick();
    EXPECT_EQ(Views->Seen.size(), seen + 1) << "the output change makes the next pass dispatch";
    // No relay changed in this second pass, so nothing sets the bit again and the device comes to
    // rest.
    EXPECT_EQ(Event().What & EvOutputChanged, 0u);
}

TEST_F(RunDeviceTickTest, HaltedDeviceRunsNoPass)
{
    DeviceHalted = true;
    TickPass();
    EXPECT_TRUE(Views->Seen.empty());
    // The tick is left pending, which shows that a halted device returns before taking it.
    EXPECT_EQ(Registry.TickPending, 1);
    // The flag is global, so it is put back before the teardown and the tests that follow.
    DeviceHalted = false;
}

TEST_F(RunDeviceTickTest, TenthTickStoresTheClockOnce)
{
    uint8_t* ram = GetBatteryRam();
    // The clock works directly on the battery RAM; its pointers go in the order hour, minute,
    // year, month, day.
    DClock clock(ram + StoredClockHourOffset, ram + StoredClockMinuteOffset, ram + StoredClockYearOffset,
        ram + StoredClockMonthOffset, ram + StoredClockDayOffset);
    DClock* previous = Registry.RegClock;
    Registry.RegClock = &clock;
    // Reads the stored minute through a copy, because the RAM is a plain byte array and the offset
    // need not suit a direct int32_t read.
    auto storedMinute = [&] {
        int32_t minute;
        std::memcpy(&minute, ram + StoredClockMinuteOffset, sizeof minute);
        return minute;
    };
    int32_t* host = HostClockRegisters();
    // Register 4 of the host clock supplies the minute, as the value read back after the tenth
    // tick shows.
    host[4] = 41;
    // Nine ticks and the two touch passes make eleven passes but still nine ticks, so nothing is
    // stored until the tick after them.
    for (int i = 0; i < 9; ++i)
        TickPass();
    // Touch passes never store.
    RunHostStep(0, 5, 5, 1);
    RunHostStep(0, 5, 5, 0);
    EXPECT_NE(storedMinute(), 41);
    TickPass();
    EXPECT_EQ(storedMinute(), 41);
    EXPECT_EQ(clock.GetMinute(), 41);
    host[4] = 42;
    // The count starts over after a store: ticks 11 to 19 leave 41 in place and tick 20 writes 42.
    for (int i = 0; i < 9; ++i)
        TickPass();
    EXPECT_EQ(storedMinute(), 41);
    TickPass();
    EXPECT_EQ(storedMinute(), 42);
    // The registry must not keep a pointer to the local clock, which ends with this test body
    // while the teardown still runs.
    Registry.RegClock = previous;
}

} // namespace
