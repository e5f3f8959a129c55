#pragma once

#include "core/TKroStreamableItem.h"

// The service telephone number shown on the Information dialog, record
// "servicenr".
class DServiceNumber : public TKroStreamable {
public:
    static constexpr int NumberSize = 20;

    DServiceNumber();

    void Report(HKroStream* stream) override;

    char Number[NumberSize] = "";
};
