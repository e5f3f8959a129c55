#pragma once

#include "TKroLogFormat.h"

// The component value log's CSV format: a header of the date format, "hh:mm"
// and the chosen components' short names; a record of date, time and their
// value texts. The header may be repeated; no footer.
class TKroFormatComponentCSV : public TKroLogFormat {
public:
    TKroFormatComponentCSV();

    void FormatHeader(char* buffer, size_t size, TKroObject* subject) override;
    void FormatRecord(char* buffer, size_t size, TKroObject* subject) override;
};

// The component value log's XML format: one "<object .../>" element per
// record with an attribute per chosen component.
class TKroFormatComponentXML : public TKroLogFormat {
public:
    TKroFormatComponentXML();

    void FormatHeader(char* buffer, size_t size, TKroObject* subject) override;
    void FormatRecord(char* buffer, size_t size, TKroObject* subject) override;
    void FormatFooter(char* buffer, size_t size) override;
};
