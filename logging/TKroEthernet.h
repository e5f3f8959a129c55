#pragma once

#include "TKroMedia.h"

#include <cstddef>
#include <cstdint>

// The network settings (element kind 73, RegEthernet): own address, network
// mask, gateway, two name servers, the port and whether the address is
// obtained automatically. They reach the network layer's record at start-up
// and when the network dialog closes; with an automatic address the
// network layer keeps its own address, mask and gateway.
class TKroEthernet : public TKroMedia {
public:
    // "state" bit 0: the address is obtained automatically.
    static constexpr int32_t AutomaticAddress = 0x1;

    // Indexes of GetLiveText.
    enum : int {
        LiveAddress = 0,
        LiveNetmask = 1,
        LiveGateway = 2,
        LiveDns1 = 3,
        LiveDns2 = 4,
        LiveMac = 5,
        LiveHostName = 6,
        LivePort = 8,
    };

    TKroEthernet();

    void HandleEvent(TKroEvent& event) override;
    void WriteReport(HKroStream* stream) override;

    // Writes the settings into the network layer's record.
    virtual void ApplyNetwork();
    // The network layer's current value of the index as text; any other
    // index leaves the buffer as it is.
    virtual void GetLiveText(char* buffer, size_t size, int index);

    int32_t Address[4] = { 10, 10, 10, 141 };
    int32_t Netmask[4] = { 255, 255, 255, 0 };
    int32_t Gateway[4] = { 10, 10, 10, 254 };
    int32_t Dns1[4] = { 10, 0, 0, 138 };
    int32_t Dns2[4] = { 192, 168, 0, 130 };
    int32_t Port = 80;
    int32_t State = AutomaticAddress;
};
