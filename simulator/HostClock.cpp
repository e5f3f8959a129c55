/*
 * Supplies the host's time, either read from the system's local time or counted in memory. The
 * counted time moves only through Advance, which carries from tenths up to years, and through Set,
 * which refuses a date that does not exist.
 */
#include "HostClock.h"

#include <ctime>

HostTime LocalClock::Now()
{
    std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    return { local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec };
}

namespace {

int DaysInMonth(int year, int month)
{
    static const int days[] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    // Century years need division by 400: February has 29 days in 2000 but 28 in 1900.
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

} // namespace

HostTime ScriptClock::Now() { return Time; }

bool ScriptClock::Set(const HostTime& time)
{
    // The month is tested before the day, since DaysInMonth indexes its table with month - 1.
    if (time.Year < 1 || time.Month < 1 || time.Month > 12 || time.Day < 1
        || time.Day > DaysInMonth(time.Year, time.Month) || time.Hour < 0 || time.Hour > 23 || time.Minute < 0
        || time.Minute > 59 || time.Second < 0 || time.Second > 59)
        return false;
    Time = time;
    Tenths = 0;
    return true;
}

// Each unit returns unless it overflows: at 2026-12-31 23:59:59 the tenth tick gives 2027-01-01
// 00:00:00.
void ScriptClock::Advance()
{
    if (++Tenths < 10)
        return;
    Tenths = 0;
    if (++Time.Second < 60)
        return;
    Time.Second = 0;
    if (++Time.Minute < 60)
        return;
    Time.Minute = 0;
    if (++Time.Hour < 24)
        return;
    Time.Hour = 0;
    if (++Time.Day <= DaysInMonth(Time.Year, Time.Month))
        return;
    Time.Day = 1;
    if (++Time.Month <= 12)
        return;
    Time.Month = 1;
    ++Time.Year;
}
