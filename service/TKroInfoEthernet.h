#pragma once

#include "gui/TKroScroller.h"

class TKroEthernet;

// The "Ethernet" information page: address, mask, gateway, host name, port
// and MAC address as the network layer has them now.
class TKroInfoEthernet : public TKroScrollerText {
public:
    TKroInfoEthernet(TKroEthernet* network, const char* title, TKroRect bounds);
};

// One setting of the network layer behind its label.
class TKroInfoEthernetItem : public TKroView {
public:
    TKroInfoEthernetItem(TKroRect bounds, int settingIndex, const char* label, int32_t valueX, TKroEthernet* network);

    void Draw() override;

    int SettingIndex;
    const char* Label;
    int32_t ValueX;
    TKroEthernet* Network;
};
