/*
 * Ties the language record's three items to the object's own fields, so that loading and saving
 * work on them directly, and writes the choice to a report.
 */
#include "DLanguage.h"

#include "core/LanguageTexts.h"
#include "core/ReportLines.h"
#include "core/TKroStreamableLeaves.h"
#include "hardware/HKroStream.h"

DLanguage::DLanguage()
    : TKroStreamable("lan")
{
    Append(new TKroStreamableInt("value", &Value));
    Append(new TKroStreamableStr("text", Text, NameSize));
    Append(new TKroStreamableStr("file", File, FileSize));
}

void DLanguage::Report(HKroStream* stream)
{
    const FTextGroup* section = LanguageSection("[Language]");
    WriteReportSeparator(stream);
    stream->WriteLine(SectionLine(section, 1));
    WriteReportSeparator(stream);
    stream->WriteLine("");
    WriteReportLine(stream, SectionLine(section, 1), Text);
    stream->WriteLine("");
}
