/*
 * Exercises the hardware channels (digital inputs, relays, analogue inputs and outputs, the
 * back-light) against registers that the tests set and read back through plain access functions. A
 * typical test puts a raw value in a register or calls an operation on the channel, runs Update
 * with an event, and then checks the channel state, the register and the bit left in Event.What.
 * The bit stays in What until the test clears it, so that has to happen before the next check.
 * Test mode gets its own checks, because it locks out the normal operations.
 */
#include "core/TKroEvent.h"
#include "hardware/HKroADC.h"
#include "hardware/HKroBacklight.h"
#include "hardware/HKroChannelUser.h"
#include "hardware/HKroDAC.h"
#include "hardware/HKroInputDigital.h"
#include "hardware/HKroOutputRelay.h"
#include "hardware/HardwareAccess.h"
#include "support/LineStream.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// GoogleTest builds a new fixture object for each test, so Event starts afresh. The registers live
// outside it and would keep the values of the previous test without the reset in SetUp.
class ChannelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetModelCode(Model7800);
        ResetHardwareRegisters();
    }
    TKroEvent Event;
};

struct ComponentStub : HKroChannelUser {
    const char* GetStateText() override { return "On"; }
};

TEST_F(ChannelTest, NamesAreMadeOfPrefixAndNumberOrSuffix)
{
    HKroInputDigital in3(3, nullptr, nullptr);
    HKroOutputRelayPower out12(12);
    // A suffix replaces the number in the texts but not in the channel itself: number 4 with
    // suffix "A" gives the name "OUTA", while GetNumber still returns 4.
    HKroOutputRelayFree2 outA(4, "A");
    HKroConductivity cm1(1, 0, 5);
    HKroTemperature tm2(2, 11);
    HKroInput0_20mA ma12(12, 29, 5);
    HKroOutput0_20mA oma6(6);
    HKroBacklight bl1(1);
    EXPECT_STREQ(in3.GetName(), "IN3");
    EXPECT_STREQ(out12.GetName(), "OUT12");
    EXPECT_STREQ(outA.GetName(), "OUTA");
    EXPECT_STREQ(outA.GetNumberText(), "A");
    EXPECT_EQ(outA.GetNumber(), 4);
    EXPECT_STREQ(cm1.GetName(), "CM1");
    EXPECT_STREQ(tm2.GetName(), "TM2");
    EXPECT_STREQ(ma12.GetName(), "IN-mA12");
    EXPECT_STREQ(ma12.GetNumberText(), "12");
    EXPECT_STREQ(oma6.GetName(), "OUT-mA6");
    EXPECT_STREQ(bl1.GetName(), "BL1");

    struct Expected {
        HKroHardware* Channel;
        uint8_t Type;
    } types[] = {
        { &in3, HwTypeDigitalIn }, { &out12, HwTypeRelay }, { &cm1, HwTypeConductivity },
        { &tm2, HwTypeTemperature }, { &ma12, HwTypeCurrentIn }, { &oma6, HwTypeCurrentOut },
        { &bl1, HwTypeBacklight },
    };
    for (const Expected& e : types) {
        EXPECT_EQ(e.Channel->GetType(), e.Type) << e.Channel->GetName();
        EXPECT_FALSE(e.Channel->IsUsed());
        EXPECT_EQ(e.Channel->GetGroupId(), 0);
    }
}

TEST_F(ChannelTest, UserTextsFollowBindingAndRelease)
{
    HKroInputDigital in3(3, nullptr, nullptr);
    ComponentStub component;
    EXPECT_STREQ(in3.LinkedObjectText(), "");
    EXPECT_STREQ(in3.GetUserText(), "IN3: ") << "a new channel is free and named";
    // The object supplies the live state text, SetUser the fixed texts. ReleaseUser has to clear
    // both, or a free channel would go on showing the state of its former user.
    in3.SetUserObject(&component);
    in3.SetUser("LS1", "Level switch raw water");
    EXPECT_TRUE(in3.IsUsed());
    EXPECT_STREQ(in3.GetUserShortText(), "LS1");
    // Name, ": " and the detail, cut at 24 characters.
    EXPECT_STREQ(in3.GetUserText(), "IN3: Level switch raw wa");
    EXPECT_STREQ(in3.LinkedObjectText(), "On");

    in3.ReleaseUser();
    EXPECT_FALSE(in3.IsUsed());
    EXPECT_STREQ(in3.GetUserShortText(), "");
    EXPECT_STREQ(in3.GetUserText(), "IN3: ") << "a freed channel keeps its name";
    EXPECT_STREQ(in3.LinkedObjectText(), "");
    EXPECT_EQ(in3.GetUserObject(), nullptr);

    // A null detail is allowed and gives the same text as a channel without a user.
    in3.SetUser("P1", nullptr);
    EXPECT_STREQ(in3.GetUserText(), "IN3: ");
}

TEST_F(ChannelTest, InfoAndTestReportLines)
{
    HKroInputDigital in3(3, nullptr, nullptr);
    HKroConductivity cm2(2, 12, 5);
    LineStream stream;
    // Written before and after the channel gets a user: the short text "LS1" follows the colon,
    // the detail "x" does not appear. Names are padded to 19 columns, which keeps the colons in
    // line.
    in3.WriteInfo(stream);
    in3.SetUser("LS1", "x");
    in3.WriteInfo(stream);
    in3.WriteTestReport(stream);
    cm2.WriteTestReport(stream);
    EXPECT_EQ(stream.Lines, (std::vector<std::string> {
        " IN3                : ",
        " IN3                : LS1",
        "IN3,Ok",
        "CM2 (x1),Ok",
        "CM2 (x10),Ok",
    }));
}

TEST_F(ChannelTest, DigitalInputReportsOnFirstUpdateAndThenOnlyChanges)
{
    int open = 1;
    int closed = 2;
    // The icons are compared as addresses and never drawn, so two different integers are enough to
    // tell them apart.
    auto* openIcon = reinterpret_cast<TKroBitMap*>(&open);
    auto* closedIcon = reinterpret_cast<TKroBitMap*>(&closed);
    WriteDigitalInput(5, 0);
    HKroInputDigital in5(5, openIcon, closedIcon);

    in5.Update(Event);
    EXPECT_EQ(Event.What, uint32_t(EvInputChanged)) << "a state that never changes still reports once";
    EXPECT_TRUE(in5.Flags & HwFlagChanged);
    EXPECT_EQ(in5.GetState(), 0);
    EXPECT_EQ(in5.GetStateIcon(), closedIcon);

    // Update leaves What alone when nothing has changed. Without clearing it here, the bit from
    // the first update would look like a second report.
    Event.What = 0;
    in5.Flags = 0;
    in5.Update(Event);
    EXPECT_EQ(Event.What, 0u);
    EXPECT_FALSE(in5.Flags & HwFlagChanged);

    WriteDigitalInput(5, 1);
    in5.Update(Event);
    EXPECT_EQ(Event.What, uint32_t(EvInputChanged));
    EXPECT_EQ(in5.GetState(), 1);
    EXPECT_EQ(in5.GetStateIcon(), openIcon);
}

TEST_F(ChannelTest, RelayFollowsItsModeAndReportsRegisterChanges)
{
    HKroOutputRelayPower out2(2);
    // On sets the wanted state and Update carries it to the register. The report comes from the
    // register going from 0 to 1, so the second update below, which writes 1 over 1, stays silent.
    out2.On();
    EXPECT_EQ(out2.GetState(), 1);
    EXPECT_EQ(ReadRelay(2), 0) << "the register is written only by the update";
    out2.Update(Event);
    EXPECT_EQ(ReadRelay(2), 1);
    EXPECT_EQ(Event.What, uint32_t(EvOutputChanged));

    Event.What = 0;
    out2.Update(Event);
    EXPECT_EQ(Event.What, 0u) << "an unchanged register reports nothing";

    // Entering test mode switches off; the process is locked out, the test acts.
    out2.EnterTest();
    EXPECT_TRUE(out2.InTest());
    EXPECT_EQ(out2.GetState(), 0);
    out2.On();
    EXPECT_EQ(out2.GetState(), 0);
    out2.TestOn();
    EXPECT_EQ(out2.GetState(), 1);
    out2.LeaveTest();
    EXPECT_FALSE(out2.InTest());
    EXPECT_EQ(out2.GetState(), 0) << "leaving test mode switches off";
    out2.TestOn();
    EXPECT_EQ(out2.GetState(), 0) << "test operations act only in test mode";
    out2.On();
    EXPECT_EQ(out2.GetState(), 1);
    out2.Off();
    EXPECT_EQ(out2.GetState(), 0);
}

TEST_F(ChannelTest, RelayIconFollowsTheRegister)
{
    int on = 1;
    int off = 2;
    HKroOutputRelay relay(HwTypeRelay, 3, "OUT", reinterpret_cast<TKroBitMap*>(&on),
        reinterpret_cast<TKroBitMap*>(&off), nullptr);
    EXPECT_EQ(relay.GetStateIcon(), reinterpret_cast<TKroBitMap*>(&off));
    // The register is written behind the channel's back, without On or Update. The icon changes
    // all the same, which shows that it is chosen by the register and not by the state the channel
    // wants.
    WriteRelay(3, 1);
    EXPECT_EQ(relay.GetStateIcon(), reinterpret_cast<TKroBitMap*>(&on));
    EXPECT_EQ(HKroOutputRelayPower(4).GetStateIcon(), nullptr);
}

TEST_F(ChannelTest, AnalogueValueIsScaledAndReportedWhenItChanges)
{
    // The value is Raw * Scale / 100 with the fraction dropped: 333 * 50 = 16650 gives 166. For -1
    // the product wraps to 4294967196 and gives 42949671. For 30000000 * 200 it wraps to
    // 1705032704 and gives 17050327.
    struct Case {
        int32_t Raw;
        uint32_t Scale;
        int32_t Value;
    } cases[] = {
        { 0, 100, 0 }, { 1, 100, 1 }, { 250, 200, 500 }, { 333, 50, 166 },
        // The product is 32-bit and divided unsigned.
        { -1, 100, int32_t(uint32_t(0xFFFFFFFFu * 100u) / 100) },
        { 30000000, 200, int32_t(uint32_t(30000000u * 200u) / 100) },
    };
    for (const Case& c : cases) {
        WriteAnalogInput(7, c.Raw);
        // A new channel for each case puts the previous value back to its starting 1, so the
        // reports do not depend on the order of the cases.
        HKroADC adc(HwTypeCurrentIn, 1, 7, "X", 5, EvCurrentInChanged, c.Scale);
        TKroEvent event;
        adc.Update(event);
        EXPECT_EQ(adc.GetValue(), c.Value) << c.Raw << " x " << c.Scale;
        // The previous value starts at 1, so only a first value of 1 stays silent.
        EXPECT_EQ(event.What, c.Value == 1 ? 0u : uint32_t(EvCurrentInChanged)) << c.Raw;
    }
}

TEST_F(ChannelTest, ChangeBitsOfTheAnalogueKinds)
{
    WriteAnalogInput(0, 40);
    WriteAnalogInput(1, 40);
    WriteAnalogInput(2, 40);
    HKroConductivity cm(1, 0, 5);
    HKroTemperature tm(1, 1);
    HKroInput0_20mA ma(1, 2, 5);
    struct Case {
        HKroADC* Channel;
        uint32_t Bit;
    } cases[] = { { &cm, EvConductivityChanged }, { &tm, EvTemperatureChanged }, { &ma, EvCurrentInChanged } };
    for (const Case& c : cases) {
        TKroEvent event;
        c.Channel->Update(event);
        EXPECT_EQ(event.What, c.Bit) << c.Channel->GetName();
        EXPECT_TRUE(c.Channel->Flags & HwFlagChanged);
        event.What = 0;
        c.Channel->Update(event);
        EXPECT_EQ(event.What, 0u) << c.Channel->GetName();
    }
    // The third argument is the scale in percent: the raw 40 left in input 1 becomes 40 * 200 /
    // 100 = 80.
    HKroTemperature smallBoard(1, 1, 200);
    TKroEvent event;
    smallBoard.Update(event);
    EXPECT_EQ(smallBoard.GetValue(), 80);
}

TEST_F(ChannelTest, AverageIsTheMeanOfTheLastCountValues)
{
    HKroConductivity cm(1, 0, 5);
    TKroEvent event;
    // The ring starts empty (zeros) and holds exactly five values.
    int32_t expected[] = { 20, 60, 120, 200, 300, 400, 500 };
    // Average itself puts the current value in the ring, so it is called once per update. The
    // first call gives 100 / 5 = 20, the fifth 1500 / 5 = 300. The sixth drops the 100 and gives
    // (200 + 300 + 400 + 500 + 600) / 5 = 400.
    for (int i = 1; i <= 7; ++i) {
        WriteAnalogInput(0, 100 * i);
        cm.Update(event);
        EXPECT_EQ(cm.Average(), expected[i - 1]) << i;
    }
    // Another call takes the current value (700) in place of the oldest (300).
    EXPECT_EQ(cm.Average(), (600 + 700 + 700 + 400 + 500) / 5);
}

TEST_F(ChannelTest, ConductivityRangeSwitchesOutsideTheBand)
{
    // One channel runs through the steps in order, because the result depends on the range before.
    // Above 800 it goes to range 1, below 60 to range 0, and from 60 to 800 it keeps what it has:
    // 800 gives 0 at the start but 1 after 801. The gap keeps a value near one limit from
    // switching the range back and forth.
    HKroConductivity cm(2, 3, 5);
    struct Step {
        int32_t Raw;
        int Range;
    } steps[] = {
        { 800, 0 }, { 801, 1 }, { 800, 1 }, { 60, 1 }, { 59, 0 }, { 60, 0 }, { 400, 0 }, { 5000, 1 }, { 0, 0 },
    };
    for (const Step& step : steps) {
        WriteAnalogInput(3, step.Raw);
        cm.Update(Event);
        EXPECT_EQ(cm.GetState(), step.Range) << step.Raw;
        EXPECT_EQ(ReadConductivityRange(2), step.Range);
        EXPECT_EQ(cm.RangeFactor(), step.Range ? 1 : 10);
    }

    cm.EnterTest();
    EXPECT_EQ(cm.GetState(), 0);
    // Both raw values lie outside the band and would switch the range in normal operation. In test
    // mode the range must stay as the test operation set it.
    WriteAnalogInput(3, 5000);
    cm.Update(Event);
    EXPECT_EQ(cm.GetState(), 0) << "no switching in test mode";
    cm.TestOn();
    EXPECT_EQ(cm.GetState(), 1);
    WriteAnalogInput(3, 0);
    cm.Update(Event);
    EXPECT_EQ(cm.GetState(), 1);
    cm.LeaveTest();
    EXPECT_EQ(cm.GetState(), 0);
    // Range test operations act in any mode.
    cm.TestOn();
    EXPECT_EQ(cm.GetState(), 1);
}

TEST_F(ChannelTest, CurrentOutputCountsAtTheLimits)
{
    // The table fits a = Value - 10, not below 0, times about 1.817 with the fraction dropped: 400
    // gives 390 * 1.817 = 708. Above a = 1900 a fifth of the excess is added first: 2000 gives
    // 1990 + 90 / 5 = 2008 and so 3648 counts.
    struct Case {
        uint32_t Value;
        int32_t Counts;
    } cases[] = {
        { 0, 0 }, { 5, 0 }, { 10, 0 }, { 11, 1 }, { 400, 708 }, { 1000, 1798 },
        { 1910, 3452 }, // a = 1900: last step below the correction
        { 1911, 3454 }, // a = 1901: 1901 + 0 (integer fifth)
        { 1915, 3463 }, // a = 1905 + 1
        { 2000, 3648 }, // a = 1990 + 18
        { 2010, 3670 }, // a = 2000 + 20
    };
    HKroOutput0_20mA out(3);
    for (const Case& c : cases) {
        out.SetMilliAmp(c.Value);
        EXPECT_EQ(out.GetCounts(), c.Counts) << c.Value;
        EXPECT_EQ(ReadAnalogOutput(3), c.Counts) << c.Value;
        EXPECT_EQ(out.GetValue(), int32_t(c.Value));
    }
    // Above the knee a step of 10 gains a fifth more counts than below it.
    out.SetMilliAmp(1800);
    int32_t below = out.GetCounts();
    out.SetMilliAmp(1810);
    int32_t belowStep = out.GetCounts() - below;
    out.SetMilliAmp(2000);
    int32_t above = out.GetCounts();
    out.SetMilliAmp(2010);
    int32_t aboveStep = out.GetCounts() - above;
    EXPECT_EQ(belowStep, 18);
    EXPECT_EQ(aboveStep, 22) << "a step of 10 counts as 12 above the knee";
}

TEST_F(ChannelTest, CurrentOutputIsLockedOutInTestMode)
{
    HKroOutput0_20mA out(2);
    out.SetValue(400);
    EXPECT_EQ(ReadAnalogOutput(2), 708);
    out.EnterTest();
    EXPECT_EQ(ReadAnalogOutput(2), 0);
    EXPECT_EQ(out.GetValue(), 0);
    out.SetValue(400);
    EXPECT_EQ(ReadAnalogOutput(2), 0);
    // SetValueDirect passes the lock that has just stopped SetValue, with the same conversion to
    // 708 counts.
    out.SetValueDirect(400);
    EXPECT_EQ(ReadAnalogOutput(2), 708);
    out.TestOn();
    EXPECT_EQ(ReadAnalogOutput(2), 0);
    out.LeaveTest();
    out.SetValue(1000);
    EXPECT_EQ(ReadAnalogOutput(2), 1798);

    // The base class writes the value to the register unconverted; the counts come from the
    // derived 0-20 mA output.
    HKroDAC plain(HwTypeCurrentOut, 4, "AO");
    plain.SetValue(123);
    EXPECT_EQ(ReadAnalogOutput(4), 123);
    EXPECT_EQ(plain.GetValue(), 123);
}

TEST_F(ChannelTest, BacklightLevelAndColour)
{
    HKroBacklight bl(1);
    bl.SetLevel(40);
    bl.SetColour(0x1234);
    EXPECT_EQ(ReadBacklightLevel(), 40);
    EXPECT_EQ(ReadBacklightColour(), 0x1234);
    bl.EnterTest();
    EXPECT_EQ(ReadBacklightLevel(), 40) << "TestOff leaves the back-light alone";
    bl.SetLevel(10);
    bl.SetColour(0);
    EXPECT_EQ(ReadBacklightLevel(), 40);
    EXPECT_EQ(ReadBacklightColour(), 0x1234);
    bl.TestOn();
    EXPECT_EQ(ReadBacklightLevel(), 100);
    // WriteLevel and WriteColour act in test mode, where SetLevel and SetColour above are ignored.
    bl.WriteLevel(50);
    EXPECT_EQ(ReadBacklightLevel(), 50);
    bl.WriteColour(7);
    EXPECT_EQ(ReadBacklightColour(), 7);

    char text[64] = "x";
    bl.AppendSettings(text, sizeof text);
    EXPECT_STREQ(text, "x<col>7</col>\r\n<bright>50</bright>\r\n");
    // Twelve bytes leave room for 11 characters and the closing NUL, so the text is cut inside the
    // tag instead of running past the buffer.
    char small[12] = "";
    bl.AppendSettings(small, sizeof small);
    EXPECT_EQ(std::string(small), "<col>7</col");
    char none[8] = "";
    HKroBacklight(0).AppendSettings(none, sizeof none);
    EXPECT_STREQ(none, "");
}

} // namespace
