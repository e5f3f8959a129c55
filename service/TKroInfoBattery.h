#pragma once

#include "gui/TKroScroller.h"

class TKroBattery;

// The "Battery" information page: the battery's name, its voltage and the
// limit of its minimum-voltage monitor, read when the page draws.
class TKroInfoBattery : public TKroScrollerText {
public:
    TKroInfoBattery(TKroBattery* battery, TKroRect bounds);

    void Draw() override;

    // "<voltage>V (<limit>)" with the battery's decimals and a decimal comma.
    static void FormatValue(char* buffer, TKroBattery& battery);

    TKroBattery* Battery;
};
