/*
 * Checks the line handling of the serial port without a real line. Write sends the first byte
 * through the SendByte hook and queues the rest in the transmit ring, and ReadLine assembles lines
 * from the receive ring, which the tests fill themselves. Ring positions keep counting up and are
 * reduced to an index only on access, so write minus read is the number of bytes waiting.
 */
#include "hardware/HKroComPort.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A port that writes down what reaches its hooks, and plays the far side.
class ProbePort : public HKroComPort {
public:
    void StartTransmit() override { ++Starts; }
    void SendByte(uint8_t byte) override { Sent.push_back(char(byte)); }

    // Everything the port has put out so far: the byte sent at once, then the
    // ring.
    std::string Output() const
    {
        // Walks the ring without moving TxRead, so it can be called repeatedly and returns the
        // whole output again.
        std::string out = Sent;
        for (uint32_t i = TxRead; i != TxWrite; ++i)
            out += char(TxRing[i % TxSize]);
        return out;
    }
    void Receive(const std::string& bytes)
    {
        for (char c : bytes)
            RxRing[RxWrite++ % RxSize] = uint8_t(c);
    }

    int Starts = 0;
    std::string Sent;
};

TEST(ComPortWriteTest, LineFeedsGoOutAsCrLfAndCarriageReturnsAreDropped)
{
    ProbePort port;
    EXPECT_EQ(port.Write("abc\r\n"), 0);
    EXPECT_EQ(port.Output(), "abc\r\n");
    EXPECT_EQ(port.Starts, 1);
    EXPECT_EQ(port.Sent, "a");
    // The byte sent at once is not counted: 'b', 'c', CR and LF remain.
    EXPECT_EQ(port.TxCount(), 4u);
}

TEST(ComPortWriteTest, WriteStopsAfterTheFirstLineFeed)
{
    ProbePort port;
    EXPECT_EQ(port.Write("one\ntwo"), 0);
    EXPECT_EQ(port.Output(), "one\r\n");
    EXPECT_EQ(port.WriteLine("x"), 0);
    EXPECT_EQ(port.Output(), "one\r\nx\r\n");
}

TEST(ComPortWriteTest, FullRingRefusesBytes)
{
    HKroComPortRS232 port;
    // The first byte goes to the hook; 2047 more fill the ring.
    std::string text(2048, 'z');
    EXPECT_EQ(port.Write(text.c_str()), 0);
    EXPECT_EQ(port.TxCount(), 2047u);
    EXPECT_EQ(port.Busy, 1u);
    EXPECT_EQ(port.Write("q"), -1);
    EXPECT_EQ(port.PutByte('q'), -1);
    EXPECT_EQ(port.TxCount(), 2047u);
}

struct LineCase {
    const char* Name;
    std::string Received;
    int Size;
    std::vector<std::string> Lines; // delivered in order, then -1
    uint32_t LeftWaiting;
};

class ComPortReadTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(ComPortReadTest, AssemblesLines)
{
    ProbePort port;
    port.Receive(GetParam().Received);
    // One byte more than ReadLine is told about; its 'X' must survive, or the buffer was overrun.
    std::vector<char> buffer(size_t(GetParam().Size) + 1, 'X');
    std::vector<std::string> lines;
    while (port.ReadLine(buffer.data(), GetParam().Size) == 0)
        lines.push_back(buffer.data());
    EXPECT_EQ(lines, GetParam().Lines);
    EXPECT_EQ(port.RxCount(), GetParam().LeftWaiting);
    EXPECT_EQ(buffer[size_t(GetParam().Size)], 'X');
}

// A size of 3 holds two characters and the NUL, so "abcd" comes in two parts and its line end
// follows as an empty line. The text with a NUL inside needs its length of 6, and "\x7f" stands
// apart because "ab" would be read as more hex digits.
INSTANTIATE_TEST_SUITE_P(Received, ComPortReadTest,
    ::testing::Values(LineCase { "Backspace", std::string("12\b3\r"), 80, { "13" }, 0 },
        LineCase { "DeleteAtTheStart", std::string("\x7f" "ab\n"), 80, { "ab" }, 0 },
        LineCase { "CrLfIsOneEmptyLine", "\r\n", 80, { "" }, 0 },
        LineCase { "LfCrAndCrCrAreOneLineEnd", "a\n\rb\r\rc\n", 80, { "a", "b", "c" }, 0 },
        LineCase { "NoLineEndWaits", "abc", 80, {}, 3 },
        LineCase { "LaterLinesWaitForTheirEnd", "x\nabc", 80, { "x" }, 3 },
        LineCase { "SmallBufferSplitsTheLine", "abcd\n", 3, { "ab", "cd", "" }, 0 },
        LineCase { "NulEndsTheCopy", std::string("ab\0cd\n", 6), 80, { "ab", "cd" }, 0 }),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(ComPortReadTest2, WaitingBytesComeOutOnceTheLineEnds)
{
    ProbePort port;
    port.Receive("abc");
    char line[16];
    EXPECT_EQ(port.ReadLine(line, sizeof line), -1);
    EXPECT_STREQ(line, "");
    port.Receive("\n");
    EXPECT_EQ(port.ReadLine(line, sizeof line), 0);
    EXPECT_STREQ(line, "abc");
    EXPECT_EQ(port.ReadLine(line, 0), -1);
    EXPECT_EQ(port.GetByte(false), 0);
}

TEST(ComPortReadTest2, RingPositionsWrapAround)
{
    ProbePort port;
    // Two bytes before the end of the ring, so "wr" lies at the end and the rest at the start.
    port.RxWrite = port.RxRead = HKroComPort::RxSize - 2;
    port.Receive("wrap\n");
    // With true the byte is only looked at; the line below still begins with it.
    EXPECT_EQ(port.GetByte(true), 'w');
    char line[16];
    EXPECT_EQ(port.ReadLine(line, sizeof line), 0);
    EXPECT_STREQ(line, "wrap");
}

} // namespace
