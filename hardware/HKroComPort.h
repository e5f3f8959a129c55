#pragma once

#include "HKroStream.h"

#include <cstdint>

// A serial port: outgoing text goes through a transmit ring (line feeds sent
// as CR LF), incoming bytes wait in a receive ring until a whole line has
// come. The port hardware is reached only through the four hooks; the byte
// that starts a transmission goes to the port's transmit register of the
// hardware access interface, and the hardware (on the simulator, the host
// after every pass) takes the rest from the ring. Nothing is received on
// the simulator. A line is put whole or not at all: a text that does not fit
// into the ring is refused before any of it is put, so the far side never
// gets a torn line.
//
// Each count is written by one side only: the device writes TxWrite and
// RxRead, the hardware TxRead and RxWrite; the device sets Busy and the
// hardware clears it when its ring is empty.
class HKroComPort : public HKroStream {
public:
    static constexpr uint32_t TxSize = 2048;
    static constexpr uint32_t RxSize = 512;

    // Puts the text up to its end or up to and including its first line
    // feed; -1 (nothing put) when that does not fit, else 0.
    int Write(const char* text) override;
    // The text and its line end, or nothing when they do not fit together.
    int WriteLine(const char* text) override;
    // Takes one whole waiting line (ended by CR, LF or a pair of them, with
    // backspace and delete applied); 0 when a line was delivered, -1 when
    // none is complete yet.
    int ReadLine(char* buffer, int size) override;

    virtual void InitPort();
    virtual void StartTransmit();
    virtual void ReservedHook();
    virtual void SendByte(uint8_t byte);

    // A carriage return is dropped, a line feed sent as CR LF.
    int PutChar(char c);
    // -1 when the transmit ring is full; a byte for an idle port starts the
    // transmission and goes straight to the hardware.
    int PutByte(uint8_t byte);
    // The oldest waiting byte (0 when none), taken unless peek is set.
    uint8_t GetByte(bool peek);

    uint32_t TxCount() const { return (TxWrite - TxRead) % TxSize; }
    // Bytes the port still takes: the free ring places, and the transmit
    // register while the port is idle.
    uint32_t Room() const;
    uint32_t RxCount() const { return (RxWrite - RxRead) % RxSize; }

    uint32_t TxWrite = 0;
    uint32_t TxRead = 0;
    uint8_t TxRing[TxSize] = {};
    uint32_t RxWrite = 0;
    uint32_t RxRead = 0;
    uint8_t RxRing[RxSize] = {};
    uint32_t Busy = 0;
};

class HKroComPortRS232 : public HKroComPort {
public:
    HKroComPortRS232();

    void InitPort() override;
    void StartTransmit() override;
    void ReservedHook() override;
    void SendByte(uint8_t byte) override;
};

class HKroComPortRS485 : public HKroComPort {
public:
    HKroComPortRS485();

    void InitPort() override;
    void StartTransmit() override;
    void ReservedHook() override;
    void SendByte(uint8_t byte) override;
};
