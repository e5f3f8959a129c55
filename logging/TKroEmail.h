#pragma once

#include "TKroMedia.h"

#include <cstdint>
#include <memory>

class HKroSMTP_Port;
class TKroMonitorSMTP;

// E-mail (element kind 70, RegEmail): the alarm log's lines handed to the
// mail client for the destination address "email" through the server
// "smtp". Nothing is sent while the server is 0.0.0.0 (not configured) or
// the address is not a valid one. The network monitor turns trouble that
// the network layer reports into an alarm while the medium is activated.
class TKroEmail : public TKroMediaMonitor {
public:
    static constexpr int AddressSize = 56; // 55 characters and the NUL
    static constexpr uint32_t NetworkMonitorCode = 4;

    TKroEmail();
    ~TKroEmail() override;

    // The alarm log made ready again, the activation, the media monitor's
    // initialisation (with the alarm log's start-up record), then the
    // network monitor named as the medium.
    void Initialise() override;
    void ApplyActivation() override;
    void RunMonitors(TKroEvent& event) override;
    TKroControl* GetOwnedControls(int& count) override;
    void WriteReport(HKroStream* stream) override;

    // The four "smtp" ints into the mail port's address bytes.
    virtual void CopyServerAddress();

    // Letters, digits and "_-.@", exactly one "@" with text on both sides, at
    // most 55 characters.
    static bool IsValidAddress(const char* address);

    HKroSMTP_Port* GetMailPort() const { return MailPort.get(); }
    TKroMonitorSMTP* GetNetworkMonitor() const { return NetworkMonitor.get(); }
    const uint8_t* GetServerBytes() const { return ServerBytes; }

    char Address[AddressSize] = "";
    int32_t Server[4] = { 0, 0, 0, 0 };

private:
    // The mail port's hand-over: the line goes to the mail client only with
    // a configured server and a valid address; otherwise nothing is sent.
    static int HandOver(void* context, const char* text);

    uint8_t ServerBytes[4] = { 0, 0, 0, 0 };
    std::unique_ptr<HKroSMTP_Port> MailPort;
    std::unique_ptr<TKroMonitorSMTP> NetworkMonitor;
};
