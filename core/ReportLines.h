#pragma once

class HKroStream;

// The line forms of the plain-text settings report.

// A line of 53 '=' characters.
void WriteReportSeparator(HKroStream* stream);
// " %-18s : %s": a blank, the label left-aligned in 18 columns, " : " and the
// value.
void WriteReportLine(HKroStream* stream, const char* label, const char* value);
