#pragma once

#include "core/TKroFileText.h"

#include <cstdint>

// A bounded alarm history file: its lines, oldest first, as line items that
// own their texts, at most a given number of them. Every change rewrites the
// whole file in one step (a temporary file renamed over it), so that a power
// failure leaves either the old or the new history, never a torn one.
class TKroFileLogAlarm : public TKroFileText {
public:
    TKroFileLogAlarm(const char* path, int maxLines);

    // Appends a copy of the text as the newest line (the oldest line goes
    // when the file is full) and rewrites the file: 0 written, 1 the file
    // could not be replaced (the lines stay in memory and go out with the
    // next write).
    int AddLine(const char* text);
    // Reads the file: its last maxLines lines, whatever their length. 0
    // loaded, 1 the file does not open.
    uint32_t Load() override;
    // Drops every line and replaces the file with an empty one.
    void Truncate() override;

    int GetLineCount() const { return LineCount; }
    int GetMaxLines() const { return MaxLines; }

    // Appending a line item counts it; removing one uncounts it.
    void Append(TKroObject* object) override;
    int Remove(TKroObject* object) override;

protected:
    void ClearLines() override;

private:
    // Writes every line to the file in one step: 0 replaced, 1 failed.
    int Rewrite();

    int MaxLines;
    int LineCount = 0;
};
