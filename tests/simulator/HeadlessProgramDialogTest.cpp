#include "HeadlessRun.h"
#include "support/TestDataRoot.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

// Menu, Installation, "to standby ?" confirmed, Programming, Units, then
// the unit menu's entry at y: 110 production, 150 rinse.
std::string OpenUnitEntry(int y)
{
    return "tick 3\ntap 70 459\ntap 100 190\ntap 345 222\ntap 300 110\ntap 300 110\ntap 300 " + std::to_string(y)
        + "\nprint windows\n";
}
// The production dialog opens on its first step, whose rows are the inlet
// valve (y 133), the pump (173) and the flush valve (213).
const std::string OpenProductionDialog = OpenUnitEntry(110);
// The dialog's close button, then the unit's, the programming and the
// installation menu's, then the main menu's: leaving it saves the settings.
const std::string CloseEverything = "tap 594 432\n"
                                    "tap 300 432\n"
                                    "tap 300 432\n"
                                    "tap 300 432\n"
                                    "tap 100 432\n"
                                    "print windows\n";

// The empty tank starts production; the relays of OUT1-OUT3 of every pass.
std::string ProductionCycle(int passes)
{
    std::string script = "input 1 closed\ninput 2 closed\n";
    for (int i = 0; i < passes; ++i)
        script += "tick\nprint relays\n";
    return script;
}

// The relays lines as runs of OUT1-OUT3, e.g. "100 x10, 000 x30"; other
// lines are kept as they are.
std::string RelayRuns(const std::string& output)
{
    std::istringstream lines(output);
    std::string line;
    std::string runs;
    std::string last;
    int count = 0;
    auto flush = [&] {
        if (count)
            runs += last + " x" + std::to_string(count) + '\n';
        count = 0;
    };
    while (std::getline(lines, line)) {
        if (line.rfind("relays ", 0) != 0) {
            flush();
            runs += line + '\n';
            continue;
        }
        const std::string state { line[7], line[9], line[11] };
        if (state != last)
            flush();
        last = state;
        ++count;
    }
    flush();
    return runs;
}

class HeadlessProgramDialogTest : public ::testing::Test {
protected:
    HeadlessProgramDialogTest()
    {
        std::ifstream file(std::string(RO_TEST_DATA) + "/dialogs/ro_plant.xml");
        Root.WriteFile("FlashDrive/c_qtx7x2x.dft",
            std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>()));
    }

    TestDataRoot Root;
};

// Step 1 of the plant's production (1 s) drives the inlet valve; steps 2
// (0 s, skipped), 3 (1 s), production and step 5 drive no relay.
TEST_F(HeadlessProgramDialogTest, ThePlantAsItIsSet)
{
    HeadlessResult result = RunHeadless(Root.Path(), "tick 3\n" + ProductionCycle(30));
    ASSERT_EQ(result.ExitCode, 0) << result.Output;
    EXPECT_EQ(RelayRuns(result.Output), "100 x10\n000 x20\n");
}

// In step 1 the inlet valve is unticked and the pump ticked; once the main
// menu is left the settings file holds the step's new state bytes and the
// next production runs the pump in step 1 instead of the inlet valve.
TEST_F(HeadlessProgramDialogTest, ItemsTickedInAPhaseSwitchTheirRelaysInThatPhase)
{
    HeadlessResult result = RunHeadless(
        Root.Path(), OpenProductionDialog + "tap 601 133\ntap 601 173\n" + CloseEverything + ProductionCycle(30));
    ASSERT_EQ(result.ExitCode, 0) << result.Output;
    EXPECT_EQ(RelayRuns(result.Output),
        "windows 1 1000 2000 5000 5100\n"
        "windows\n"
        "010 x10\n"
        "000 x20\n");

    const std::string saved = Root.ReadFile("Simulator/SimDrives/FlashKRO/c_program.xml");
    const size_t production = saved.find("<processlist>\n<process>\n<id>2</id>");
    ASSERT_NE(production, std::string::npos) << saved;
    const size_t step1 = saved.find("<sub>\n<rellist>\n", production);
    ASSERT_NE(step1, std::string::npos);
    EXPECT_EQ(saved.substr(step1, saved.find("</rellist>", step1) - step1),
        "<sub>\n<rellist>\n<r>00</r>\n<r>01</r>\n<r>00</r>\n");
}

// Closing the dialog saves nothing: the flush valve ticked in step 1 reaches
// the settings file only when the main menu is left.
TEST_F(HeadlessProgramDialogTest, NothingIsSavedBeforeTheMainMenuIsLeft)
{
    HeadlessResult result
        = RunHeadless(Root.Path(), OpenProductionDialog + "tap 601 213\ntap 594 432\nprint windows\n");
    ASSERT_EQ(result.ExitCode, 0) << result.Output;
    EXPECT_EQ(result.Output, "windows 1 1000 2000 5000 5100\nwindows 1 1000 2000 5000\n");
    EXPECT_EQ(Root.ReadFile("Simulator/SimDrives/FlashKRO/c_program.xml").find("<r>01</r>\n<r>00</r>\n<r>01</r>"),
        std::string::npos);
}

// The rinse activated on its properties page is saved in its own process
// group when the main menu is left.
TEST_F(HeadlessProgramDialogTest, TheActivatedRinseIsSavedInItsProcessGroup)
{
    HeadlessResult result = RunHeadless(Root.Path(), OpenUnitEntry(150) + "tap 600 80\n" + CloseEverything);
    ASSERT_EQ(result.ExitCode, 0) << result.Output;
    EXPECT_EQ(result.Output, "windows 1 1000 2000 5000 5200\nwindows\n");
    const std::string saved = Root.ReadFile("Simulator/SimDrives/FlashKRO/c_program.xml");
    const size_t rinse = saved.find("<process>\n<id>3</id>");
    ASSERT_NE(rinse, std::string::npos) << saved;
    const size_t prop = saved.find("<prop>", rinse);
    ASSERT_NE(prop, std::string::npos);
    EXPECT_LT(prop, saved.find("</process>", rinse));
    EXPECT_EQ(saved.substr(prop, 17), "<prop>0003</prop>");
}

} // namespace
