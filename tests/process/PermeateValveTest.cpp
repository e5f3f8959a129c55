/*
 * Checks how a permeate valve drives its relay, either following its demands or regulating by a
 * linked conductivity. A typical test lists a conductivity and a valve, calls Start so that the
 * link number is resolved, sets the cell's value, lets a phase place a demand on the valve's
 * actuator and runs passes. Data bit 0 of the demand selects regulation; its delays count tick
 * passes, ten to a second. The relay register is the observed result.
 */
#include "OutputFixture.h"
#include "process/TKroPermeateValve.h"
#include "support/LineStream.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The production phase marks its demands with data bit 0.
constexpr uint32_t Controlled = 0x1;

// The conductivity numbered 5 on CM1, in µS with two decimals.
const std::string ConductivityOnCm1 = "<ttl>CM</ttl>\n<rf>5</rf>\n<hwif>\n<hwn>1</hwn>\n<hwt>5</hwt>\n</hwif>\n";

class PermeateValveTest : public OutputFixture {
protected:
    // Both kinds sit on relay 2, so a test that tries them in turn has to clear the list in
    // between. The keys are appended after the common ones, and a link among them is resolved at
    // Start.
    TKroPermeateValve* Valve(uint32_t reference, const std::string& keys)
    {
        return Add(new TKroPermeateValve(reference), reference == PermeateValveNormal ? 33 : 34,
            "<ttl>PV</ttl>\n<na>PV1</na>\n" + OnRelay(2) + keys);
    }
    TestConductivity* Cell(const std::string& keys = ConductivityOnCm1)
    {
        return Add(new TestConductivity, 21, keys);
    }
};

TEST_F(PermeateValveTest, KeysAndDefaults)
{
    TKroPermeateValve* valve = Add(new TKroPermeateValve(PermeateValveNormal), 33, "");
    EXPECT_EQ(valve->GetConfigured(), 7);
    EXPECT_EQ(valve->Inverted, 0);
    const std::string saved = SavedText(*valve);
    EXPECT_NE(saved.find("</hwif>\n<rss_link>0</rss_link>\n<limit>80</limit>\n<on>2</on>\n<off>10</off>\n"
                         "<cmlink>0</cmlink>\n</element>\n"),
        std::string::npos)
        << saved;
    TKroPermeateValve inverted(PermeateValveInverted);
    EXPECT_EQ(inverted.Inverted, 1);
    EXPECT_EQ(inverted.ReferenceControl->Number(), 2104u);
    EXPECT_EQ(inverted.GetActuator()->Number(), 2104u);
}

// "limit" 80 µS, "on" 2 s, "off" 10 s: the normal valve opens to rinse while
// the conductivity is above the limit, the inverted one closes. The first
// tick of the controlled mode switches at once by the present value; later
// a rise above the limit takes 20 ticks, a fall to it or below 100.
TEST_F(PermeateValveTest, RegulatesByTheLinkedConductivity)
{
    struct Step {
        uint32_t Value;
        int Ticks; // to the change; -1: none within 200
        int Relay;
    };
    // Values have two decimals, so 8000 is exactly the 80 µS limit and not above it. It changes
    // nothing for the normal valve, which comes from 7000, but is a fall for the inverted one,
    // which comes from 9000 and switches after 100 ticks, 10 s.
    struct Case {
        uint32_t Reference;
        Step Steps[4];
    } cases[] = {
        { PermeateValveNormal, { { 9000, 1, 1 }, { 7000, 100, 0 }, { 8000, -1, 0 }, { 8001, 20, 1 } } },
        { PermeateValveInverted, { { 7000, 1, 1 }, { 9000, 20, 0 }, { 8000, 100, 1 }, { 8001, 20, 0 } } },
    };
    for (const Case& c : cases) {
        TestConductivity* cell = Cell();
        TKroPermeateValve* valve = Valve(c.Reference, "<cmlink>5</cmlink>\n");
        Start();
        ASSERT_EQ(valve->GetConductivity(), cell);

        cell->Value = c.Steps[0].Value;
        Phase.Enter(*valve->GetActuator(), 1, Controlled);
        EXPECT_NE(valve->ElementFlags & ElementMarked, 0u) << "controlled mode";
        EXPECT_NE(valve->ElementFlags & ElementOn, 0u);
        Pass(false);
        EXPECT_EQ(Relay(2), 0) << c.Reference << ": the demand does not switch, nor does a touch pass";
        for (const Step& step : c.Steps) {
            cell->Value = step.Value;
            EXPECT_EQ(TicksToChange(2, 200), step.Ticks) << c.Reference << " at " << step.Value;
            EXPECT_EQ(Relay(2), step.Relay) << c.Reference << " at " << step.Value;
        }

        // Touch passes between the ticks count nothing.
        const int relay = Relay(2);
        // The last step left the value above the limit for both kinds, so 7000 starts the 100 tick
        // delay. 99 ticks must change nothing; if touch passes counted too, the relay would have
        // switched after about 50.
        cell->Value = 7000;
        for (int tick = 1; tick < 100; ++tick) {
            Pass();
            Pass(false);
        }
        EXPECT_EQ(Relay(2), relay);
        Pass();
        EXPECT_EQ(Relay(2), 1 - relay);

        Phase.Leave(*valve->GetActuator());
        Pass();
        EXPECT_EQ(valve->ElementFlags & ElementMarked, 0u);
        EXPECT_EQ(Relay(2), 0) << c.Reference << ": the release switches the relay off";
        // 110 passes outlast the longer delay, and the two values ask the normal and the inverted
        // valve in turn to open, so a regulation still going would show.
        for (uint32_t value : { 9000u, 7000u }) {
            cell->Value = value;
            Passes(110);
            EXPECT_EQ(Relay(2), 0) << c.Reference << ": no regulation without the controlled mode";
        }
        List.Clear();
    }
}

// The regulation started by one controlled demand goes on when a further
// controlled demand comes: its counters are not started again.
TEST_F(PermeateValveTest, AFurtherControlledDemandKeepsTheRegulationGoing)
{
    TestConductivity* cell = Cell();
    TKroPermeateValve* valve = Valve(PermeateValveNormal, "<cmlink>5</cmlink>\n");
    Start();
    cell->Value = 9000;
    Phase.Enter(*valve->GetActuator(), 1, Controlled);
    Pass();
    ASSERT_EQ(Relay(2), 1);
    cell->Value = 7000;
    // Half of the 100 ticks pass before the second demand, so 50 remain. A restart would give 1,
    // by switching at once, or a full 100.
    Passes(50);
    TestPhase second;
    second.Enter(*valve->GetActuator(), 1, Controlled);
    EXPECT_EQ(TicksToChange(2, 200), 50);
}

TEST_F(PermeateValveTest, WithoutControlTheValveFollowsItsDemands)
{
    TestConductivity* cell = Cell();
    TKroPermeateValve* valve = Valve(PermeateValveInverted, "<cmlink>5</cmlink>\n");
    Start();
    cell->Value = 9000;
    // Bit 0 is clear, so the demand alone opens the valve although it is the inverted kind. At 90
    // µS a regulating inverted valve would close after 20 ticks at the latest, which the 30 passes
    // below would catch.
    Phase.Enter(*valve->GetActuator(), 1, 0x2);
    EXPECT_EQ(valve->ElementFlags & (ElementMarked | PermeateRegulating), 0u);
    Pass();
    EXPECT_EQ(Relay(2), 1);
    Passes(30);
    EXPECT_EQ(Relay(2), 1) << "no regulation";
    Phase.Leave(*valve->GetActuator());
    Pass();
    EXPECT_EQ(Relay(2), 0);
}

// A controlled valve without a conductivity it could read stays open.
TEST_F(PermeateValveTest, WithoutABoundConductivityTheControlledValveOpens)
{
    struct Case {
        bool Cell;
        const char* CellKeys;
        const char* Link;
    } cases[] = {
        { false, "", "<cmlink>5</cmlink>\n" },
        { true, "<ttl>CM</ttl>\n<rf>5</rf>\n", "<cmlink>5</cmlink>\n" },
        { true, ConductivityOnCm1.c_str(), "<cmlink>6</cmlink>\n" },
    };
    for (const Case& c : cases) {
        // A value of 0 would keep a regulating normal valve closed, so the open relay shows that
        // the reading is not used.
        if (c.Cell)
            Cell(c.CellKeys)->Value = 0;
        TKroPermeateValve* valve = Valve(PermeateValveNormal, c.Link);
        Start();
        Phase.Enter(*valve->GetActuator(), 1, Controlled);
        Pass(false);
        EXPECT_EQ(Relay(2), 0) << c.Link << ": only a tick opens it";
        Pass();
        EXPECT_EQ(Relay(2), 1) << c.Link;
        Phase.Leave(*valve->GetActuator());
        Pass();
        EXPECT_EQ(Relay(2), 0);
        List.Clear();
    }
}

TEST_F(PermeateValveTest, ReportLinesNameTheConductivityAndTheRegulation)
{
    Cell();
    TKroPermeateValve* valve = Valve(PermeateValveNormal, "<cmlink>5</cmlink>\n<limit>65</limit>\n<on>3</on>\n");
    TKroPermeateValve* alone = Valve(PermeateValveInverted, "<cmlink>8</cmlink>\n");
    Start();
    // The report stops at the first thing missing: 10 lines with a conductivity, 7 when no element
    // carries the linked number, 6 without a hardware channel.
    LineStream report;
    valve->WriteReport(&report);
    ASSERT_EQ(report.Lines.size(), 10u);
    EXPECT_EQ(report.Lines[2], "Perm. valve - PV1");
    EXPECT_EQ(report.Lines[5], " Hardware           : OUT2");
    EXPECT_EQ(report.Lines[6], " Conductivity       : Conductiv.");
    EXPECT_EQ(report.Lines[7], " CM Limit           : 65 \xB5S");
    EXPECT_EQ(report.Lines[8], " Delay off          : 10 s");
    EXPECT_EQ(report.Lines[9], " Delay on           : 3 s");

    LineStream short_;
    alone->WriteReport(&short_);
    ASSERT_EQ(short_.Lines.size(), 7u);
    EXPECT_EQ(short_.Lines[6], " Conductivity       : ---");

    alone->SetHardwareNumber(0);
    LineStream unbound;
    alone->WriteReport(&unbound);
    ASSERT_EQ(unbound.Lines.size(), 6u);
    EXPECT_EQ(unbound.Lines[5], " Hardware           : ---");
}

TEST_F(PermeateValveTest, StatusUpdatesAnswerAStateChange)
{
    TKroPermeateValve* valve = Valve(PermeateValveNormal, "");
    Start();
    valve->ElementFlags |= ElementTextsChanged;
    EXPECT_EQ(valve->UpdateStatus(), int(ElementStateChanged));
    // The second call gives the same answer although the flag was set once, so the first call does
    // not use it up.
    EXPECT_EQ(valve->UpdateStatus(), int(ElementStateChanged));
    EXPECT_STREQ(valve->GetDisplayText(), "");
}

} // namespace
