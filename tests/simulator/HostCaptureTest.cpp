/*
 * Checks what leaves the device on the host's side: serial lines and mail lines land in text files
 * under the test's own data root, and the card counts as present by its folder. The fixture puts
 * its two ports into the global registry, a test writes into a port's ring, and DrainSerialPorts
 * moves the text on to the capture file, so a serial file is read only after a drain. Mail reaches
 * its file without one.
 */
#include "core/ObjectRegistry.h"
#include "hardware/HKroComPort.h"
#include "hardware/HardwareAccess.h"
#include "simulator/HostCapture.h"
#include "support/TestDataRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

const std::string Rs485File = "Simulator/rs485.txt";
const std::string Rs232File = "Simulator/rs232.txt";
const std::string MailFile = "Simulator/mail.txt";

// The two ports as the start-up makes them, drained by the host as after a
// pass.
class HostCaptureTest : public ::testing::Test {
protected:
    TestDataRoot Root;
    HKroComPortRS485 Rs485;
    HKroComPortRS232 Rs232;

    void SetUp() override
    {
        ResetHardwareRegisters();
        Registry.RegPortRs485 = &Rs485;
        Registry.RegPortRs232 = &Rs232;
    }
    void TearDown() override
    {
        // The ports are members of the fixture, so the global pointers are cleared before the
        // ports are destroyed.
        Registry.RegPortRs485 = nullptr;
        Registry.RegPortRs232 = nullptr;
    }
};

TEST_F(HostCaptureTest, SerialPortsDeliverWholeLinesToTheirCaptureFiles)
{
    EXPECT_EQ(Rs485.WriteLine("first"), 0);
    EXPECT_EQ(Rs485.Write("part "), 0);
    EXPECT_EQ(Rs232.WriteLine("other port"), 0);
    DrainSerialPorts();
    EXPECT_EQ(Root.ReadFile(Rs485File), "first\n") << "a line without its end waits";
    EXPECT_EQ(Root.ReadFile(Rs232File), "other port\n");
    // The ring is empty although "part " is not in the file yet: the drain takes it out and keeps
    // it until a line end arrives.
    EXPECT_EQ(Rs485.Busy, 0u);
    EXPECT_EQ(Rs485.TxCount(), 0u);

    EXPECT_EQ(Rs485.WriteLine("of a line"), 0);
    EXPECT_EQ(Rs485.WriteLine("third"), 0);
    DrainSerialPorts();
    EXPECT_EQ(Root.ReadFile(Rs485File), "first\npart of a line\nthird\n");
}

TEST_F(HostCaptureTest, ALineThatDoesNotFitIsRefusedWhole)
{
    // A long line fills the ring but for a few places; the next line is
    // refused before any of it is put, and the one after the drain fits.
    const std::string big(HKroComPort::TxSize - 5, 'b');
    ASSERT_EQ(Rs485.WriteLine(big.c_str()), 0);
    // TxSize - 5 characters and CR LF take TxSize - 3 places, which leaves 3.
    EXPECT_EQ(Rs485.Room(), 3u);
    EXPECT_EQ(Rs485.WriteLine("abc"), -1) << "3 characters and CR LF need 5 places";
    EXPECT_EQ(Rs485.Write("abcd"), -1);
    EXPECT_EQ(Rs485.Room(), 3u) << "a refused line puts nothing";
    // One character and CR LF fill the last 3 places exactly.
    EXPECT_EQ(Rs485.WriteLine("a"), 0);
    DrainSerialPorts();
    EXPECT_EQ(Root.ReadFile(Rs485File), big + "\na\n");

    // TxSize characters do not fit even into the empty ring, so no drain could make room for this
    // line.
    const std::string tooLong(HKroComPort::TxSize, 'x');
    EXPECT_EQ(Rs485.WriteLine(tooLong.c_str()), -1);
    DrainSerialPorts();
    EXPECT_EQ(Root.ReadFile(Rs485File), big + "\na\n");
}

TEST_F(HostCaptureTest, TheMailClientTakesOnlyCompleteLines)
{
    const uint8_t server[4] = { 192, 0, 2, 25 };
    EXPECT_EQ(HandMailLine(server, "ops@example.com", "alarm", "16-12-2026,14:03,On  ,Pressure\n"), 0);
    EXPECT_EQ(HandMailLine(server, "ops@example.com", "alarm", "no line end"), 1);
    EXPECT_EQ(HandMailLine(server, "ops@example.com", "alarm", "two\nlines\n"), 1);
    EXPECT_EQ(HandMailLine(server, "ops@example.com", "alarm", ""), 1);
    // Only the first call left a record; its own line end closes it.
    EXPECT_EQ(Root.ReadFile(MailFile), "192.0.2.25;ops@example.com;alarm;16-12-2026,14:03,On  ,Pressure\n");
}

TEST_F(HostCaptureTest, TheCardIsPresentWhileItsFolderExists)
{
    EXPECT_EQ(IsCardPresent(), 1);
    EXPECT_EQ(IsCardWritable(), 1);
    std::filesystem::remove_all(Root.HostPath("Simulator/SimDrives/SD_Card"));
    EXPECT_EQ(IsCardPresent(), 0);
    EXPECT_EQ(IsCardWritable(), 0);
    std::filesystem::create_directories(Root.HostPath("Simulator/SimDrives/sd_card"));
    EXPECT_EQ(IsCardPresent(), 1) << "the folder is found whatever its case";
}

} // namespace
