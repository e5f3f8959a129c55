#include "simulator/HeadlessRun.h"
#include "support/TestDataRoot.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Touches on the simulated display: the alarm messages' Close, Menu, the
// main menu's Service, the service menu's Resets, the Resets buttons and
// the confirm box's Cancel and OK.
const std::string OpenResets = "tick 50\n"
                               "tap 255 391\n"
                               "tap 70 461\n"
                               "tap 100 351\n"
                               "tap 300 190\n";
constexpr const char* CancelTap = "tap 570 252\n";
constexpr const char* OkTap = "tap 656 252\n";

const std::string HistoryFile = "Simulator/SimDrives/RAMDrive/a_alarm.log";
const std::string HistoryImage = "Simulator/SimDrives/FlashKRO/c_alarm.log";
const std::string CardFile = "Simulator/SimDrives/SD_Card/QTX7800/log/750342/alarm/AL260105.CSV";

// Counters 3600 s (production, NovRAM 101-104) and 7200 s (maintenance,
// 105-108) on a device that ran once before, so that they start from
// these copies.
class HeadlessResetsTest : public ::testing::Test {
protected:
    TestDataRoot Root;

    void SetUp() override
    {
        Root.UseDefaultInstallation();
        ASSERT_EQ(RunHeadless(Root.Path(), "start\ntick 10\n").ExitCode, 0);
        Root.WriteFile(CardFile, "card record\n");
    }
    HeadlessResult Run(const std::string& taps)
    {
        return RunHeadless(Root.Path(),
            "novram 65 10 0E 00 00 20 1C 00 00\nstart\n" + OpenResets + taps + "print windows\nprint novram 65 8\n");
    }
};

TEST_F(HeadlessResetsTest, EachResetAfterItsConfirmation)
{
    const struct {
        const char* Button;
        const char* NovRam;
        bool HistoryEmptied;
    } cases[] = {
        { "tap 600 75\n", "novram 00 00 00 00 20 1C 00 00\n", false },
        { "tap 600 135\n", "novram 10 0E 00 00 00 00 00 00\n", false },
        { "tap 600 195\n", "novram 10 0E 00 00 20 1C 00 00\n", true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Button);
        const HeadlessResult cancelled = Run(std::string(c.Button) + CancelTap);
        EXPECT_EQ(cancelled.ExitCode, 0);
        EXPECT_EQ(cancelled.Output, "windows 1 9000 9050\nnovram 10 0E 00 00 20 1C 00 00\n");
        const std::string history = Root.ReadFile(HistoryFile);
        EXPECT_NE(history, "");

        const HeadlessResult confirmed = Run(std::string(c.Button) + OkTap);
        EXPECT_EQ(confirmed.Output, std::string("windows 1 9000 9050\n") + c.NovRam);
        EXPECT_EQ(Root.ReadFile(HistoryFile) == "", c.HistoryEmptied);
        EXPECT_EQ(Root.ReadFile(HistoryImage) == "", c.HistoryEmptied);
        EXPECT_EQ(Root.ReadFile(CardFile), "card record\n") << "the card is left alone";
    }
}

} // namespace
