#pragma once

#include "HKroHardware.h"

// The display back-light (BL1). Set* follow the process and are locked out
// in test mode; Write* always reach the back-light registers.
class HKroBacklight : public HKroHardware {
public:
    explicit HKroBacklight(uint8_t number);

    void TestOn() override;
    void AppendSettings(char* text, size_t size) override;

    virtual void SetLevel(int32_t percent);
    virtual void WriteLevel(int32_t percent);
    virtual void SetColour(int32_t colour);
    virtual void WriteColour(int32_t colour);
};
