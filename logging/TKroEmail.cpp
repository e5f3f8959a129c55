/*
 * Sends the lines of the alarm log by e-mail. The constructor makes the mail port the stream of
 * the log; the port calls HandOver, which passes a line to the mail client if server and address
 * are usable. ApplyActivation switches the port and the network monitor together and refreshes
 * ServerBytes, the copy of the server setting that HandOver reads.
 */
#include "TKroEmail.h"

#include "TKroAlarmLog.h"
#include "TKroFormatAlarm.h"
#include "TKroLog.h"
#include "core/LanguageTexts.h"
#include "core/ReportLines.h"
#include "core/TKroStreamableLeaves.h"
#include "hardware/HKroSMTP_Port.h"
#include "hardware/HardwareAccess.h"
#include "process/TKroMonitorMedia.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace {

// Line of "[EMA]".
constexpr size_t ActivateLine = 3;
const char* const MailSubject = "alarm";

const char* OnOff(bool on) { return SectionLine(LanguageSection("[General]"), on ? 1 : 2); }

} // namespace

TKroEmail::TKroEmail()
    : TKroMediaMonitor(MediaEmail)
    , MailPort(std::make_unique<HKroSMTP_Port>(&TKroEmail::HandOver, this, MailSubject))
    , NetworkMonitor(std::make_unique<TKroMonitorSMTP>(NetworkMonitorCode, this, &GetNetworkRecord()->Status))
{
    Append(new TKroStreamableIp("smtp", &Server[0], &Server[1], &Server[2], &Server[3]));
    Append(new TKroStreamableStr("email", Address, AddressSize));
    NetworkMonitor->AttachSettings(this);

    TKroLog* log = AlarmLog->GetLog();
    // The log gets a plain pointer; the port stays owned by this object.
    log->SetStream(MailPort.get());
    log->Add(new TKroFormatAlarmCSV);
    AlarmLog->Start();
    AlarmLog->SetPlainDialog(0);
}

TKroEmail::~TKroEmail() = default;

// At most 55 characters pass, which leaves room for the NUL in Address. "a@b" is accepted, while
// "@b", "a@" and "a@b@c" are refused.
bool TKroEmail::IsValidAddress(const char* address)
{
    if (!address)
        return false;
    const size_t length = std::strlen(address);
    if (length == 0 || length >= size_t(AddressSize))
        return false;
    const char* at = nullptr;
    // isalnum is undefined for negative values, hence the cast to unsigned char for characters
    // above 127.
    for (const char* c = address; *c; ++c) {
        if (*c == '@') {
            if (at)
                return false;
            at = c;
        } else if (!std::isalnum(static_cast<unsigned char>(*c)) && !std::strchr("_-.", *c)) {
            return false;
        }
    }
    return at && at != address && at[1] != '\0';
}

int TKroEmail::HandOver(void* context, const char* text)
{
    auto* email = static_cast<TKroEmail*>(context);
    const uint8_t* server = email->ServerBytes;
    // The OR of the four bytes is 0 only for 0.0.0.0. Such a line is dropped with the result 0,
    // without calling the mail client.
    if ((server[0] | server[1] | server[2] | server[3]) == 0 || !IsValidAddress(email->Address))
        return 0;
    return HandMailLine(server, email->Address, MailSubject, text);
}

void TKroEmail::CopyServerAddress()
{
    // Only the low byte of each part is kept, so parts belong in 0 to 255; 300 would become 44.
    for (int i = 0; i < 4; ++i)
        ServerBytes[i] = uint8_t(Server[i]);
}

// The port is enabled before the start-up record, which a disabled port
// would swallow.
void TKroEmail::Initialise()
{
    AlarmLog->Start();
    ApplyActivation();
    TKroMediaMonitor::Initialise();
    NetworkMonitor->SetName(DisplayName.c_str());
}

void TKroEmail::ApplyActivation()
{
    // Copied before the port is enabled, so that the first line already goes to the present
    // server. A changed Server has no effect on sending until this runs.
    CopyServerAddress();
    if (IsActivated()) {
        MailPort->Enable();
        NetworkMonitor->SwitchOn();
    } else {
        MailPort->Disable();
        NetworkMonitor->SwitchOff();
    }
}

void TKroEmail::RunMonitors(TKroEvent& event) { NetworkMonitor->HandleEvent(event); }

TKroControl* TKroEmail::GetOwnedControls(int& count)
{
    // The single monitor is handed out as an array of one; ownership stays here.
    count = 1;
    return NetworkMonitor.get();
}

void TKroEmail::WriteReport(HKroStream* stream)
{
    TKroElement::WriteReport(stream);
    WriteReportLine(stream, SectionLine(Section, ActivateLine), OnOff(IsActivated()));
    if (!IsActivated())
        return;
    char line[80];
    std::snprintf(line, sizeof line, " %-18s : %03d.%03d.%03d.%03d", "SMTP", int(Server[0]), int(Server[1]),
        int(Server[2]), int(Server[3]));
    stream->WriteLine(line);
    WriteReportLine(stream, "Email", Address);
    stream->WriteLine("");
    AlarmLog->WriteReport(stream);
}
