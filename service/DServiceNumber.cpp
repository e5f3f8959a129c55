/*
 * Binds the service telephone number to the settings key "sn" and prints it as a section of the
 * report.
 */
#include "DServiceNumber.h"

#include "core/LanguageTexts.h"
#include "core/ReportLines.h"
#include "core/TKroStreamableLeaves.h"
#include "hardware/HKroStream.h"

DServiceNumber::DServiceNumber()
    : TKroStreamable("servicenr")
{
    Append(new TKroStreamableStr("sn", Number, NumberSize));
}

void DServiceNumber::Report(HKroStream* stream)
{
    // One text serves both as the heading and as the label before the number.
    const char* label = SectionLine(LanguageSection("[Information]"), 2);
    WriteReportSeparator(stream);
    stream->WriteLine(label);
    WriteReportSeparator(stream);
    stream->WriteLine("");
    WriteReportLine(stream, label, Number);
    stream->WriteLine("");
}
