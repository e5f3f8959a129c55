/*
 * Connects three logs to a serial port, each with a single format, and keeps them ready for
 * writing. StartLogs runs in the constructor and again in Initialise, because settings loaded in
 * between can replace the mode words.
 */
#include "TKroSerialPort.h"

#include "TKroAlarmLog.h"
#include "TKroComponentLog.h"
#include "TKroFormatAlarm.h"
#include "TKroFormatComponent.h"
#include "TKroFormatProcess.h"
#include "TKroLog.h"
#include "TKroProcessLog.h"
#include "core/TKroStreamableLeaves.h"
#include "hardware/HKroStream.h"

TKroSerialPort::TKroSerialPort(HKroStream* port)
    : TKroMediaMonitor(MediaSerial)
    , ComponentLog(new TKroComponentLog(this))
    , ProcessLog(new TKroProcessLog(this))
    , Port(port)
{
    AddLog(ComponentLog, ComponentLog);
    AddLog(ProcessLog, ProcessLog);
    Append(new TKroStreamableInt("baud", &Baud));
    Append(new TKroStreamableInt("bits", &Bits));
    Append(new TKroStreamableInt("parity", &Parity));
    Append(new TKroStreamableInt("stop", &StopBits));

    TKroLog* alarmLog = AlarmLog->GetLog();
    alarmLog->SetStream(Port);
    alarmLog->Add(new TKroFormatAlarmCSV);
    TKroLog* componentLog = ComponentLog->GetLog();
    componentLog->SetStream(Port);
    componentLog->Add(new TKroFormatComponentCSV);
    TKroLog* processLog = ProcessLog->GetLog();
    processLog->SetStream(Port);
    processLog->Add(new TKroFormatProcessTXT);
    StartLogs();
}

// Sets readiness, not the operator's switch: a process log with Prop 0 becomes 2 and stays silent,
// while 1 becomes 3 and writes.
void TKroSerialPort::StartLogs()
{
    AlarmLog->Start();
    ComponentLog->Start();
    ProcessLog->Start();
}

void TKroSerialPort::Initialise()
{
    // This must precede the base call, which writes the alarm log's start-up record and so needs
    // that log ready.
    StartLogs();
    TKroMediaMonitor::Initialise();
}

int32_t TKroSerialPort::GetBaud() { return Baud; }
int32_t TKroSerialPort::GetBits() { return Bits; }
int32_t TKroSerialPort::GetStopBits() { return StopBits; }
// The answer is fixed and does not depend on the stored Parity value.
const char* TKroSerialPort::GetParityText() { return "No"; }

void TKroSerialPort::WriteReport(HKroStream* stream)
{
    TKroElement::WriteReport(stream);
    AlarmLog->WriteReport(stream);
    stream->WriteLine("");
    ComponentLog->WriteReport(stream);
    stream->WriteLine("");
    ProcessLog->WriteReport(stream);
}
