#pragma once

#include "HKroHardware.h"

// A digital input (IN1, INA). The first update after construction always
// reports, so every user sees the initial contact state once.
class HKroInputDigitalX : public HKroHardware {
public:
    HKroInputDigitalX(uint8_t number, TKroBitMap* openIcon, TKroBitMap* closedIcon, const char* suffix);

    void Update(TKroEvent& event) override;
    // 1 open, 0 closed.
    int GetState() override;
    TKroBitMap* GetStateIcon() override;

private:
    TKroBitMap* OpenIcon;
    TKroBitMap* ClosedIcon;
    int LastState;
};

class HKroInputDigital : public HKroInputDigitalX {
public:
    HKroInputDigital(uint8_t number, TKroBitMap* openIcon, TKroBitMap* closedIcon);
};
