#pragma once

#include "core/TKroStreamableItem.h"

// The device alias (the company name), record "alias".
class DAlias : public TKroStreamable {
public:
    static constexpr int CompanySize = 44;

    DAlias();

    void Report(HKroStream* stream) override;

    char Company[CompanySize] = "";
};
