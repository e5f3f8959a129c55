#pragma once

#include "HKroHardware.h"

// A relay output (OUT1, OUTA). The process switches it with On and Off, the
// hardware test with TestOn and TestOff; each pair acts only in its own mode.
// The relay register is written when the relay group updates.
class HKroOutputRelay : public HKroHardware {
public:
    HKroOutputRelay(uint8_t type, uint8_t number, const char* prefix, TKroBitMap* onIcon,
        TKroBitMap* offIcon, const char* suffix);

    void Update(TKroEvent& event) override;
    int GetState() override;
    void On() override;
    void Off() override;
    void TestOn() override;
    void TestOff() override;
    TKroBitMap* GetStateIcon() override;

private:
    TKroBitMap* OnIcon;
    TKroBitMap* OffIcon;
};

// A power relay.
class HKroOutputRelayPower : public HKroOutputRelay {
public:
    explicit HKroOutputRelayPower(uint8_t number);
};

// A potential-free relay.
class HKroOutputRelayFree : public HKroOutputRelay {
public:
    explicit HKroOutputRelayFree(uint8_t number);
};

// A potential-free relay named by its suffix (OUTA, OUTB).
class HKroOutputRelayFree2 : public HKroOutputRelay {
public:
    HKroOutputRelayFree2(uint8_t number, const char* suffix);
};
