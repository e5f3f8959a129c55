/*
 * Lets the user edit time and date on a copy and sets the clock from it when the dialog closes.
 * The dialog owns the copy and the rows of both pages work on it, while the hour notation and the
 * date format go straight to the clock's record. A refresh compares the copy with the snapshot
 * taken at opening, and that result decides whether closing touches the clock at all.
 */
#include "TKroDialogClock.h"

#include "gui/TKroInputValue.h"

#include <algorithm>
#include "hardware/DClock.h"

namespace {

constexpr const char* Section = "[Clock]";
constexpr uint32_t DialogNumber = 7000;
constexpr uint8_t PageColour = 7;

enum : size_t {
    ClockLine = 0,
    TimeLine = 1,
    DateLine = 2,
    HourLine = 3,
    MinuteLine = 4,
    NotationLine = 5,
    YearLine = 6,
    MonthLine = 7,
    DayLine = 8,
    FirstFormatLine = 9,
};

constexpr int32_t YearMinimum = 2000;
// The real-time clock counts the years from 1980 in seven bits: 2107 is
// its last year, and a later one would not be taken.
constexpr int32_t YearMaximum = 2107;

// Row of the date page whose maximum follows the month.
constexpr size_t DayRow = 3;

// Indexes are the clock record's "time" values: 0 12-hour, 1 24-hour.
const TKroOptionEntry HourNotations[] = {
    { 0, 0, "12", "12" },
    { 0, 1, "24", "24" },
    { 0, OptionTableEnd, "", "" },
};

const TKroRect ValueBox { 90, 0, 152, 15 };

const TKroRect RowRect(int32_t y) { return { 10, y, 80, y + 15 }; }

} // namespace

int32_t DaysInMonth(int32_t year, int32_t month)
{
    switch (month) {
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 2:
        return year % 4 == 0 ? 29 : 28;
    // Also the answer for a month outside 1..12.
    default:
        return 31;
    }
}

TKroDialogTime::TKroDialogTime(const char* title, TKroClockCopy& copy, DClock& clock, TKroRect bounds,
    uint8_t colour)
    : TKroRowsPage(Section, title, DialogNumber, bounds, colour)
{
    Rows.Add(*this,
        {
            TKroDialogRow::Numeric(HourLine, 2, RowRect(30), ValueBox, copy.Hour, 0, 23),
            TKroDialogRow::Numeric(MinuteLine, 3, RowRect(80), ValueBox, copy.Minute, 0, 59),
            TKroDialogRow::Choice(NotationLine, 4, RowRect(130), ValueBox, clock.TimeMode, HourNotations),
        });
}

TKroDialogDate::TKroDialogDate(const char* title, TKroClockCopy& copy, DClock& clock,
    const TKroOptionEntry* formats, TKroRect bounds, uint8_t colour)
    : TKroRowsPage(Section, title, DialogNumber, bounds, colour)
    , Copy(copy)
{
    // The order matters: the day must stay the third row, because DayRow finds it by that number.
    Rows.Add(*this,
        {
            TKroDialogRow::Numeric(YearLine, 6, RowRect(30), ValueBox, copy.Year, YearMinimum, YearMaximum),
            TKroDialogRow::Numeric(MonthLine, 7, RowRect(80), ValueBox, copy.Month, 1, 12),
            TKroDialogRow::Numeric(DayLine, 8, RowRect(130), ValueBox, copy.Day, 1, 31),
            TKroDialogRow::Choice(NotationLine, 9, RowRect(180), { 90, 0, 200, 15 }, clock.DateMode, formats),
        });
    // Only new entries are checked against the maximum: a day entered
    // before the month changed stays until the clock is set.
    Rows.OnRefresh([this] {
        if (auto* day = Rows.RowAs<TKroInputValue>(DayRow))
            day->Maximum = uint32_t(DaysInMonth(Copy.Year, Copy.Month));
    });
    // Brings the day's maximum in line at opening: a date in April starts with 30 instead of the
    // 31 given above.
    Refresh();
}

TKroDialogClock::TKroDialogClock(const char* title, DClock& clock, TKroRect bounds)
    : TKroRowsTabDialog(Section, title, DialogNumber, bounds)
    , Clock(clock)
{
    Title = Rows.Line(ClockLine);
    // The pages built below refer to Copy, so it is filled first.
    Copy = { clock.GetYear(), clock.GetMonth(), clock.GetDay(), clock.GetHour(), clock.GetMinute() };
    Taken = Copy;
    for (size_t k = 0; k < 3; ++k) {
        const char* text = Rows.Line(FirstFormatLine + k);
        DateFormats[k] = { 0, uint32_t(k), text, text };
    }
    // The end mark closes the table. The table is a member because the date page is handed a
    // pointer into it.
    DateFormats[3] = { 0, OptionTableEnd, "", "" };
    AddTab(TimeLine, 1, new TKroDialogTime(Rows.Line(TimeLine), Copy, clock, PageRect, PageColour));
    AddTab(DateLine, 5,
        new TKroDialogDate(Rows.Line(DateLine), Copy, clock, DateFormats.data(), PageRect, PageColour));
    // Once set, Edited stays set: an hour changed from 10 to 11 and back, with a refresh in
    // between, still sets the clock. A new notation or format alone leaves Copy equal to Taken.
    Rows.OnRefresh([this] { Edited = Edited || !(Copy == Taken); });
    Rows.OnClose([this] { SetClock(); });
}

void TKroDialogClock::SetClock()
{
    if (!Edited)
        return;
    // The day may predate a change of month: 31 with the month now 4 becomes 30.
    Copy.Day = std::min(Copy.Day, DaysInMonth(Copy.Year, Copy.Month));
    RtcTime& cache = *Clock.GetCache();
    cache.Hour = Copy.Hour;
    cache.Minute = Copy.Minute;
    cache.Year = Copy.Year;
    cache.Month = Copy.Month;
    cache.Day = Copy.Day;
    // The call takes no arguments, so the cache has to be filled before it.
    Clock.SetClock();
}
