/*
 * Checks the two ways a tank learns its level: from one or two digital level switches, or from a
 * current transmitter with a settable range. Both items answer with a percentage and with full and
 * empty flags, and they set up the tank's control according to what is bound. The switch tests
 * load the switches, call Hook() and run passes with the monitors ahead of the switches; the
 * transmitter tests write a register, update the channel and ask the item. The tables pair each
 * wiring or range with the answer it has to give.
 */
#include "ComponentFixture.h"
#include "core/TKroEvent.h"
#include "hardware/HKroADC.h"
#include "hardware/HardwareAccess.h"
#include "process/TKroHwTankItems.h"
#include "process/TKroReference.h"
#include "process/TKroSwitch.h"
#include "support/LineStream.h"
#include "support/RecordText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int NoInput = 0;
// The input level as it is written to the register: an open contact reads 1, a closed one 0.
constexpr uint8_t Open = 1;
constexpr uint8_t Closed = 0;

// A tank's two level switches as the tank makes them (the high one normally
// closed, the low one normally open) and the item that reads them. A switch
// monitor is active while its switch is: the high switch while its input is
// open (full), the low switch while its input is closed (empty).
class TankLevelItemTest : public ComponentFixture {
protected:
    TankLevelItemTest()
    {
        // Makes the low switch a normally open contact, so that it is active at level 0, the
        // reverse of the high one.
        Low.Configuration &= uint8_t(~ComponentInverted);
        // No holding time by default, so that a state change shows after one tick; the delay tests
        // set their own.
        Item.Delay = 0;
    }

    // Binds each switch to its input (NoInput: none), as the settings load
    // and the item's set-up do.
    void Wire(int highInput, int lowInput)
    {
        LoadFrom(High, Group("HL", highInput));
        LoadFrom(Low, Group("LL", lowInput));
        // Hook() comes after both loads because it sets the monitor delays by looking at which
        // switches are bound.
        Item.Hook();
    }

    // Sets both inputs and runs the pass that reads them, then passes with
    // the tick, as the device does.
    void Drive(uint8_t high, uint8_t low, int ticks = 1)
    {
        WriteDigitalInput(1, high);
        WriteDigitalInput(2, low);
        TKroEvent input;
        // Fills the event by comparing with the levels known so far, so equal levels would report
        // no change.
        DigitalIn.Update(input);
        // A switch bound since the last pass reads its input as well.
        input.What |= EvInputChanged;
        Pass(input);
        for (int i = 0; i < ticks; ++i) {
            TKroEvent tick;
            tick.What = EvTick;
            tick.TickBits = Tick100Ms;
            Pass(tick);
        }
    }

    // The monitors first, then the switches.
    void Pass(TKroEvent& event)
    {
        High.RunMonitors(event);
        Low.RunMonitors(event);
        High.HandleEvent(event);
        Low.HandleEvent(event);
    }

    // A switch inside a tank loads from a "sub" group, and input 0 leaves it unbound.
    static std::string Group(const char* type, int input)
    {
        return std::string("<sub>\n<ttl>") + type + "</ttl>\n<na>" + type + "</na>\n<hwif>\n<hwn>"
            + std::to_string(input) + "</hwn>\n<hwt>3</hwt>\n</hwif>\n</sub>\n";
    }

    // Both switches are declared before the item, which is built with their addresses.
    TKroSlaveSwitch High { 1001, 32 };
    TKroSlaveSwitch Low { 1002, 32 };
    TKroHwTankItem Item { &High, &Low };
};

TEST_F(TankLevelItemTest, TheItemReadsDigitalInputsAndKeepsItsDelay)
{
    EXPECT_STREQ(Item.GetName(), "Input");
    EXPECT_EQ(Item.GetChannelType(), HwTypeDigitalIn);
    EXPECT_EQ(Item.GetChannelGroup(), &DigitalIn);
    // A new item is needed to see the default, because the constructor of the fixture has set the
    // delay of Item to 0.
    TKroHwTankItem fresh(&High, &Low);
    EXPECT_EQ(fresh.Delay, 4);
    EXPECT_EQ(SavedText(fresh), "<fm>\n<delay>4</delay>\n</fm>\n");
    LoadFrom(fresh, "<fm>\n<delay>9</delay>\n</fm>\n");
    EXPECT_EQ(fresh.Delay, 9);
}

TEST_F(TankLevelItemTest, LevelAndStateFollowTheBoundSwitches)
{
    // A single switch decides between 0 and 100 % alone. Two switches add the middle: neither
    // active is 50 % with no flag. If both are active, which contradicts itself, both flags are
    // set and the percentage goes with the high switch. With no switch the answer is 50 % as well.
    struct Case {
        int HighInput;
        int LowInput;
        uint8_t HighState;
        uint8_t LowState;
        int Percent;
        int State;
    } cases[] = {
        { NoInput, NoInput, Open, Closed, 50, 0 },
        { 1, NoInput, Open, Open, 100, LevelFull },
        { 1, NoInput, Closed, Open, 0, LevelEmpty },
        { NoInput, 2, Open, Open, 100, LevelFull },
        { NoInput, 2, Open, Closed, 0, LevelEmpty },
        { 1, 2, Open, Open, 100, LevelFull },
        { 1, 2, Closed, Open, 50, 0 },
        { 1, 2, Closed, Closed, 0, LevelEmpty },
        { 1, 2, Open, Closed, 100, LevelFull | LevelEmpty },
    };
    for (const Case& c : cases) {
        Wire(c.HighInput, c.LowInput);
        Drive(c.HighState, c.LowState);
        const std::string label = "high IN" + std::to_string(c.HighInput) + " " + std::to_string(c.HighState)
            + ", low IN" + std::to_string(c.LowInput) + " " + std::to_string(c.LowState);
        EXPECT_EQ(Item.LevelPercent(), c.Percent) << label;
        EXPECT_EQ(Item.LevelState(), c.State) << label;
        EXPECT_EQ(Item.IsBound(), int(c.HighInput != NoInput || c.LowInput != NoInput)) << label;
    }
}

TEST_F(TankLevelItemTest, BindingASwitchCountsAtTheNextQuestion)
{
    Wire(NoInput, NoInput);
    EXPECT_EQ(Item.GetSwitchCount(), 0);
    // Binds the switch without another Hook(); the item has to notice it when it is next asked for
    // the level, and the count read after that is 1.
    Low.SetHardwareNumber(2);
    Drive(Closed, Closed);
    EXPECT_EQ(Item.LevelState(), LevelEmpty);
    EXPECT_EQ(Item.GetSwitchCount(), 1);
}

TEST_F(TankLevelItemTest, ASingleSwitchHoldsItsStateForTheDelay)
{
    // The delay goes to one monitor at most. It is used for a single switch or when the high
    // switch carries LevelSwitchDelayed, and then goes to the high monitor if that switch is
    // bound, otherwise to the low one. Two switches without the flag get none.
    struct Case {
        int HighInput;
        int LowInput;
        uint32_t FlagsOfHigh;
        uint32_t HighOffDelay;
        uint32_t LowOffDelay;
    } cases[] = {
        { NoInput, 2, 0, 0, 7 },
        { 1, NoInput, 0, 7, 0 },
        { 1, 2, 0, 0, 0 },
        { 1, 2, LevelSwitchDelayed, 7, 0 },
        { NoInput, NoInput, LevelSwitchDelayed, 0, 7 },
    };
    for (const Case& c : cases) {
        High.ElementFlags = (High.ElementFlags & ~LevelSwitchDelayed) | c.FlagsOfHigh;
        // Values other than 0, so that the checks show Hook() clearing the on-delay of both
        // monitors.
        High.GetMonitor()->OnDelay = 3;
        Low.GetMonitor()->OnDelay = 3;
        Item.Delay = 7;
        Wire(c.HighInput, c.LowInput);
        const std::string label = "IN" + std::to_string(c.HighInput) + "/IN" + std::to_string(c.LowInput)
            + " flags " + std::to_string(c.FlagsOfHigh);
        EXPECT_EQ(High.GetMonitor()->OnDelay, 0u) << label;
        EXPECT_EQ(Low.GetMonitor()->OnDelay, 0u) << label;
        EXPECT_EQ(High.GetMonitor()->OffDelay, c.HighOffDelay) << label;
        EXPECT_EQ(Low.GetMonitor()->OffDelay, c.LowOffDelay) << label;
    }

    // The low switch alone: empty stays for 2 s after the tank filled above it.
    High.ElementFlags &= ~LevelSwitchDelayed;
    Item.Delay = 2;
    // The delay is copied to the monitor when the item is hooked, so it has to be set before this
    // call.
    Wire(NoInput, 2);
    Drive(Open, Closed);
    ASSERT_EQ(Item.LevelState(), LevelEmpty);
    // The 20 ticks make up the full 2 s and the old state still holds; it takes the 21st tick
    // below to let go.
    Drive(Open, Open, 20);
    EXPECT_EQ(Item.LevelState(), LevelEmpty) << "20 ticks are not more than 2 s";
    EXPECT_EQ(Item.LevelPercent(), 0);
    Drive(Open, Open, 1);
    EXPECT_EQ(Item.LevelState(), LevelFull);
    EXPECT_EQ(Item.LevelPercent(), 100);
}

TEST_F(TankLevelItemTest, TheControlIsEnabledAndListedByTheBoundSwitches)
{
    // One bound switch is enough to enable the control. The bit of value 2 is set for exactly one
    // switch and stays clear for none as well as for both.
    struct Case {
        int HighInput;
        int LowInput;
        int Enabled;
        uint32_t Flag2;
    } cases[] = {
        { NoInput, NoInput, 0, 0 },
        { 1, NoInput, 2, 2 },
        { NoInput, 2, 2, 2 },
        { 1, 2, 2, 0 },
    };
    for (const Case& c : cases) {
        PlainOwner owner;
        // A new control for each wiring, so that no bit or enabling is left over from the case
        // before.
        TKroReference control(1100, &owner);
        Wire(c.HighInput, c.LowInput);
        Item.ApplyCapabilities(&control);
        EXPECT_EQ(control.IsEnabled(), c.Enabled) << c.HighInput << "/" << c.LowInput;
        EXPECT_EQ(control.KindBits() & 0x2, c.Flag2) << c.HighInput << "/" << c.LowInput;
    }
}

TEST_F(TankLevelItemTest, TheReportHoldsTheDelayOfASingleSwitchAndBothSwitches)
{
    Item.Delay = 4;
    Wire(NoInput, 2);
    // No Initialise() runs in this fixture, so the names that head the two blocks are loaded by
    // hand.
    High.LoadTexts();
    Low.LoadTexts();
    LineStream one;
    Item.Report(&one);
    EXPECT_EQ(one.Lines,
        (std::vector<std::string> { " Delay              : 4 s", "", "High level", " Hardware           : ---", "",
            "Low level", " Hardware           : IN2", " Contact            : No" }));

    // With both switches bound the delay line and the empty line behind it disappear, since the
    // delay applies to a single switch.
    Wire(1, 2);
    LineStream two;
    Item.Report(&two);
    EXPECT_EQ(two.Lines,
        (std::vector<std::string> { "High level", " Hardware           : IN1", " Contact            : Nc", "",
            "Low level", " Hardware           : IN2", " Contact            : No" }));
}

// A level transmitter on a 0-20 mA input that averages one sample, so that
// every question reads the register.
class CurrentTankItemTest : public ::testing::Test {
protected:
    CurrentTankItemTest()
    {
        ResetHardwareRegisters();
        // Set before the item is made; the item answers with this group when asked for its
        // channels.
        Registry.RegHwGroup9 = &CurrentIn;
        // Made in the body and not as a plain member, because members are built before the body
        // has registered the group.
        Item = std::make_unique<TKroHwCurrentTankItem>();
    }
    // The group goes away with the fixture, so the registry must not keep its address.
    ~CurrentTankItemTest() override { Registry.RegHwGroup9 = nullptr; }

    int Read(int32_t counts)
    {
        WriteAnalogInput(Input.GetRegister(), counts);
        TKroEvent event;
        // Brings the written counts into the channel; only then does the item see them.
        Input.Update(event);
        return Item->LevelState();
    }

    BuiltInTexts Texts;
    HKroGroup CurrentIn { HwGroupCurrentIn };
    HKroADC Input { HwTypeCurrentIn, 1, 3, "IN-mA", 1, EvCurrentInChanged, 100 };
    std::unique_ptr<TKroHwCurrentTankItem> Item;
};

TEST_F(CurrentTankItemTest, TheTransmitterIsA0To20mAInputInTenthsOfAmA)
{
    EXPECT_STREQ(Item->GetName(), "0-20mA");
    EXPECT_EQ(Item->GetChannelType(), HwTypeCurrentIn);
    EXPECT_EQ(Item->GetChannelGroup(), &CurrentIn);
    EXPECT_EQ(Item->GetUnitTable(), TankLevelUnitTable);
    EXPECT_STREQ(TankLevelUnitTable[0].Text, "mA");
    EXPECT_EQ(TankLevelUnitTable[1].Key, OptionTableEnd);
    // The range is kept in tenths of a mA, so 200 is 20 mA, and the 45 set below is reported as
    // 4,5.
    EXPECT_EQ(SavedText(*Item), "<fm>\n<rmn>0</rmn>\n<rmx>200</rmx>\n<cur>0</cur>\n</fm>\n");
    LineStream report;
    Item->RangeMin = 45;
    Item->Report(&report);
    EXPECT_EQ(report.Lines,
        (std::vector<std::string> {
            " Current range      :  0 - 20 mA", " Range Min.         : 4,5", " Range Max.         : 20,0" }));
}

TEST_F(CurrentTankItemTest, LevelStateAndPercentFollowTheChannel)
{
    // The level is the counts divided by 20, cut off: 819 gives 40 and 820 gives 41. The
    // percentage is cut off too, so 60 in a range of 40 to 160 is 20 * 100 / 120 = 16, and level
    // 41 reads 0 % without being empty. In the reversed range 150 to 100, level 110 lies above the
    // maximum and below the minimum; full wins there.
    struct Case {
        int32_t RangeMin;
        int32_t RangeMax;
        int32_t Counts;
        int32_t Level;
        int State;
        int Percent;
    } cases[] = {
        { 0, 200, 2000, 100, 0, 50 },
        { 0, 200, 4000, 200, LevelFull, 100 },
        { 0, 200, 0, 0, LevelEmpty, 0 },
        { 40, 160, 800, 40, LevelEmpty, 0 },
        { 40, 160, 819, 40, LevelEmpty, 0 },
        { 40, 160, 820, 41, 0, 0 },
        { 40, 160, 1200, 60, 0, 16 },
        { 40, 160, 3180, 159, 0, 99 },
        { 40, 160, 3200, 160, LevelFull, 100 },
        { 150, 100, 2200, 110, LevelFull, 100 },
        { 150, 100, 1980, 99, LevelEmpty, 0 },
    };
    Item->SetBoundChannel(&Input);
    for (const Case& c : cases) {
        Item->RangeMin = c.RangeMin;
        Item->RangeMax = c.RangeMax;
        EXPECT_EQ(Read(c.Counts), c.State) << c.Counts << " counts";
        EXPECT_EQ(Item->GetLevel(), c.Level) << c.Counts << " counts";
        EXPECT_EQ(Item->LevelPercent(), c.Percent) << c.Counts << " counts";
    }
}

TEST_F(CurrentTankItemTest, WithoutAChannelTheStateIsNoneAndTheLastLevelStays)
{
    Item->SetBoundChannel(&Input);
    Read(4000);
    Item->SetBoundChannel(nullptr);
    // Without a channel the state is neither full nor empty, and the counts of 0 do not reach the
    // item, which keeps the level 200.
    EXPECT_EQ(Read(0), 0);
    EXPECT_EQ(Item->GetLevel(), 200);
    EXPECT_EQ(Item->LevelPercent(), 100) << "the level of the last reading";

    PlainOwner owner;
    TKroReference control(1100, &owner);
    // Disabled first, so that the check shows ApplyCapabilities() not enabling the control. What
    // it does change is the bit of value 2, which is set only once a channel is bound.
    control.Disable();
    Item->ApplyCapabilities(&control);
    EXPECT_EQ(control.KindBits(), 0x1u);
    EXPECT_EQ(control.IsEnabled(), 0) << "enabling is the component's binding";
    Item->SetBoundChannel(&Input);
    Item->ApplyCapabilities(&control);
    EXPECT_EQ(control.KindBits(), 0x3u);
}

} // namespace
