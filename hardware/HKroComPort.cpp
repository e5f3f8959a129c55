/*
 * Moves text out through the transmit ring and puts lines together from the receive ring. Write
 * and WriteLine measure the text with BytesOf against Room before PutChar and PutByte queue it or
 * start an idle port; ReadLine takes its bytes through GetByte. The read and write counts run on
 * freely and are reduced to a ring place only on use.
 */
#include "HKroComPort.h"

#include "HardwareAccess.h"

namespace {

bool IsLineEnd(uint8_t byte) { return byte == '\r' || byte == '\n'; }

// Bytes that Write puts for the text: up to and including its first line
// feed, a line feed as two, a carriage return as none.
uint32_t BytesOf(const char* text)
{
    // For "ab\r\ncd" the answer is 4: two letters, nothing for the carriage return, two for the
    // line feed, and the rest is not looked at.
    uint32_t count = 0;
    for (; *text; ++text) {
        if (*text == '\n')
            return count + 2;
        if (*text != '\r')
            ++count;
    }
    return count;
}

} // namespace

// The count is taken modulo 2048, so a completely full ring would look empty. One place therefore
// stays free: a busy port takes up to 2047 bytes, an idle one with an empty ring 2048.
uint32_t HKroComPort::Room() const { return TxSize - 1 - TxCount() + (Busy ? 0 : 1); }

int HKroComPort::Write(const char* text)
{
    if (BytesOf(text) > Room())
        return -1;
    for (; *text; ++text) {
        if (PutChar(*text) < 0)
            return -1;
        if (*text == '\n')
            break;
    }
    return 0;
}

int HKroComPort::WriteLine(const char* text)
{
    // Text and line end are checked together, since otherwise the text could go out and its line
    // end be refused.
    if (BytesOf(text) + 2 > Room())
        return -1;
    return HKroStream::WriteLine(text);
}

int HKroComPort::PutChar(char c)
{
    if (c == '\r')
        return 0;
    if (c == '\n') {
        PutByte('\r');
        return PutByte('\n');
    }
    return PutByte(uint8_t(c));
}

int HKroComPort::PutByte(uint8_t byte)
{
    if (TxCount() >= TxSize - 1)
        return -1;
    if (Busy) {
        // The byte is stored before the count moves on, so the count does not cover a place that
        // is still unwritten.
        TxRing[TxWrite % TxSize] = byte;
        ++TxWrite;
    } else {
        StartTransmit();
        // Set before the byte goes out, so that the hardware's later clearing is not overwritten.
        Busy = 1;
        SendByte(byte);
    }
    return 0;
}

uint8_t HKroComPort::GetByte(bool peek)
{
    if (RxCount() == 0)
        return 0;
    uint8_t byte = RxRing[RxRead % RxSize];
    if (!peek)
        ++RxRead;
    return byte;
}

int HKroComPort::ReadLine(char* buffer, int size)
{
    if (size < 1)
        return -1;
    buffer[0] = '\0';
    uint32_t waiting = RxCount();
    if (waiting == 0)
        return -1;
    bool complete = false;
    // Only looks, from the newest byte back to the oldest; an unfinished line stays in the ring
    // untouched.
    for (uint32_t i = waiting; i-- > 0 && !complete;)
        complete = IsLineEnd(RxRing[(RxRead + i) % RxSize]);
    if (!complete)
        return -1;

    int stored = 0;
    while (RxCount() > 0) {
        // The rest of a line too long for the buffer stays waiting: with size 4, "abcdef" comes as
        // "abc" and then "def".
        if (stored == size - 1)
            break;
        uint8_t byte = GetByte(false);
        if (IsLineEnd(byte)) {
            // Two line ends in a row count as one, so CR LF leaves no empty line behind.
            if (RxCount() > 0 && IsLineEnd(GetByte(true)))
                GetByte(false);
            break;
        }
        // Backspace and delete take back the last stored character, so "abx", backspace, "c" gives
        // "abc"; at the start of a line they do nothing.
        if (byte == 8 || byte == 127) {
            if (stored > 0)
                --stored;
            continue;
        }
        buffer[stored++] = char(byte);
        // A null byte also ends the line; what follows it waits for the next call.
        if (byte == 0)
            break;
    }
    buffer[stored] = '\0';
    return 0;
}

void HKroComPort::InitPort() {}
void HKroComPort::StartTransmit() {}
void HKroComPort::ReservedHook() {}
void HKroComPort::SendByte(uint8_t) {}

// The byte that starts a transmission goes to the port's transmit register;
// the port hardware takes the rest from the ring.
HKroComPortRS232::HKroComPortRS232() { InitPort(); }
void HKroComPortRS232::InitPort() {}
void HKroComPortRS232::StartTransmit() {}
void HKroComPortRS232::ReservedHook() {}
void HKroComPortRS232::SendByte(uint8_t byte) { SerialTransmitByte(SerialPortRs232, byte); }

HKroComPortRS485::HKroComPortRS485() { InitPort(); }
void HKroComPortRS485::InitPort() {}
void HKroComPortRS485::StartTransmit() {}
void HKroComPortRS485::ReservedHook() {}
void HKroComPortRS485::SendByte(uint8_t byte) { SerialTransmitByte(SerialPortRs485, byte); }
