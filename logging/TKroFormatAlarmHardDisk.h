#pragma once

#include "TKroFormatAlarm.h"

class TKroFileLogAlarm;

// The alarm history's format: every record becomes a line of the bounded
// history file (date and time in 18 columns, the on digit, "On"/"Off" in 4
// columns, the monitor's source text), and the file is saved to its flash
// bank at once. The record handed back to the log is empty: the log itself
// writes nothing.
class TKroFormatAlarmHardDisk : public TKroFormatAlarmCSV {
public:
    static constexpr int StampWidth = 18;
    static constexpr int StatusWidth = 4;

    // The file is kept by reference and must outlive the format.
    explicit TKroFormatAlarmHardDisk(TKroFileLogAlarm* history);

    void FormatRecord(char* buffer, size_t size, TKroObject* subject) override;
    // Empties the history and saves the empty file to the flash bank.
    void Reset() override;

private:
    void SaveToFlash();

    TKroFileLogAlarm* History;
};
