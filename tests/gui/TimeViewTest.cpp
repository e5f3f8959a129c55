/*
 * Tests the view that shows the time, using a recording screen in place of the panel. The time
 * goes from the host's clock registers into the DClock cache with ReadClock, and the view reads
 * only that cache. On a pass the view compares the cached minute with ShownMinute and repaints
 * when they differ, while a direct Draw paints regardless. Each painting is a background fill
 * followed by the text.
 */
#include "RecordingScreen.h"
#include "core/TKroEvent.h"
#include "gui/TKroTimeView.h"
#include "hardware/DClock.h"
#include "hardware/HardwareAccess.h"
#include "hardware/NovRamMap.h"
#include "simulator/HostRegisters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

class TimeViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetModelCode(Model7800);
        ResetHardwareRegisters();
        SetTime(9, 5);
    }
    // The hardware clock and the clock's cache, as one second of the pass
    // leaves them.
    void SetTime(int32_t hour, int32_t minute)
    {
        // The registers run from year to second. Writing them is not enough: ReadClock has to
        // follow before the view can see the new time.
        int32_t* clock = HostClockRegisters();
        clock[0] = 2026, clock[1] = 12, clock[2] = 17;
        clock[3] = hour, clock[4] = minute, clock[5] = 0;
        Clock.ReadClock();
    }
    void Pass()
    {
        TKroEvent event;
        View.HandleEvent(event);
    }

    // Members are built in the order they are declared, so Ram has to stand before Clock, and
    // Clock before View, because each is used to build the next.
    uint8_t* Ram = GetBatteryRam();
    DClock Clock { Ram + StoredClockHourOffset, Ram + StoredClockMinuteOffset, Ram + StoredClockYearOffset,
        Ram + StoredClockMonthOffset, Ram + StoredClockDayOffset };
    ScreenInRegistry Display;
    TKroTimeView View { TKroRect { 700, 4, 795, 22 }, Clock, 15, 1 };
};

TEST_F(TimeViewTest, RightAlignsTheTimeTextOverItsBackground)
{
    struct Case {
        int32_t mode;
        int32_t hour;
        int32_t minute;
        const char* text;
    };
    // The text ends 2 pixels before the right edge at 8 pixels a character: 795 - 5 * 8 - 2 = 753,
    // and with seven characters 795 - 56 - 2 = 737. Hour 0 shows as 12 in the am/pm form.
    const Case cases[] = {
        { 1, 9, 5, "text 753,5 '09:05' 15" },
        { 1, 23, 59, "text 753,5 '23:59' 15" },
        { 0, 13, 7, "text 737,5 '01:07pm' 15" },
        { 0, 0, 5, "text 737,5 '12:05am' 15" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Clock.TimeMode = c.mode;
        SetTime(c.hour, c.minute);
        Display.Screen.Calls.clear();
        View.Draw();
        EXPECT_EQ(Display.Screen.Calls, (Calls { "fill 700,4-795,22 1", c.text }));
    }
}

TEST_F(TimeViewTest, DrawsOnTheFirstPassThenOnlyWhenTheMinuteChanges)
{
    // No real minute is 100, so the first pass is certain to find a difference and draw.
    EXPECT_EQ(View.ShownMinute, 100);
    Pass();
    EXPECT_EQ(Display.Screen.Calls, (Calls { "fill 700,4-795,22 1", "text 753,5 '09:05' 15" }));
    EXPECT_EQ(View.ShownMinute, 5);

    Display.Screen.Calls.clear();
    Pass();
    int32_t* clock = HostClockRegisters();
    clock[5] = 59;
    Clock.ReadClock();
    Pass();
    EXPECT_TRUE(Display.Screen.Calls.empty()) << "seconds do not redraw";

    SetTime(9, 6);
    Pass();
    EXPECT_EQ(Display.Screen.Calls, (Calls { "fill 700,4-795,22 1", "text 753,5 '09:06' 15" }));

    Display.Screen.Calls.clear();
    // The hour moves on but the minute stays at 6, which the view takes as no change.
    SetTime(10, 6);
    Pass();
    EXPECT_TRUE(Display.Screen.Calls.empty()) << "the minute alone decides";
}

TEST_F(TimeViewTest, FollowsTheCachedMinuteNotTheHardwareClock)
{
    Pass();
    Display.Screen.Calls.clear();
    // Only the register changes here. Without a ReadClock the cache still says 5.
    HostClockRegisters()[4] = 7;
    Pass();
    EXPECT_TRUE(Display.Screen.Calls.empty()) << "the cache is refreshed by the pass, once a second";
    Clock.ReadClock();
    Pass();
    EXPECT_EQ(Display.Screen.Calls.size(), 2u);
}

TEST_F(TimeViewTest, AConcealedViewPaintsNothingButTakesTheMinute)
{
    View.Conceal();
    Pass();
    EXPECT_TRUE(Display.Screen.Calls.empty());
    // ShownMinute goes from 100 to 5 although nothing was painted, so it records the minute last
    // handled and not the one last visible.
    EXPECT_EQ(View.ShownMinute, 5);
}

} // namespace
