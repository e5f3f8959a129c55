/*
 * Runs a simulated device with alarm media and checks what ends up in the port, mail and card
 * files below the test root. The output tests build a settings text, start the device, look the
 * medium up in the registry, open the pressure switch for 12 ticks and read the file back. A log
 * that is ready from the start then holds three records: power failure on, power failure off,
 * switch on. A later change sets the medium's Prop first and then calls its apply method, which
 * carries the change to logs, port and monitor.
 */
#include "MediaDeviceFixture.h"

#include "hardware/HKroComPort.h"
#include "hardware/HKroSMTP_Port.h"
#include "hardware/HKroStreamMMC.h"
#include "logging/TKroAlarmLog.h"
#include "logging/TKroEmail.h"
#include "logging/TKroLog.h"
#include "logging/TKroMMC.h"
#include "logging/TKroSerialPort.h"
#include "process/TKroMonitorMedia.h"

#include <string>
#include <vector>

namespace {

// Capture files below the test root. The tests take a missing file as proof that nothing was sent,
// so a file left by an earlier case has to be removed first.
const std::string Rs485File = "Simulator/rs485.txt";
const std::string Rs232File = "Simulator/rs232.txt";
const std::string MailFile = "Simulator/mail.txt";

// Keeps the lines that end in a newline and drops an unended tail: "a\nb" gives one line. A size
// check of 3 therefore also shows that the third record got its line end.
std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// An e-mail medium's own keys; no server keeps the default.
std::string MailKeys(const std::string& server, const std::string& address)
{
    // An empty server leaves the "smtp" key out, so the medium's default applies. An empty address
    // still writes an empty "email" key.
    return (server.empty() ? "" : "<smtp>" + server + "</smtp>\n") + "<email>" + address + "</email>\n";
}

class MediaOutputTest : public MediaDeviceTest {};

TEST_F(MediaOutputTest, SerialOutputsWriteWholeAlarmLinesToTheirPorts)
{
    // The RS485 alarm log is switched on; its stored "prop" lacks the ready
    // bit, which the medium sets again. The RS232 output's log is off.
    Start(PowerDetector() + PressureSwitch() + Medium("485", 71, 2, 0, "", Sub(1))
        + Medium("232", 75, 3, 0, "", Sub(0)));
    // The cast gives null for an empty slot or another type, and the ASSERT then ends the test
    // before the pointer is used.
    auto* rs485 = dynamic_cast<TKroSerialPort*>(Registry.RegSerialPortRs485);
    ASSERT_NE(rs485, nullptr);
    EXPECT_EQ(rs485->GetPort(), static_cast<HKroStream*>(Registry.RegPortRs485));
    EXPECT_EQ(rs485->GetAlarmLog()->Prop, LogOn | LogReady);
    EXPECT_EQ(rs485->GetBaud(), 9600);
    EXPECT_STREQ(rs485->GetParityText(), "No");

    // Twelve ticks of 100 ms make 1.2 s, just past the switch's delay of 1 s, so its record is
    // written before the file is read.
    Alarm(true);
    const std::vector<std::string> lines = SplitLines(Root.ReadFile(Rs485File));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "02-11-2009,12:00,On  ,Power failure") << "the start-up record";
    EXPECT_EQ(lines[1], "05-01-2026,08:00,Off ,Power failure");
    // Searching backwards from position 0 can match at the start of the line alone, so the
    // record's beginning is compared and its tail left open.
    EXPECT_EQ(lines[2].rfind("05-01-2026,08:00,On  ,Press. switch", 0), 0u) << lines[2];
    EXPECT_FALSE(Root.Exists(Rs232File)) << "a log that is off writes nothing";
}

TEST_F(MediaOutputTest, MailIsSentOnlyThroughAConfiguredServerToAValidAddress)
{
    // The first case is the only one that sends; the others change the server, the activation or
    // the address and must leave no mail file.
    struct Case {
        const char* Name;
        std::string Server;
        std::string Address;
        int Prop;
        bool Sent;
    } cases[] = {
        { "configured", "192.000.002.025", "ops@example.com", 1, true },
        { "default server 0.0.0.0", "", "ops@example.com", 1, false },
        { "server 0.0.0.0", "000.000.000.000", "ops@example.com", 1, false },
        { "not activated", "192.000.002.025", "ops@example.com", 0, false },
        { "no address", "192.000.002.025", "", 1, false },
        { "shell text in the address", "192.000.002.025", "a@b.c;reboot", 1, false },
        { "two at signs", "192.000.002.025", "a@b@c", 1, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The root is shared by the cases, so the mail of the "configured" case would otherwise
        // still lie there and fail those after it.
        std::filesystem::remove(Root.HostPath(MailFile));
        Start(PowerDetector() + PressureSwitch() + Medium("EMA", 70, 2, c.Prop, MailKeys(c.Server, c.Address), Sub(1)));
        auto* email = dynamic_cast<TKroEmail*>(Registry.RegEmail);
        ASSERT_NE(email, nullptr);
        // The port follows "prop" alone: with a bad address or no server it is still enabled, and
        // yet no mail goes out.
        EXPECT_EQ(email->GetMailPort()->IsEnabled(), c.Prop == 1);
        Alarm(true);
        if (!c.Sent) {
            EXPECT_FALSE(Root.Exists(MailFile));
            continue;
        }
        const std::vector<std::string> lines = SplitLines(Root.ReadFile(MailFile));
        ASSERT_EQ(lines.size(), 3u) << Root.ReadFile(MailFile);
        EXPECT_EQ(lines[0], "192.0.2.25;ops@example.com;alarm;02-11-2009,12:00,On  ,Power failure");
        EXPECT_EQ(lines[2].rfind("192.0.2.25;ops@example.com;alarm;05-01-2026,08:00,On  ,Press. switch", 0), 0u)
            << lines[2];
    }
}

TEST_F(MediaOutputTest, DestinationAddresses)
{
    // 50 letters and the 5 characters of "@b.cd" make 55, the longest address accepted; one more
    // "e" makes 56 and is refused.
    const std::string longest = std::string(50, 'a') + "@b.cd";
    struct Case {
        std::string Address;
        bool Valid;
    } cases[] = {
        { "ops@example.com", true },
        { "first_last-2@plant.example.org", true },
        { longest, true },
        { longest + "e", false },
        { "", false },
        { "ops", false },
        { "@example.com", false },
        { "ops@", false },
        { "a@b@c", false },
        { "ops@example.com;rm", false },
        { "ops @example.com", false },
        { "$(id)@example.com", false },
        { "ops@example.com\n", false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(TKroEmail::IsValidAddress(c.Address.c_str()), c.Valid) << "\"" << c.Address << "\"";
    // A null pointer is answered with false, like the empty string.
    EXPECT_FALSE(TKroEmail::IsValidAddress(nullptr));
}

TEST_F(MediaOutputTest, TheNetworkMonitorReportsTroubleWhileTheMediumIsActivated)
{
    Start(Medium("EMA", 70, 2, 1, MailKeys("192.000.002.025", "ops@example.com")));
    auto* email = dynamic_cast<TKroEmail*>(Registry.RegEmail);
    ASSERT_NE(email, nullptr);
    TKroMonitorSMTP* monitor = email->GetNetworkMonitor();
    EXPECT_EQ(std::string(monitor->Name()), email->DisplayName);
    // The status is written straight into the network layer's record, which the monitor follows
    // within 1.2 s in both directions.
    GetNetworkRecord()->Status = 3;
    Ticks(12);
    EXPECT_TRUE(monitor->IsActive());
    GetNetworkRecord()->Status = 0;
    Ticks(12);
    EXPECT_FALSE(monitor->IsActive());

    // The monitor is inactive again before the medium is switched off, so the last check shows
    // that renewed trouble no longer raises it, not that an old alarm was reset.
    email->Prop = 0;
    email->ApplyActivation();
    GetNetworkRecord()->Status = 3;
    Ticks(12);
    EXPECT_FALSE(monitor->IsActive()) << "switched off with the medium";
    EXPECT_FALSE(email->GetMailPort()->IsEnabled());
}

TEST_F(MediaOutputTest, TheCardLogsWhileActivatedAndPresent)
{
    // The card and its folders must be there before the start, because the start-up record is
    // written during it.
    InsertCard();
    MakeCardLogFolders();
    Start(PowerDetector() + PressureSwitch() + Medium("SD", 72, 2, 1, "", Sub(3)));
    auto* card = dynamic_cast<TKroMMC*>(Registry.RegMmc);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->GetAlarmLog()->Prop, LogOn | LogReady);
    Alarm(true);
    std::vector<std::string> lines = SplitLines(CardAlarmFile());
    ASSERT_EQ(lines.size(), 3u) << CardAlarmFile();
    EXPECT_EQ(lines[0], "02-11-2009,12:00,On  ,Power failure");

    // Deactivated: the logs stop and nothing more is written.
    card->Prop = 0;
    card->SettingsChanged();
    // Deactivating takes the ready bit and keeps the on bit, so the log's own setting survives
    // until the card is activated again.
    EXPECT_EQ(card->GetAlarmLog()->Prop, LogOn);
    Alarm(false);
    EXPECT_EQ(SplitLines(CardAlarmFile()).size(), 3u);
}

TEST_F(MediaOutputTest, DeactivatingTheCardClosesItsDayFilesAndActivatingStartsTheLogs)
{
    InsertCard();
    MakeCardLogFolders();
    Start(PowerDetector() + PressureSwitch() + Medium("SD", 72, 2, 0, "", Sub(1, 1)));
    auto* card = dynamic_cast<TKroMMC*>(Registry.RegMmc);
    ASSERT_NE(card, nullptr);
    // The log is on but not ready, so the start-up record is not written and the XML file is not
    // created.
    EXPECT_EQ(card->GetAlarmLog()->Prop, LogOn);
    const std::string xmlFile = std::string(CardFolder) + "/QTX7800/log/750342/alarm/AL260105.XML";
    EXPECT_FALSE(Root.Exists(xmlFile));

    card->Prop = 1;
    card->SettingsChanged();
    EXPECT_EQ(card->GetAlarmLog()->Prop, LogOn | LogReady);
    EXPECT_FALSE(Root.Exists(xmlFile)) << "activating writes nothing by itself";
    Alarm(true);
    // The power failure goes in the first pass, then the switch comes.
    std::vector<std::string> lines = SplitLines(Root.ReadFile(xmlFile));
    // Two lines of head and two records. The start-up record is missing because it came while the
    // log was not ready.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], "<data>");
    EXPECT_NE(lines[2].find("Message=\"Power failure"), std::string::npos) << lines[2];
    EXPECT_NE(lines[3].find("Alarm=\"On\" Message=\"Press. switch"), std::string::npos) << lines[3];

    card->Prop = 0;
    card->SettingsChanged();
    lines = SplitLines(Root.ReadFile(xmlFile));
    // Closing the day file adds the end tag as the fifth line; without it the XML would stay
    // incomplete.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines.back(), "</data>");
}

TEST_F(MediaOutputTest, APulledCardWritesNothingAndRaisesTheCardAlarm)
{
    struct Case {
        const char* Name;
        bool PullBeforeStart;
    } cases[] = { { "pulled before the start", true }, { "pulled while running", false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        InsertCard();
        MakeCardLogFolders();
        if (c.PullBeforeStart)
            PullCard();
        Start(PowerDetector() + PressureSwitch() + Medium("SD", 72, 2, 1, "", Sub(3)));
        auto* card = dynamic_cast<TKroMMC*>(Registry.RegMmc);
        ASSERT_NE(card, nullptr);
        if (!c.PullBeforeStart) {
            // This record is written by the start itself, before the first tick, so the card was
            // in use when it is pulled.
            EXPECT_EQ(SplitLines(CardAlarmFile()).size(), 1u) << "the start-up record";
            PullCard();
        }
        Alarm(true);
        EXPECT_FALSE(Root.Exists(std::string(CardFolder))) << "nothing creates the card";
        // The card status is worked out afresh every 15 s; the card monitor
        // turns the lasting status 4 into its alarm after 2 s.
        Ticks(200);
        // The 200 ticks make 20 s, more than the 15 s until the status is renewed plus the
        // monitor's 2 s.
        EXPECT_EQ(card->GetStream()->Status, uint32_t(StreamNoMedium));
        EXPECT_TRUE(card->GetCardMonitor()->IsActive());
        EXPECT_STREQ(card->GetCardMonitor()->GetMessageText(), "SD:Not present");

        // The card comes back: the alarm that came while it was out is lost.
        InsertCard();
        MakeCardLogFolders();
        Ticks(200);
        EXPECT_EQ(card->GetStream()->Status, uint32_t(StreamOk));
        EXPECT_FALSE(card->GetCardMonitor()->IsActive());
        const std::vector<std::string> lines = SplitLines(CardAlarmFile());
        // Only the lost switch record is ruled out; how many other lines the new file holds is
        // left open.
        for (const std::string& line : lines)
            EXPECT_EQ(line.find("On  ,Press. switch"), std::string::npos) << line;
        // Leaves the root without a card, so the next case begins from its own InsertCard.
        PullCard();
    }
}

} // namespace
