#pragma once

#include "TKroRowsViews.h"
#include "core/TKroOptionEntry.h"

#include <array>
#include <cstdint>

class DClock;

// The time and date the clock dialog edits before it sets the clock.
struct TKroClockCopy {
    int32_t Year = 0;
    int32_t Month = 0;
    int32_t Day = 0;
    int32_t Hour = 0;
    int32_t Minute = 0;

    bool operator==(const TKroClockCopy&) const = default;
};

// The largest day of the month: 30 for April, June, September and November;
// for February 29 in a year divisible by 4, else 28; 31 otherwise.
int32_t DaysInMonth(int32_t year, int32_t month);

// The time page: hour, minute and the hour notation, which the status line
// shows at once.
class TKroDialogTime : public TKroRowsPage {
public:
    TKroDialogTime(const char* title, TKroClockCopy& copy, DClock& clock, TKroRect bounds, uint8_t colour);
};

// The date page: year, month, day (its maximum follows the month and the
// year) and the date format.
class TKroDialogDate : public TKroRowsPage {
public:
    TKroDialogDate(const char* title, TKroClockCopy& copy, DClock& clock, const TKroOptionEntry* formats,
        TKroRect bounds, uint8_t colour);

    TKroClockCopy& Copy;
};

// The clock dialog (window 7000): the time and the date are edited on a
// working copy taken at opening; notation and format are the clock record's
// settings, written at once. Closing sets the clock from the copy, day
// clamped to its month, but only when the copy was edited: a copy left as
// it was taken would set the clock back by the time the dialog stayed open.
class TKroDialogClock : public TKroRowsTabDialog {
public:
    TKroDialogClock(const char* title, DClock& clock, TKroRect bounds);

    bool IsEdited() const { return Edited; }

    DClock& Clock;
    TKroClockCopy Copy;

private:
    void SetClock();

    TKroClockCopy Taken;
    bool Edited = false;
    std::array<TKroOptionEntry, 4> DateFormats;
};
