/*
 * Checks when limit and counter monitors hold their condition, become active and latch. The tests
 * keep the watched value and its decimals in local variables and hand the monitors their
 * addresses, so changing a local is how a test moves the measurement. Limits and flags are set
 * after construction; RunPass then evaluates the monitor, and the result is read from
 * MonitorState, IsActive or IsLatched.
 */
#include "MonitorFixture.h"

#include "process/TKroMonitorValue.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Whether a limit monitor's condition holds for a value: record name,
// "lim", limit decimals, value decimals, value.
struct LimitCase {
    const char* Label;
    const char* Record;
    uint32_t Limit;
    uint8_t LimitDecimals;
    uint8_t ValueDecimals;
    uint32_t Value;
    bool Condition;
};

// The limit is raised by a power of ten when the value has more decimals: 50 with one decimal
// against a value with two becomes 500. Both directions are strict, so a value equal to the limit
// does not hold. In the last two rows a product cut to 32 bits would be 4294967196 and would turn
// both results round.
TEST(MonitorValue, ComparesTheValueWithTheScaledLimit)
{
    const LimitCase cases[] = {
        { "max at the scaled limit", "max", 50, 1, 2, 500, false },
        { "max above the scaled limit", "max", 50, 1, 2, 501, true },
        { "min below the scaled limit", "min", 50, 1, 2, 499, true },
        { "min at the scaled limit", "min", 50, 1, 2, 500, false },
        { "same decimals", "max", 1000, 1, 1, 1001, true },
        { "fewer value decimals leave the limit", "max", 50, 2, 1, 51, true },
        { "fewer value decimals, at the limit", "max", 50, 2, 1, 50, false },
        { "unsigned comparison", "max", 10, 0, 0, 0x80000000u, true },
        { "unsigned comparison, min", "min", 10, 0, 0, 0x80000000u, false },
        { "min with limit 0 never holds", "min", 0, 0, 0, 0, false },
        { "any other name watches a maximum", "high", 10, 0, 0, 11, true },
        { "a limit scaled beyond 32 bits: no maximum passed", "max", 0xFFFFFFFFu, 0, 2, 0xFFFFFFFFu, false },
        { "a limit scaled beyond 32 bits: every value below", "min", 0xFFFFFFFFu, 0, 2, 0xFFFFFFFFu, true },
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.Label);
        PlainOwner owner;
        uint32_t value = c.Value;
        uint8_t limitDecimals = c.LimitDecimals;
        uint8_t valueDecimals = c.ValueDecimals;
        // The owner and the three locals are declared before the monitor, so they outlive it and
        // the addresses stay valid while it runs.
        TKroMonitorValue monitor(c.Record, 11, &owner, &value, &limitDecimals, &valueDecimals, SignalProcessAlarm);
        monitor.Limit = c.Limit;
        RunPass(monitor, false);
        EXPECT_EQ((monitor.MonitorState & MonitorCondition) != 0, c.Condition);
        EXPECT_EQ(monitor.IsActive() != 0, c.Condition) << "dly 0: active in the same pass";
    }
}

TEST(MonitorValue, ScaledLimit)
{
    PlainOwner owner;
    uint32_t value = 0;
    uint8_t limitDecimals = 1;
    uint8_t valueDecimals = 2;
    TKroMonitorValue monitor("max", 12, &owner, &value, &limitDecimals, &valueDecimals, 0);
    monitor.Limit = 50;
    EXPECT_EQ(monitor.GetScaledLimit(), 500u);
    // The value now has fewer decimals than the limit, so 50 stays 50 and is not divided down to
    // 5.
    valueDecimals = 0;
    EXPECT_EQ(monitor.GetScaledLimit(), 50u) << "the owner's decimals are read at every comparison";
    limitDecimals = 0;
    valueDecimals = 3;
    EXPECT_EQ(monitor.GetScaledLimit(), 50000u);
}

TEST(MonitorValue, FollowsTheValueOfItsOwner)
{
    PlainOwner owner;
    uint32_t value = 0;
    uint8_t decimals = 1;
    TKroMonitorValue monitor("max", 12, &owner, &value, &decimals, &decimals, SignalProcessAlarm);
    monitor.Limit = 100;
    monitor.OnDelay = 1;
    value = 101;
    // Ten passes with true cover the delay of 1; the check comes after the last one and does not
    // pin the pass in which the monitor becomes active.
    for (int i = 0; i < 10; ++i)
        RunPass(monitor, true);
    EXPECT_TRUE(monitor.IsActive());
    value = 100;
    RunPass(monitor, true);
    EXPECT_FALSE(monitor.IsActive());
}

// IsEnabled of the limit and counter monitors: whether the control is
// disabled, "prg", the answers.
struct EnabledCase {
    bool Disabled;
    uint32_t Program;
    int Value;
    int Counter;
};

TEST(MonitorValue, EnabledByControlAndProgramFlags)
{
    // Bit 0x2 decides, and 0x4 alone enables nothing. The enabled answer is 2, so a caller has to
    // test for nonzero and not compare with 1.
    const EnabledCase cases[] = {
        { false, 0x2, 2, 2 },
        { false, 0x6, 2, 2 },
        { false, 0x0, 0, 0 },
        { false, 0x4, 0, 0 },
        { true, 0x2, 0, 0 },
    };
    for (const EnabledCase& c : cases) {
        SCOPED_TRACE("prg " + std::to_string(c.Program) + (c.Disabled ? ", disabled" : ""));
        PlainOwner owner;
        uint32_t value = 0;
        uint8_t decimals = 0;
        TKroMonitorValue limit("min", 11, &owner, &value, &decimals, &decimals, 0);
        TKroMonitorCounter counter(55, &owner, &value, CounterUnitHours);
        limit.ProgramFlags = c.Program;
        counter.ProgramFlags = c.Program;
        if (c.Disabled) {
            limit.Disable();
            counter.Disable();
        }
        EXPECT_EQ(limit.IsEnabled(), c.Value);
        EXPECT_EQ(counter.IsEnabled(), c.Counter);
    }
}

TEST(MonitorValue, DescribesTheAlarmWithACommaAndTheStatusText)
{
    PlainOwner owner;
    uint32_t value = 5;
    uint8_t decimals = 0;
    TKroMonitorValue monitor("max", 12, &owner, &value, &decimals, &decimals, 0);
    RunPass(monitor, false);
    // No status text is there to follow, so the comma stands alone.
    EXPECT_STREQ(monitor.GetDescription(), ",");
}

// A counter monitor: "lim", unit, counter in seconds, condition.
struct CounterCase {
    uint32_t Limit;
    uint32_t Unit;
    uint32_t Seconds;
    bool Condition;
};

TEST(MonitorCounter, HoldsWhenTheCounterPassesTheLimit)
{
    // A limit counts in the monitor's unit: 10 minutes are 600 s and 601 passes them. The rows for
    // units 0 and 7 use the minute figures. 2000000 hours are 7200000000 s, more than the counter
    // can reach; cut to 32 bits they would be 2905032704, and the largest counter would pass.
    const CounterCase cases[] = {
        { 1000, CounterUnitHours, 1000u * 3600, false },
        { 1000, CounterUnitHours, 1000u * 3600 + 1, true },
        { 10, CounterUnitMinutes, 600, false },
        { 10, CounterUnitMinutes, 601, true },
        { 10, 0, 601, true },
        { 10, 7, 600, false },
        { 0, CounterUnitHours, 1, true },
        { 0, CounterUnitHours, 0, false },
        { 2000000, CounterUnitHours, 0xFFFFFFFFu, false },
    };
    for (const CounterCase& c : cases) {
        SCOPED_TRACE("lim " + std::to_string(c.Limit) + " unit " + std::to_string(c.Unit) + " counter "
            + std::to_string(c.Seconds));
        PlainOwner owner;
        uint32_t seconds = c.Seconds;
        TKroMonitorCounter monitor(55, &owner, &seconds, c.Unit);
        monitor.Limit = c.Limit;
        RunPass(monitor, false);
        EXPECT_EQ((monitor.MonitorState & MonitorCondition) != 0, c.Condition);
    }
}

TEST(MonitorCounter, OffersNoAutoResetAndRaisesNoSignal)
{
    PlainOwner owner;
    uint32_t seconds = 61;
    TKroMonitorCounter monitor(55, &owner, &seconds, CounterUnitMinutes);
    monitor.Limit = 1;
    monitor.ProgramFlags = ProgramEnabled | ProgramLatching;
    EXPECT_EQ(monitor.HasFlag80(), 0);
    RunPass(monitor, false);
    ASSERT_TRUE(monitor.IsLatched());
    TKroEvent event;
    monitor.PostAlarm(event);
    EXPECT_EQ(event.SignalWord, 0u) << "alarm mask 0";
    // PostAlarm still marks the event in What, so a zero SignalWord does not mean that no alarm
    // was posted.
    EXPECT_TRUE(event.What & EvAlarmSignal);
}

} // namespace
