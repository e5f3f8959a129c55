/*
 * Checks a pump that switches a relay and, through a link, also passes its speed on to a current
 * output. A test fills the element list with the pump and usually an output, calls Start() so that
 * the link and the channels are resolved, and then acts on the pump, for example by entering or
 * leaving a phase on its actuator. The link works by number: the pump's <cout_link> and the
 * output's <rf> both hold 4. Relay states are checked after a Pass(), whereas speed and converter
 * register are also read straight after the phase call.
 */
#include "OutputFixture.h"
#include "process/TKroComponentSoftStarter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A high-pressure pump ("PU", short name "PU1") on OUT1 whose speed goes to
// the current output numbered 4.
const std::string PumpOn1 = "<ttl>PU</ttl>\n<na>PU1</na>\n" + OnRelay(1) + "<cout_link>4</cout_link>\n";

class SoftStarterTest : public OutputFixture {
protected:
    TKroComponentSoftStarter* Pump(const std::string& keys = PumpOn1)
    {
        return Add(new TKroComponentSoftStarter(2110), 41, keys);
    }

    // The current output numbered 4 on OUT-mA n (0: none), range "cur".
    TestCurrentOutput* Output(int channel, int range = 0)
    {
        // The <rf> here has to equal the <cout_link> in PumpOn1, otherwise the pump finds no
        // output. Channel 0 still creates the element but leaves it without a channel, which is a
        // different case from having no output element at all.
        return Add(new TestCurrentOutput, 83,
            "<ttl>AO</ttl>\n<rf>4</rf>\n<hwif>\n<hwn>" + std::to_string(channel)
                + "</hwn>\n<hwt>2</hwt>\n<iflist>\n<fm>\n<cur>" + std::to_string(range)
                + "</cur>\n</fm>\n</iflist>\n</hwif>\n");
    }

    static int32_t Counts(int channel) { return ReadAnalogOutput(uint32_t(channel)); }
    HKroHardware* CurrentChannel(int number)
    {
        for (HKroHardware* channel = CurrentOutputs.FirstChannel(); channel; channel = HKroGroup::Next(channel)) {
            if (channel->GetNumber() == number)
                return channel;
        }
        return nullptr;
    }
};

// The demanded value is the speed in percent: 60 % of 0-20 mA is 12 mA, of
// 4-20 mA 13.6 mA; the release sends 0 %.
TEST_F(SoftStarterTest, TheDemandedSpeedGoesToTheCurrentOutput)
{
    // The channel value is in hundredths of a mA. With range 1, 60 % gives 4 + 0.6 * 16 = 13.6 mA,
    // so 1360, and the release at 0 % still leaves 4 mA, so 400.
    struct Case {
        int Range;
        int32_t At60;
        int32_t AtRelease;
    } cases[] = {
        { 0, 1200, 0 },
        { 1, 1360, 400 },
    };
    for (const Case& c : cases) {
        Output(2, c.Range);
        TKroComponentSoftStarter* pump = Pump();
        Start();
        ASSERT_NE(pump->GetCurrentOutput(), nullptr);
        HKroHardware* out2 = CurrentChannel(2);

        Phase.Enter(*pump->GetActuator(), 60);
        Pass();
        EXPECT_EQ(Relay(1), 1);
        EXPECT_EQ(out2->GetValue(), c.At60) << c.Range;
        EXPECT_EQ(pump->GetSpeed(), 60);
        char text[8];
        pump->CopyValueText(text, sizeof text);
        EXPECT_STREQ(text, "60");
        // The flag is cleared before each UpdateStatus(), so that the check after it sees only
        // what that call did: set for the new speed, left alone when the speed is the same.
        pump->ClearState(VsRedraw);
        pump->UpdateStatus();
        EXPECT_STREQ(pump->GetDisplayText(), "60");
        EXPECT_TRUE(pump->HasState(VsRedraw)) << "a new speed is drawn";
        pump->ClearState(VsRedraw);
        pump->UpdateStatus();
        EXPECT_FALSE(pump->HasState(VsRedraw));
        EXPECT_STREQ(pump->GetDisplayText(), "60") << "the speed stays shown";

        Phase.Enter(*pump->GetActuator(), 80);
        // No Pass() runs in between, so the speed has to be taken over by Enter() itself.
        EXPECT_EQ(pump->GetSpeed(), 80) << "a new demand brings its own speed";
        Phase.Leave(*pump->GetActuator());
        Pass();
        EXPECT_EQ(Relay(1), 0);
        EXPECT_EQ(out2->GetValue(), c.AtRelease);
        EXPECT_EQ(pump->GetSpeed(), 0);
        // Empties the list, so that the next range starts with its own pump and output instead of
        // a second pair with the same relay and number.
        List.Clear();
    }
}

// The register of OUT-mA1 holds converter counts: 12 mA are 2162 counts,
// 20 mA 3648.
TEST_F(SoftStarterTest, TheOutputRegisterHoldsCounts)
{
    Output(1);
    TKroComponentSoftStarter* pump = Pump();
    Start();
    Phase.Enter(*pump->GetActuator(), 60);
    // Read without a Pass(): entering the phase already writes the register. The scale is not
    // purely proportional, as 60 % of 3648 would be 2189 and not 2162.
    EXPECT_EQ(Counts(1), 2162);
    Phase.Enter(*pump->GetActuator(), 100);
    EXPECT_EQ(Counts(1), 3648);
    Phase.Leave(*pump->GetActuator());
    EXPECT_EQ(Counts(1), 0);
}

// The percentage field while the current output is bound, the check box
// otherwise.
TEST_F(SoftStarterTest, TheActuatorIsAPercentageFieldWhileTheOutputIsBound)
{
    struct Case {
        int Channel; // 0: unbound, -1: no current output at all
        uint8_t Kind;
    } cases[] = {
        { 1, ActuatorPercentage },
        { 0, ActuatorCheckBox },
        { -1, ActuatorCheckBox },
    };
    for (const Case& c : cases) {
        if (c.Channel >= 0)
            Output(c.Channel);
        TKroComponentSoftStarter* pump = Pump();
        // A preset value, so that the check after Start() shows what the start wrote and not what
        // the actuator happened to hold.
        pump->GetActuator()->EditorKind = 7;
        Start();
        EXPECT_EQ(pump->GetActuator()->EditorKind, c.Kind) << c.Channel;
        // An output that exists but has no channel keeps its link of 4; only the missing element
        // resets it to 0.
        EXPECT_EQ(pump->CurrentOutputLink, c.Channel < 0 ? 0 : 4) << "a missing output clears the link";
        pump->GetActuator()->EditorKind = 7;
        pump->RefreshOutput();
        // Once the link is 0, RefreshOutput() leaves the actuator alone, so the preset 7 survives
        // in the third case.
        EXPECT_EQ(pump->GetActuator()->EditorKind, c.Channel < 0 ? 7 : c.Kind) << "refreshed while linked";
        List.Clear();
    }
}

TEST_F(SoftStarterTest, TheCurrentOutputShowsTheStartersTextsAndGoesWithItsRelay)
{
    TestCurrentOutput* output = Output(1);
    // The user suffix 2 is the pump's own key; the output shows it too, as the end of "HP pump 2".
    TKroComponentSoftStarter* pump = Pump(PumpOn1 + "<usr>2</usr>\n");
    Start();
    EXPECT_EQ(output->ReportHeaderOff, 1);
    EXPECT_STREQ(output->ShortName, "PU1");
    EXPECT_STREQ(output->TypeCode, "PU");
    EXPECT_STREQ(output->GetText(), "HP pump 2");

    pump->SetHardwareNumber(0);
    EXPECT_EQ(output->GetBoundChannel(), nullptr) << "releasing the relay releases the output";
    EXPECT_EQ(pump->GetActuator()->EditorKind, ActuatorCheckBox);
    char text[8];
    pump->CopyValueText(text, sizeof text);
    EXPECT_STREQ(text, "0") << "the relay's text without a bound output";
}

// Without a bound current output the starter is a plain relay output.
TEST_F(SoftStarterTest, WithoutABoundOutputOnlyTheRelaySwitches)
{
    Output(0);
    TKroComponentSoftStarter* pump = Pump();
    Start();
    Phase.Enter(*pump->GetActuator(), 60);
    Pass();
    EXPECT_EQ(Relay(1), 1);
    EXPECT_EQ(pump->GetSpeed(), 60) << "kept for an output bound later";
    EXPECT_EQ(Counts(1), 0);
    EXPECT_EQ(Counts(2), 0);
    char text[8];
    pump->CopyValueText(text, sizeof text);
    // The text falls back to the relay state, 1 for on, although the pump still holds a speed of
    // 60.
    EXPECT_STREQ(text, "1");
}

} // namespace
