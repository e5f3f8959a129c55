#pragma once

#include "gui/TKroScroller.h"

#include <string>

// The "General" information page: the model name, the full and the base
// software version and the device serial number.
class TKroInfoSoftwareVersion : public TKroScrollerText {
public:
    TKroInfoSoftwareVersion(
        const char* title, TKroRect bounds, const char* modelName, const char* baseVersion, const char* fullVersion);

private:
    // The labels refer to these copies.
    std::string ModelName;
    std::string FullVersion;
    std::string BaseVersion;
    std::string SerialNumber;
};
