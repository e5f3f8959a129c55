/*
 * Holds the network settings and exchanges them with the network layer's shared record.
 * ApplyNetwork copies the settings into that record, and GetLiveText reads current values back out
 * of it as text. With an automatic address the two can differ, because own address, netmask and
 * gateway are then not copied.
 */
#include "TKroEthernet.h"

#include "core/ObjectRegistry.h"
#include "core/ReportLines.h"
#include "core/TKroStreamableLeaves.h"
#include "core/TKroTarget.h"
#include "hardware/HKroStream.h"
#include "hardware/HardwareAccess.h"

#include <cstdio>

namespace {

// Each part is cut to its low byte, so the settings must lie in 0 to 255 to arrive unchanged.
void CopyAddress(uint8_t* bytes, const int32_t* parts)
{
    for (int i = 0; i < 4; ++i)
        bytes[i] = uint8_t(parts[i]);
}

void AddressText(char* buffer, size_t size, const uint8_t* bytes)
{
    std::snprintf(buffer, size, "%d.%d.%d.%d", bytes[0], bytes[1], bytes[2], bytes[3]);
}

void ReportAddress(HKroStream* stream, const char* label, const int32_t* parts)
{
    char line[80];
    std::snprintf(line, sizeof line, " %-18s : %03d.%03d.%03d.%03d", label, int(parts[0]), int(parts[1]),
        int(parts[2]), int(parts[3]));
    stream->WriteLine(line);
}

} // namespace

TKroEthernet::TKroEthernet()
{
    RelationMask = MediaEthernet;
    Append(new TKroStreamableIp("ip", &Address[0], &Address[1], &Address[2], &Address[3]));
    Append(new TKroStreamableIp("nm", &Netmask[0], &Netmask[1], &Netmask[2], &Netmask[3]));
    Append(new TKroStreamableIp("gw", &Gateway[0], &Gateway[1], &Gateway[2], &Gateway[3]));
    Append(new TKroStreamableIp("dns1", &Dns1[0], &Dns1[1], &Dns1[2], &Dns1[3]));
    Append(new TKroStreamableIp("dns2", &Dns2[0], &Dns2[1], &Dns2[2], &Dns2[3]));
    Append(new TKroStreamableInt("prt", &Port));
    Append(new TKroStreamableInt("state", &State));
}

void TKroEthernet::HandleEvent(TKroEvent&) {}

void TKroEthernet::ApplyNetwork()
{
    NetworkLayerRecord* record = GetNetworkRecord();
    // In automatic mode these three fields belong to the network layer, and writing them would
    // replace the address it obtained. The name servers, host name and port below are written in
    // both modes.
    if (!(State & AutomaticAddress)) {
        CopyAddress(record->Address, Address);
        CopyAddress(record->Netmask, Netmask);
        CopyAddress(record->Gateway, Gateway);
    }
    CopyAddress(record->Dns1, Dns1);
    CopyAddress(record->Dns2, Dns2);
    // Without a target the host name becomes empty; a name longer than the field is cut.
    std::snprintf(record->HostName, sizeof record->HostName, "%s",
        Registry.RegTarget ? Registry.RegTarget->Name() : "");
    record->Port = Port;
}

// An index without a case, such as 7, writes nothing, so the caller must have filled the buffer
// beforehand if it will read it.
void TKroEthernet::GetLiveText(char* buffer, size_t size, int index)
{
    const NetworkLayerRecord* record = GetNetworkRecord();
    switch (index) {
    case LiveAddress:
        AddressText(buffer, size, record->Address);
        break;
    case LiveNetmask:
        AddressText(buffer, size, record->Netmask);
        break;
    case LiveGateway:
        AddressText(buffer, size, record->Gateway);
        break;
    case LiveDns1:
        AddressText(buffer, size, record->Dns1);
        break;
    case LiveDns2:
        AddressText(buffer, size, record->Dns2);
        break;
    case LiveMac:
        std::snprintf(buffer, size, "%02X.%02X.%02X.%02X.%02X.%02X", record->Mac[0], record->Mac[1],
            record->Mac[2], record->Mac[3], record->Mac[4], record->Mac[5]);
        break;
    case LiveHostName:
        // The precision stops the read at the end of the field, even if the name fills it without
        // a closing NUL.
        std::snprintf(buffer, size, "%.*s", int(sizeof record->HostName), record->HostName);
        break;
    case LivePort:
        // The port is taken from the setting, not from the record, so a change shows before
        // ApplyNetwork has run.
        std::snprintf(buffer, size, "%d", int(Port));
        break;
    default:
        break;
    }
}

void TKroEthernet::WriteReport(HKroStream* stream)
{
    TKroElement::WriteReport(stream);
    // The five addresses come from the stored settings, whereas MAC and host name are read from
    // the network layer's record.
    ReportAddress(stream, "IP", Address);
    ReportAddress(stream, "Netmask", Netmask);
    ReportAddress(stream, "Gateway", Gateway);
    ReportAddress(stream, "DNS1", Dns1);
    ReportAddress(stream, "DNS2", Dns2);
    char line[80];
    GetLiveText(line, sizeof line, LiveMac);
    WriteReportLine(stream, "MAC", line);
    std::snprintf(line, sizeof line, "%d", int(Port));
    WriteReportLine(stream, "Port", line);
    GetLiveText(line, sizeof line, LiveHostName);
    WriteReportLine(stream, "Hostname", line);
}
