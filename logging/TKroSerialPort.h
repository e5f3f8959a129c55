#pragma once

#include "TKroMedia.h"

#include <cstdint>

class HKroStream;
class TKroComponentLog;
class TKroProcessLog;

// A serial log output (element kind 71 on the RS485 port, RegSerialPortRs485;
// kind 75 on the RS232 port, RegSerialPortRs232): alarm, component and
// process log lines written to the port. Its logs are ready from the start
// and never stopped, so each writes as soon as its own "prop" switches it
// on. The port settings are shown, not applied to the port.
class TKroSerialPort : public TKroMediaMonitor {
public:
    // The port is kept by reference and must outlive the medium.
    explicit TKroSerialPort(HKroStream* port);

    // The logs are made ready again (a stored "prop" may lack the bit), then
    // the media monitor's initialisation with the alarm log's start-up record.
    void Initialise() override;
    void WriteReport(HKroStream* stream) override;

    virtual int32_t GetBaud();
    virtual int32_t GetBits();
    virtual int32_t GetStopBits();
    // Parity is always off.
    virtual const char* GetParityText();

    HKroStream* GetPort() const { return Port; }
    TKroComponentLog* GetComponentLog() const { return ComponentLog; }
    TKroProcessLog* GetProcessLog() const { return ProcessLog; }

    int32_t Baud = 9600;
    int32_t Bits = 8;
    int32_t Parity = 0;
    int32_t StopBits = 1;

private:
    void StartLogs();

    TKroComponentLog* ComponentLog;
    TKroProcessLog* ProcessLog;
    HKroStream* Port;
};
