/*
 * Formats the report's lines and passes them to the stream.
 */
#include "ReportLines.h"

#include "hardware/HKroStream.h"

#include <cstdio>

void WriteReportSeparator(HKroStream* stream)
{
    stream->WriteLine("=====================================================");
}

void WriteReportLine(HKroStream* stream, const char* label, const char* value)
{
    // A label of up to 18 characters leaves 177 for the value; snprintf cuts the rest.
    char line[200];
    std::snprintf(line, sizeof line, " %-18s : %s", label, value);
    stream->WriteLine(line);
}
