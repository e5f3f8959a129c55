/*
 * Compares the text report of a process line by line with literal expectations. The fixture
 * relates timed and untimed phases to three elements and loads their names from a test language
 * file; WriteReport then fills a line stream. Enabling the process decides whether its phases
 * appear, and enabling a control decides whether its item does. The last test builds a process
 * without the fixture to look at names whose texts are missing.
 */
#include "ProcessFixture.h"
#include "ProcessTexts.h"

#include "support/LineStream.h"
#include "support/TestDataRoot.h"
#include "support/TestLanguage.h"

#include <string>
#include <vector>

namespace {

constexpr uint32_t NoCodes[] = { PhaseListEnd };
constexpr uint32_t OnA[] = { 2100, PhaseListEnd };

using Lines = std::vector<std::string>;

// A rinse of a ten-second phase, a five-minute phase named "Flush" and an
// untimed phase, over the actuators A and B and a switch monitor.
class ProcessReportTest : public ProcessFixture {
protected:
    ProcessReportTest()
    {
        Process->AddPhase(new TKroSubProcessTime(1, PhaseNameNumbered, 10, 0, &Unit->Activator, OnA, NoCodes));
        Process->AddPhase(new TKroSubProcessTime(2, 1, 5, 1, &Unit->Activator, NoCodes, NoCodes));
        Process->AddPhase(new TKroSubProcess(3, PhaseNameStep, &Unit->Activator, NoCodes, OnA));
    }
    void SetUp() override
    {
        ProcessFixture::SetUp();
        Build();
        // Build loads the texts of the list's direct children. The process is a child of the unit,
        // so its texts are loaded here.
        Process->LoadTexts();
    }
    Lines Report()
    {
        LineStream stream;
        Process->WriteReport(&stream);
        return stream.Lines;
    }

    TestDataRoot Root;
    // Built from Root, so it has to be declared after it.
    TestLanguage Texts { Root, ProcessTexts };
    TestSwitchKind* A = Add(NamedSwitch(2100, "A"));
    TestSwitchKind* B = Add(NamedSwitch(2101, "B"));
    TestWatchKind* S = Add(new TestWatchKind(1000, 1, "S"));
    TKroProcess* Process = AddProcess(NewProcess());
};

TEST_F(ProcessReportTest, AProcessTheOperatorDidNotEnableReportsOnlyItsHeader)
{
    EXPECT_EQ(Report(), (Lines { "----------------------------", "Rinse", " Activate           : Off" }));
}

TEST_F(ProcessReportTest, AnEnabledProcessReportsEveryPhaseWithItsItems)
{
    Process->SetPropBits(ProcessEnabled);
    ItemFor(NextPhase(Process->FirstPhase()), &B->Actuator)->State = 1;
    B->Actuator.Disable();
    // B has a state in two phases, yet no line while its actuator is disabled. A is reported as 0
    // although the first phase names it in its on list: the line shows the chosen state, not the
    // resulting demand.
    ItemFor(Process->FirstPhase(), &B->Actuator)->State = 4;
    EXPECT_EQ(Report(), (Lines {
        "----------------------------", "Rinse", " Activate           : On",
        "", "Step 1", " Time               : 10 s", " Unity              : s", "",
        " SW A               : 0", " WA S               : 0",
        "", "Flush", " Time               : 5 m", " Unity              : m", "",
        " SW A               : 0", " WA S               : 0",
        "", "Step",
        " SW A               : 0", " WA S               : 0",
    }));
    B->Actuator.Enable();
    // Entries 0 to 7 are the three header lines, a blank, the name, time and unit, and another
    // blank. SW A is entry 8, so SW B follows at 9 with the state 4 of the first phase.
    EXPECT_EQ(Report()[9], " SW B               : 4");
}

TEST_F(ProcessReportTest, TheSettingsRecordReportsAsTheProcess)
{
    LineStream stream;
    // The process is not enabled here, so both ways of reporting give the three header lines.
    Process->Report(&stream);
    EXPECT_EQ(stream.Lines, Report());
}

TEST_F(ProcessReportTest, NamesComeFromTheLanguageFile)
{
    std::vector<std::string> names;
    for (TKroSubProcess* phase = Process->FirstPhase(); phase; phase = NextPhase(phase))
        names.emplace_back(phase->GetName());
    EXPECT_EQ(names, (std::vector<std::string> { "Step 1", "Flush", "Step" }));
}

// The built-in texts have no phase names, and a process whose section is
// missing has empty texts.
TEST(ProcessTextsTest, MissingTextsLeaveEmptyNames)
{
    TestDataRoot root;
    TestLanguage texts { root, "[ID]\nQTX\n1000\n[]\n[SubProcess]\nStep\nTime\n[]\n" };
    TKroActivator requester;
    TKroProcess process("[Nowhere]", 3, TKroRect { 0, 20, 800, 40 }, nullptr, 5200);
    // Name index 2 finds no text and gives an empty name, while the numbered phase below still
    // gets the step word and its own number.
    process.AddPhase(new TKroSubProcess(1, 2, &requester, NoCodes, NoCodes));
    process.AddPhase(new TKroSubProcess(2, PhaseNameNumbered, &requester, NoCodes, NoCodes));
    process.LoadTexts();
    EXPECT_STREQ(process.GetText(), "");
    EXPECT_STREQ(process.GetStatusText(), "");
    EXPECT_STREQ(process.FirstPhase()->GetName(), "");
    EXPECT_STREQ(NextPhase(process.FirstPhase())->GetName(), "Step 2");
}

} // namespace
