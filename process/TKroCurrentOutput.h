#pragma once

#include "TKroComponent.h"

#include <cstdint>

class TKroHwCurrentOutputItem;

// A component on one 0/4-20 mA output: it turns a value between a minimum
// and a maximum into the output current (the soft starter's speed
// reference). Its reference control carries no capability flags. The report
// is written only on models with 0-20 mA outputs.
class TKroCurrentOutput : public TKroComponent {
public:
    explicit TKroCurrentOutput(uint32_t referenceCode);

    void WriteReport(HKroStream* stream) override;

    // The output for a value between minimum and maximum.
    virtual void SetOutput(int32_t value, int32_t minimum, int32_t maximum);

    TKroHwCurrentOutputItem* GetOutputItem() const { return OutputItem; }

private:
    TKroHwCurrentOutputItem* OutputItem;
};
