#pragma once

#include <cstdint>

// What a dosing pump asks of the dosing tank it links: whether the tank is
// empty (and not full at once), and that the tank knows whether a bound pump
// links it. The dosing tank implements it.
class TKroDosingTankLink {
public:
    // Non-zero while the tank reports empty and not full.
    virtual int IsLowLevel() = 0;
    // 1 while a bound dosing pump links the tank, 0 otherwise.
    virtual void SetPumpLink(uint8_t flag) = 0;

protected:
    ~TKroDosingTankLink() = default;
};
