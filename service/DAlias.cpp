/*
 * Binds the company name buffer to the settings key "cmp" and prints it as a section of the
 * report.
 */
#include "DAlias.h"

#include "core/LanguageTexts.h"
#include "core/ReportLines.h"
#include "core/TKroStreamableLeaves.h"
#include "hardware/HKroStream.h"

DAlias::DAlias()
    : TKroStreamable("alias")
{
    Append(new TKroStreamableStr("cmp", Company, CompanySize));
}

void DAlias::Report(HKroStream* stream)
{
    // Text 0 of the section is the heading, text 1 the label before the name.
    const FTextGroup* section = LanguageSection("[Alias]");
    stream->WriteLine("");
    WriteReportSeparator(stream);
    stream->WriteLine(SectionLine(section, 0));
    WriteReportSeparator(stream);
    stream->WriteLine("");
    WriteReportLine(stream, SectionLine(section, 1), Company);
}
