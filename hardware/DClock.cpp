/*
 * Keeps a cached copy of the real-time clock, mirrors it into battery RAM and turns times and
 * dates into text. ReadClock fills the cache, Store refreshes it and writes it to the five words,
 * and SetClock first sends the cache to the clock. The texts come from three sources: the cache,
 * the stored words, and the start values taken from those words at construction. They share one
 * time buffer and one date buffer, so a returned text lasts until the next call that formats the
 * same kind.
 */
#include "DClock.h"

#include "HKroStream.h"
#include "core/LanguageTexts.h"
#include "core/ReportLines.h"
#include "core/TKroStreamableLeaves.h"

#include <cstdio>
#include <cstring>

DClock::DClock(uint8_t* hourWord, uint8_t* minuteWord, uint8_t* yearWord, uint8_t* monthWord, uint8_t* dayWord)
    : TKroStreamable("clock")
{
    ReadClock();
    HourWord = hourWord;
    MinuteWord = minuteWord;
    YearWord = yearWord;
    MonthWord = monthWord;
    DayWord = dayWord;
    // The start values must be taken before the first Store, which overwrites the words with the
    // current time.
    StartYear = ReadWord(YearWord);
    StartMonth = ReadWord(MonthWord);
    StartDay = ReadWord(DayWord);
    StartHour = ReadWord(HourWord);
    StartMinute = ReadWord(MinuteWord);
    // The items hold the addresses of the two members, so a value loaded through the record takes
    // effect in the next text formatted.
    Append(new TKroStreamableInt("time", &TimeMode));
    Append(new TKroStreamableInt("date", &DateMode));
}

// The words are read and written byte-wise: the battery RAM gives no
// alignment.
int32_t DClock::ReadWord(const uint8_t* word)
{
    // Each word is four bytes in the machine's own byte order, as WriteWord leaves it.
    int32_t value;
    std::memcpy(&value, word, sizeof value);
    return value;
}

void DClock::WriteWord(uint8_t* word, int32_t value) { std::memcpy(word, &value, sizeof value); }

void DClock::Report(HKroStream* stream)
{
    const FTextGroup* section = LanguageSection("[Clock]");
    WriteReportSeparator(stream);
    stream->WriteLine(SectionLine(section, 0));
    WriteReportSeparator(stream);
    stream->WriteLine("");
    // Mode 0 asks for the notation in use, "12 h" or "24 h"; mode 1 would give the fixed "hh:mm".
    WriteReportLine(stream, SectionLine(section, 1), TimeFormatName(0));
    WriteReportLine(stream, SectionLine(section, 2), DateFormatName());
}

int DClock::SetClock()
{
    // The cache must still hold the new time here: a ReadClock or Store after the caller filled it
    // would replace that time with the clock's own.
    WriteRtc(&Cache);
    return Store();
}

void DClock::ReadClock() { ReadRtc(&Cache); }

int DClock::Store()
{
    // Reading back first means the words hold what the clock reports, also right after SetClock.
    ReadClock();
    WriteWord(HourWord, Cache.Hour);
    WriteWord(MinuteWord, Cache.Minute);
    WriteWord(YearWord, Cache.Year);
    WriteWord(MonthWord, Cache.Month);
    WriteWord(DayWord, Cache.Day);
    return HasFeature(FeatureRtcConfirm) ? ConfirmRtc(&Cache) : 0;
}

int DClock::TimeTextWidth() { return 8; }
int DClock::DateTextWidth() { return 11; }

const char* DClock::TimeText() { return FormatTime(Cache.Hour, Cache.Minute); }
const char* DClock::DateText() { return FormatDate(Cache.Year, Cache.Month, Cache.Day); }
const char* DClock::StoredTimeText() { return FormatTime(ReadWord(HourWord), ReadWord(MinuteWord)); }

const char* DClock::StoredDateText()
{
    return FormatDate(ReadWord(YearWord), ReadWord(MonthWord), ReadWord(DayWord));
}

const char* DClock::FormatTime(int32_t hour, int32_t minute)
{
    // Negative values (garbage in the battery-RAM words) are as unknown as
    // too large ones, and keep the text within its buffer.
    if (hour > 24 || minute > 59 || hour < 0 || minute < 0) {
        std::strcpy(TimeBuffer, "uu:uu");
        return TimeBuffer;
    }
    const char* suffix = "";
    if (TimeMode == 0) {
        // Hours below 12 are "am", the rest "pm" less 12; an hour of 0 is then shown as 12. So
        // 0:05 gives "12:05am", 12:30 gives "12:30pm" and 13:05 gives "01:05pm".
        if (hour < 12) {
            suffix = "am";
        } else {
            suffix = "pm";
            hour -= 12;
        }
        if (hour == 0)
            hour = 12;
    }
    std::snprintf(TimeBuffer, sizeof TimeBuffer, "%02d:%02d%s", int(hour), int(minute), suffix);
    return TimeBuffer;
}

const char* DClock::FormatDate(int32_t year, int32_t month, int32_t day)
{
    // The year check also catches an all-zero date, as in a cache not yet filled; a month or day
    // of 0 alone passes and is printed as "00".
    if (year < 1980 || year > 2200 || month > 12 || day > 31 || month < 0 || day < 0) {
        std::strcpy(DateBuffer, "uu-uu-uuuu");
        return DateBuffer;
    }
    switch (DateMode) {
    case 0:
        std::snprintf(DateBuffer, sizeof DateBuffer, "%02d-%02d-%04d", int(day), int(month), int(year));
        break;
    case 1:
        std::snprintf(DateBuffer, sizeof DateBuffer, "%02d-%02d-%04d", int(month), int(day), int(year));
        break;
    case 2:
        std::snprintf(DateBuffer, sizeof DateBuffer, "%04d/%02d/%02d", int(year), int(month), int(day));
        break;
    // An unknown date format gives an empty text, not the "uu" pattern of an unknown date.
    default:
        DateBuffer[0] = '\0';
        break;
    }
    return DateBuffer;
}

uint8_t DClock::GetHour() { return uint8_t(Cache.Hour); }
uint8_t DClock::GetMinute() { return uint8_t(Cache.Minute); }
uint8_t DClock::GetDay() { return uint8_t(Cache.Day); }
uint8_t DClock::GetMonth() { return uint8_t(Cache.Month); }
uint16_t DClock::GetYear() { return uint16_t(Cache.Year); }

const char* DClock::FileDateText()
{
    // 7 March 2024 becomes "240307"; the text replaces whatever the date buffer held.
    std::snprintf(DateBuffer, sizeof DateBuffer, "%02d%02d%02d", int(Cache.Year % 100), int(Cache.Month),
        int(Cache.Day));
    return DateBuffer;
}

// Hands out the live cache, not a copy: changes show in TimeText and DateText at once but reach
// the clock only through SetClock.
RtcTime* DClock::GetCache() { return &Cache; }

void DClock::GetStartDate(int32_t* year, int32_t* month, int32_t* day)
{
    *year = StartYear;
    *month = StartMonth;
    *day = StartDay;
}

const char* DClock::PowerOffTimeText() { return FormatTime(StartHour, StartMinute); }
const char* DClock::PowerOffDateText() { return FormatDate(StartYear, StartMonth, StartDay); }

const char* DClock::TimeFormatName(int mode)
{
    if (mode == 1)
        return "hh:mm";
    switch (TimeMode) {
    case 0:
        return "12 h";
    case 1:
        return "24 h";
    default:
        return "";
    }
}

const char* DClock::DateFormatName()
{
    switch (DateMode) {
    case 0:
        return "dd-mm-yyyy";
    case 1:
        return "mm-dd-yyyy";
    case 2:
        return "yyyy-mm-ddd";
    default:
        return "";
    }
}
