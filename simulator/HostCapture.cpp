#include "HostCapture.h"

#include "core/ObjectRegistry.h"
#include "hardware/DeviceFile.h"
#include "hardware/HKroComPort.h"
#include "hardware/HardwareAccess.h"

#include <cstdio>
#include <cstring>
#include <string>

const char* const SerialCaptureFiles[2] = { "rs485.txt", "rs232.txt" };
const char* const MailCaptureFile = "mail.txt";

namespace {

// Bytes a port has sent that do not yet end a line.
std::string PartLines[2];

// Appends the text in one write; false when the file did not take all of it.
bool AppendWhole(const char* path, const std::string& text)
{
    FILE* file = DeviceFileOpen(path, "a");
    if (!file)
        return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    return std::fclose(file) == 0 && written;
}

// Writes every complete line of the port's bytes ("\r\n" on the wire, "\n"
// in the file) and keeps the rest.
void FlushLines(int port)
{
    std::string& bytes = PartLines[port];
    std::string lines;
    size_t start = 0;
    for (size_t end; (end = bytes.find('\n', start)) != std::string::npos; start = end + 1) {
        size_t stop = end;
        while (stop > start && bytes[stop - 1] == '\r')
            --stop;
        lines.append(bytes, start, stop - start);
        lines += '\n';
    }
    if (lines.empty())
        return;
    AppendWhole(SerialCaptureFiles[port], lines);
    bytes.erase(0, start);
}

void DrainPort(int port, HKroComPort* device)
{
    if (!device)
        return;
    std::string& bytes = PartLines[port];
    while (device->TxRead != device->TxWrite)
        bytes += char(device->TxRing[device->TxRead++ % HKroComPort::TxSize]);
    device->Busy = 0;
    FlushLines(port);
}

} // namespace

void SerialTransmitByte(int port, uint8_t byte)
{
    if (port == SerialPortRs485 || port == SerialPortRs232)
        PartLines[port] += char(byte);
}

void DrainSerialPorts()
{
    DrainPort(SerialPortRs485, Registry.RegPortRs485);
    DrainPort(SerialPortRs232, Registry.RegPortRs232);
}

void ResetHostCapture()
{
    PartLines[SerialPortRs485].clear();
    PartLines[SerialPortRs232].clear();
}

int HandMailLine(const uint8_t* server, const char* address, const char* subject, const char* line)
{
    if (!server || !address || !subject || !line)
        return 1;
    const size_t length = std::strlen(line);
    if (length == 0 || line[length - 1] != '\n' || std::memchr(line, '\n', length - 1))
        return 1;
    char host[16];
    std::snprintf(host, sizeof host, "%u.%u.%u.%u", server[0], server[1], server[2], server[3]);
    const std::string entry = std::string(host) + ';' + address + ';' + subject + ';' + line;
    return AppendWhole(MailCaptureFile, entry) ? 0 : 1;
}
