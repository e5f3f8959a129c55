#pragma once

#include "core/TKroFormat.h"

#include <cstddef>
#include <cstdint>

class TKroObject;

// Format flags of the log formats.
enum : uint8_t {
    // The header may be repeated inside a file.
    LogFormatRepeatHeader = 0x1,
    LogFormatXml = 0x2,
};

// Indexes of the log formats (the logs' stored "format").
enum : int32_t {
    LogFormatCsv = 0,
    LogFormatXmlIndex = 1,
    LogFormatTxt = 3,
};

// A log format: builds the texts of one log (file header, one record line,
// file footer) and the names of its day files and of its working copy. The
// folder, prefix and extension are kept by reference. In the base the three
// texts are empty.
//
// The subject of a header or record is what the log hands over: the alarm
// logs give one alarm item, the component and process logs their related
// list (or none).
class TKroLogFormat : public TKroFormat {
public:
    static constexpr size_t RecordSize = 400;
    static constexpr size_t PathSize = 250;

    TKroLogFormat(int32_t index, const char* name, const char* folder, const char* prefix, const char* extension,
        uint8_t formatFlags);

    virtual void FormatHeader(char* buffer, size_t size, TKroObject* subject);
    virtual void FormatRecord(char* buffer, size_t size, TKroObject* subject);
    // The record written once at start-up; in the base an ordinary record.
    virtual void FormatStartupRecord(char* buffer, size_t size, TKroObject* subject);
    virtual void FormatFooter(char* buffer, size_t size);
    virtual const char* GetExtension();
    virtual const char* GetPrefix();
    virtual const char* GetFolder();
    // "\model\log\serial\folder\PREFIXyymmdd.EXT" below the stream's base
    // folder; model name and serial number keep only their letters and digits.
    virtual void BuildDayPath(char* buffer, size_t size, int year, int month, int day);
    // The day path of the clock's date.
    virtual void BuildTodayPath(char* buffer, size_t size);
    // "\model\log\serial\folder\temp\NAME.tmp".
    virtual void BuildTempPath(char* buffer, size_t size);

    int IsRepeatableHeader() const { return (FormatFlags & LogFormatRepeatHeader) != 0; }

protected:
    const char* Folder;
    const char* Prefix;
    const char* Extension;
};

// Only letters and digits of an identity text enter a path, so that no
// separator, dot or other character changes where a file goes.
void CopyPathSafe(char* buffer, size_t size, const char* text);
// Appends text to the buffer as the value of an XML attribute: '&', '<',
// '>' and '"' become their entities, so that no text of the device breaks
// the file. What does not fit is cut at a whole character or entity.
void AppendXmlEscaped(char* buffer, size_t size, const char* text);
// Appends text as it is; what does not fit is cut.
void AppendLogText(char* buffer, size_t size, const char* text);
