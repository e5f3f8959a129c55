#pragma once

#include "TKroLogFormat.h"

// The process log's text format: date, time, the element list's status
// text and the short names of the relay components that are on. No header,
// no footer.
class TKroFormatProcessTXT : public TKroLogFormat {
public:
    TKroFormatProcessTXT();

    void FormatRecord(char* buffer, size_t size, TKroObject* subject) override;
};
