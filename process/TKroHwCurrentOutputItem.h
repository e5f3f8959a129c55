#pragma once

#include "TKroHwInterfaceItem.h"

class HKroStream;

// A 0/4-20 mA output ("0-20mA", channel type 2, 0-20 mA outputs). It turns a
// value between a minimum and a maximum into the output current of the range
// "cur".
class TKroHwCurrentOutputItem : public TKroHwInterfaceItem {
public:
    TKroHwCurrentOutputItem();

    // Hands the current in 1/100 mA to the bound channel.
    void WriteValue(int32_t value, int32_t minimum, int32_t maximum) override;
    // The range text of "cur".
    void Report(HKroStream* stream) override;

    int32_t Range = CurrentRange0_20;
};
