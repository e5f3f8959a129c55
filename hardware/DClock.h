#pragma once

#include "HardwareAccess.h"
#include "core/TKroStreamableItem.h"

#include <cstdint>

// The device's view of the real-time clock, record "clock": the operator's
// time notation ("time": 0 12-hour, 1 24-hour) and date format ("date": 0
// dd-mm-yyyy, 1 mm-dd-yyyy, 2 yyyy/mm/dd), a cache of the clock refreshed
// every second, the texts of time and date, and the last second the device
// ran, kept in five battery-RAM words so that a restart knows when the
// device stopped.
class DClock : public TKroStreamable {
public:
    static constexpr int TimeTextSize = 20; // 19 characters and the NUL
    static constexpr int DateTextSize = 30; // 29 characters and the NUL

    // The five words (hour, minute, year, month, day) of the stored time in
    // the battery RAM; the date they hold is the start date.
    DClock(uint8_t* hourWord, uint8_t* minuteWord, uint8_t* yearWord, uint8_t* monthWord, uint8_t* dayWord);

    // The clock part of the settings report.
    void Report(HKroStream* stream) override;

    // Sets the clock from the cache (filled through GetCache), then Store.
    virtual int SetClock();
    virtual void ReadClock();
    // Refreshes the cache and keeps its time in the battery RAM; on models
    // that confirm a clock setting, the clock's answer, else 0.
    virtual int Store();
    virtual int TimeTextWidth();
    virtual int DateTextWidth();
    virtual const char* TimeText();
    virtual const char* DateText();
    virtual const char* StoredTimeText();
    virtual const char* StoredDateText();
    virtual const char* FormatTime(int32_t hour, int32_t minute);
    virtual const char* FormatDate(int32_t year, int32_t month, int32_t day);
    virtual uint8_t GetHour();
    virtual uint8_t GetMinute();
    virtual uint8_t GetDay();
    virtual uint8_t GetMonth();
    virtual uint16_t GetYear();
    // "yymmdd" of the cached date.
    virtual const char* FileDateText();
    virtual RtcTime* GetCache();
    virtual void GetStartDate(int32_t* year, int32_t* month, int32_t* day);
    // The stored time and date as they were at start (when the device went
    // off): the stored words follow the clock every second after that.
    virtual const char* PowerOffTimeText();
    virtual const char* PowerOffDateText();

    // "hh:mm" for mode 1; else "12 h" or "24 h" by the setting.
    const char* TimeFormatName(int mode);
    const char* DateFormatName();

    int32_t TimeMode = 1;
    int32_t DateMode = 0;

private:
    static int32_t ReadWord(const uint8_t* word);
    static void WriteWord(uint8_t* word, int32_t value);

    RtcTime Cache {};
    uint8_t* HourWord;
    uint8_t* MinuteWord;
    uint8_t* YearWord;
    uint8_t* MonthWord;
    uint8_t* DayWord;
    int32_t StartYear;
    int32_t StartMonth;
    int32_t StartDay;
    int32_t StartHour;
    int32_t StartMinute;
    char TimeBuffer[TimeTextSize] = "";
    char DateBuffer[DateTextSize] = "";
};
