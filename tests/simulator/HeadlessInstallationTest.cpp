/*
 * Follows the installation's maint value from the default settings through a headless run to two
 * results: the printed line of monitor 5 and the maintenance line in the program report.
 */
#include "HeadlessRun.h"
#include "support/TestDataRoot.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Default settings with the installation as element 5 and no unit.
std::string InstallationSettings(const char* maint)
{
    // The leading std::string makes the + below join strings; two plain literals or pointers could
    // not be added.
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<data>\n<element_list>\n"
                       "<element>\n<ttl>RO</ttl>\n<eid>15</eid>\n<rf>5</rf>\n<maint>")
        + maint + "</maint>\n</element>\n</element_list>\n</data>\n";
}

TEST(HeadlessInstallation, TheStoredMonitoringSwitchesTheMaintenanceMonitor)
{
    struct Case {
        const char* Maint;
        const char* Monitor;
        const char* ReportLine;
    } cases[] = {
        { "1", "monitor 5 1 1 0 Maintenance\n", " Maintenance        : On\n" },
        { "0", "monitor 5 1 0 0 Maintenance\n", " Maintenance        : Off\n" },
    };
    for (const Case& c : cases) {
        // A new root for each case keeps anything the first run stored away from the second.
        TestDataRoot root;
        root.WriteFile("FlashDrive/c_qtx7x2x.dft", InstallationSettings(c.Maint));
        HeadlessResult result = RunHeadless(root.Path(), "tick 3\nprint monitor 5\n");
        EXPECT_EQ(result.ExitCode, 0) << result.Output;
        EXPECT_EQ(result.Output, c.Monitor) << c.Maint;
        // The run itself writes this report, so it can be read only after RunHeadless.
        const std::string report = root.ReadFile("Simulator/SimDrives/RAMDrive/a_program.txt");
        EXPECT_NE(report.find("\nInstallation - \n"), std::string::npos) << report;
        EXPECT_NE(report.find(c.ReportLine), std::string::npos) << report;
    }
}

} // namespace
