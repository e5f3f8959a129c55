/*
 * Checks what the detector monitors and the start flags report, by running scripts through
 * RunHeadless and comparing the printed lines. The fixture writes the same default elements before
 * each test. Runs within one test share a data root, so a later run starts from what an earlier
 * one stored; the clean start depends on that order.
 */
#include "HeadlessRun.h"
#include "support/TestDataRoot.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// Default settings with the device's own detectors and the battery,
// numbered 1 to 4.
const char* const DetectorSettings = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<data>\n<element_list>\n"
                                     "<element>\n<ttl>PF</ttl>\n<eid>1</eid>\n<rf>1</rf>\n</element>\n"
                                     "<element>\n<ttl>BAT</ttl>\n<eid>2</eid>\n<rf>2</rf>\n</element>\n"
                                     "<element>\n<ttl>FIL</ttl>\n<eid>3</eid>\n<rf>3</rf>\n</element>\n"
                                     "<element>\n<ttl>CLK</ttl>\n<eid>4</eid>\n<rf>4</rf>\n</element>\n"
                                     "</element_list>\n</data>\n";

int Count(const std::string& text, const std::string& part)
{
    int count = 0;
    // The search resumes one character after each hit, not after its end, so overlapping hits
    // count too: "aa" is found twice in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

class HeadlessDetectorsTest : public ::testing::Test {
protected:
    TestDataRoot Root;

    void SetUp() override { Root.WriteFile("FlashDrive/c_qtx7x2x.dft", DetectorSettings); }
    HeadlessResult Run(const std::string& script) { return RunHeadless(Root.Path(), script); }
};

TEST_F(HeadlessDetectorsTest, TheDetectorsReportTheStartFromTheDefaultSettings)
{
    // The last digit of monitors 1 and 3 is 1 after the first pass and 0 after the second, hence
    // the prints on both sides of the second tick. Asking for "3 2" or "9" prints "-" and is no
    // error.
    HeadlessResult result = Run("print monitor 1\n"
                                "tick\n"
                                "print startflags\n"
                                "print monitor 1\nprint monitor 2\nprint monitor 3\nprint monitor 4\n"
                                "tick\n"
                                "print monitor 1\nprint monitor 3\n"
                                "print monitor 3 2\nprint monitor 9\n");
    EXPECT_EQ(result.ExitCode, 0) << result.Output;
    EXPECT_EQ(result.Output,
        "monitor 1 1 1 1 Power failure\n"
        "startflags 32\n"
        "monitor 1 1 1 1 Power failure\n"
        "monitor 2 1 0 0 Battery\n"
        "monitor 3 1 1 1 Default settings\n"
        "monitor 4 1 1 0 Set clock\n"
        "monitor 1 1 1 0 Power failure\n"
        "monitor 3 1 1 0 Default settings\n"
        "monitor 3 2 -\n"
        "monitor 9 1 -\n");
}

TEST_F(HeadlessDetectorsTest, ACleanStartRaisesNothingAndAMissingLanguageFileIsShown)
{
    ASSERT_EQ(Run("print startflags\n").Output, "startflags 32\n") << "the first start stores the settings";

    HeadlessResult clean = Run("tick\nprint startflags\nprint monitor 3\ntick 20\nprint monitor 3\n");
    EXPECT_EQ(clean.ExitCode, 0) << clean.Output;
    EXPECT_EQ(clean.Output.rfind("startflags 0\n", 0), 0u) << clean.Output;
    EXPECT_EQ(Count(clean.Output, "\nmonitor 3 1 1 0 "), 2) << "inactive after the first pass and later";
    EXPECT_EQ(Count(clean.Output, "monitor 3 1 1 1"), 0) << clean.Output;

    // The settings stored by the first run are still there, so the flags are 2 without the 32 of
    // the first start.
    std::remove(Root.HostPath("FlashDrive/c_english.lan").c_str());
    HeadlessResult missing = Run("tick\nprint startflags\nprint monitor 3\n");
    EXPECT_EQ(missing.ExitCode, 0) << missing.Output;
    EXPECT_EQ(missing.Output, "startflags 2\nmonitor 3 1 1 1 Language file\n");
}

TEST_F(HeadlessDetectorsTest, ABadMonitorCommandStopsTheScript)
{
    // Each bad line needs a run of its own, because it ends its script with exit code 2. Unlike
    // the unused 9 above, 150 is refused outright.
    for (const char* line : { "print monitor\n", "print monitor 150\n", "print monitor 3 0\n", "print monitor x\n",
             "print monitor 3 1 1\n" }) {
        HeadlessResult result = Run(line);
        EXPECT_EQ(result.ExitCode, 2) << line;
        EXPECT_NE(result.Output.find("line 1: print monitor wants"), std::string::npos) << result.Output;
    }
}

} // namespace
