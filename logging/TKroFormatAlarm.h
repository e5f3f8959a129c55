#pragma once

#include "TKroLogFormat.h"

#include <cstdint>

class TKroAlarmItem;

// The alarm log's CSV format: "date,time,On  ,source message" per record,
// no header and no footer. The start-up record carries the clock's stored
// time (when the device went off), every other record the current time.
class TKroFormatAlarmCSV : public TKroLogFormat {
public:
    TKroFormatAlarmCSV();

    void FormatRecord(char* buffer, size_t size, TKroObject* subject) override;
    void FormatStartupRecord(char* buffer, size_t size, TKroObject* subject) override;

protected:
    // "date,time" of the record: the stored date and time for the start-up
    // record, else the clock's current ones.
    void FormatStamp(char* buffer, size_t size);
    // "On" or "Off" of "[General]" by the item's evaluation.
    static const char* OnOffText(TKroAlarmItem* item, int* on);

private:
    // Set while the start-up record is formatted.
    bool StartupRecord = false;
};

// The alarm log's XML format: one "<object .../>" element per record inside
// "<data>".
class TKroFormatAlarmXML : public TKroLogFormat {
public:
    TKroFormatAlarmXML();

    void FormatHeader(char* buffer, size_t size, TKroObject* subject) override;
    void FormatRecord(char* buffer, size_t size, TKroObject* subject) override;
    void FormatFooter(char* buffer, size_t size) override;
};

// "<?xml ...?>" and "<data>" (two lines in one text), and "</data>".
void FormatXmlHeader(char* buffer, size_t size);
void FormatXmlFooter(char* buffer, size_t size);
