/*
 * Checks the clock record: its cached time, its texts, its settings and the time it keeps in
 * battery RAM. Host registers play the real-time clock. Store copies their time to the cache and
 * to battery RAM, while SetClock goes the other way and writes an edited cache to the clock before
 * storing it. Clocks made here share the same battery RAM, so making a second one plays a restart.
 * Two parameterised tests cover the time and date notations with their limits.
 */
#include "core/TKroXMLData.h"
#include "hardware/DClock.h"
#include "hardware/HKroStream.h"
#include "hardware/HardwareAccess.h"
#include "hardware/NovRamMap.h"
#include "simulator/HostRegisters.h"
#include "support/TestDataRoot.h"
#include "support/TestLanguage.h"
#include "support/RecordText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

// The six registers are filled in the order year, month, day, hour, minute, second. A clock that
// already exists keeps its cached time until it reads them again, for example in Store.
void SetHostClock(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second)
{
    int32_t* clock = HostClockRegisters();
    clock[0] = year, clock[1] = month, clock[2] = day;
    clock[3] = hour, clock[4] = minute, clock[5] = second;
}

int32_t StoredWord(uint32_t offset)
{
    int32_t value;
    // The offset counts bytes. Copying the word avoids reading an int32_t through a byte pointer,
    // which would need the right alignment and break the aliasing rules.
    std::memcpy(&value, GetBatteryRam() + offset, sizeof value);
    return value;
}

// The clock gets pointers into battery RAM, hour and minute before year, month and day. They have
// the same type, so the compiler would not notice a swap.
std::unique_ptr<DClock> MakeClock()
{
    uint8_t* ram = GetBatteryRam();
    return std::make_unique<DClock>(ram + StoredClockHourOffset, ram + StoredClockMinuteOffset,
        ram + StoredClockYearOffset, ram + StoredClockMonthOffset, ram + StoredClockDayOffset);
}

class ClockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetModelCode(Model7800);
        ResetHardwareRegisters();
        SetHostClock(2026, 12, 17, 21, 5, 30);
        // Made last, because the clock takes over the host time when it is constructed. The reset
        // has to come before the time is set, or it could undo it.
        Clock = MakeClock();
    }
    std::unique_ptr<DClock> Clock;
};

TEST_F(ClockTest, DefaultsAndCacheAfterConstruction)
{
    EXPECT_EQ(Clock->TimeMode, 1);
    EXPECT_EQ(Clock->DateMode, 0);
    EXPECT_STREQ(Clock->Tag(), "clock");
    EXPECT_EQ(Clock->GetYear(), 2026);
    EXPECT_EQ(Clock->GetMonth(), 12);
    EXPECT_EQ(Clock->GetDay(), 17);
    EXPECT_EQ(Clock->GetHour(), 21);
    EXPECT_EQ(Clock->GetMinute(), 5);
    EXPECT_EQ(Clock->GetCache()->Second, 30);
    EXPECT_STREQ(Clock->TimeText(), "21:05");
    EXPECT_STREQ(Clock->DateText(), "17-12-2026");
    EXPECT_STREQ(Clock->FileDateText(), "261217");
    // The widths are one more than the longest texts: "12:05am" has 7 characters and "17-12-2026"
    // has 10.
    EXPECT_EQ(Clock->TimeTextWidth(), 8);
    EXPECT_EQ(Clock->DateTextWidth(), 11);
}

TEST_F(ClockTest, FreshlyResetSimulatorGivesTheDefaultStartDate)
{
    int32_t year = 0, month = 0, day = 0;
    // The start date comes from battery RAM, so the host date of 2026 must not show up here.
    Clock->GetStartDate(&year, &month, &day);
    EXPECT_EQ(year, 2009);
    EXPECT_EQ(month, 11);
    EXPECT_EQ(day, 2);
    EXPECT_STREQ(Clock->StoredTimeText(), "12:00");
    EXPECT_STREQ(Clock->StoredDateText(), "02-11-2009");
}

TEST_F(ClockTest, StoreKeepsTheLastSecondForTheNextStart)
{
    SetHostClock(2027, 3, 4, 7, 8, 9);
    EXPECT_EQ(Clock->Store(), 0);
    EXPECT_EQ(Clock->GetYear(), 2027);
    EXPECT_EQ(StoredWord(StoredClockHourOffset), 7);
    EXPECT_EQ(StoredWord(StoredClockMinuteOffset), 8);
    EXPECT_EQ(StoredWord(StoredClockYearOffset), 2027);
    EXPECT_EQ(StoredWord(StoredClockMonthOffset), 3);
    EXPECT_EQ(StoredWord(StoredClockDayOffset), 4);
    EXPECT_STREQ(Clock->StoredTimeText(), "07:08");

    // The restart: a new clock record reads the date of the last store.
    SetHostClock(2027, 3, 6, 10, 0, 0);
    auto restarted = MakeClock();
    int32_t year = 0, month = 0, day = 0;
    restarted->GetStartDate(&year, &month, &day);
    EXPECT_EQ(year, 2027);
    EXPECT_EQ(month, 3);
    EXPECT_EQ(day, 4);
}

TEST_F(ClockTest, SetClockWritesTheCacheToTheClockAndStores)
{
    // GetCache gives access to the cache itself, so these assignments change the clock. Calling
    // Store now instead of SetClock would replace them with the host time.
    RtcTime* cache = Clock->GetCache();
    cache->Year = 2030, cache->Month = 1, cache->Day = 2;
    cache->Hour = 3, cache->Minute = 4, cache->Second = 5;
    EXPECT_EQ(Clock->SetClock(), 0);
    RtcTime now {};
    // Read back from the clock registers, since the cache would show the new time even if nothing
    // had been written.
    ReadRtc(&now);
    EXPECT_EQ(now.Year, 2030);
    EXPECT_EQ(now.Hour, 3);
    EXPECT_EQ(StoredWord(StoredClockYearOffset), 2030);
    EXPECT_EQ(StoredWord(StoredClockMinuteOffset), 4);
}

struct TimeCase {
    int32_t Mode;
    int32_t Hour;
    int32_t Minute;
    const char* Text;
};

class ClockTimeTest : public ClockTest, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(ClockTimeTest, FormatsTheTime)
{
    Clock->TimeMode = GetParam().Mode;
    EXPECT_STREQ(Clock->FormatTime(GetParam().Hour, GetParam().Minute), GetParam().Text);
}

// Hours from 0 to 24 and minutes from 0 to 59 are accepted, anything else gives "uu:uu". In the 12
// h notation hour 0 is shown as 12am, 12 stays 12pm and 13 becomes 01pm.
INSTANTIATE_TEST_SUITE_P(Notations, ClockTimeTest,
    ::testing::Values(TimeCase { 1, 9, 5, "09:05" }, TimeCase { 1, 0, 0, "00:00" }, TimeCase { 1, 24, 0, "24:00" },
        TimeCase { 1, 23, 59, "23:59" }, TimeCase { 0, 0, 5, "12:05am" }, TimeCase { 0, 0, 0, "12:00am" },
        TimeCase { 0, 11, 59, "11:59am" }, TimeCase { 0, 12, 30, "12:30pm" }, TimeCase { 0, 13, 7, "01:07pm" },
        TimeCase { 0, 24, 0, "12:00pm" }, TimeCase { 1, 25, 0, "uu:uu" }, TimeCase { 1, 10, 60, "uu:uu" },
        TimeCase { 0, 10, 60, "uu:uu" }, TimeCase { 1, -1, 0, "uu:uu" },
        TimeCase { 0, INT32_MIN, INT32_MIN, "uu:uu" },
        // A notation other than 12 h is shown in 24 hours.
        TimeCase { 7, 13, 7, "13:07" }));

struct DateCase {
    int32_t Mode;
    int32_t Year;
    int32_t Month;
    int32_t Day;
    const char* Text;
};

class ClockDateTest : public ClockTest, public ::testing::WithParamInterface<DateCase> {};

TEST_P(ClockDateTest, FormatsTheDate)
{
    Clock->DateMode = GetParam().Mode;
    EXPECT_STREQ(Clock->FormatDate(GetParam().Year, GetParam().Month, GetParam().Day), GetParam().Text);
}

// Years from 1980 to 2200 are valid, both ends included. Month and day may be 0, as in
// "00-00-1980", and end at 12 and 31. An unknown format gives an empty text, unlike an unknown
// time notation, which falls back to 24 hours.
INSTANTIATE_TEST_SUITE_P(Formats, ClockDateTest,
    ::testing::Values(DateCase { 0, 2026, 7, 4, "04-07-2026" }, DateCase { 1, 2026, 7, 4, "07-04-2026" },
        DateCase { 2, 2026, 7, 4, "2026/07/04" }, DateCase { 0, 2200, 12, 31, "31-12-2200" },
        DateCase { 0, 1980, 0, 0, "00-00-1980" }, DateCase { 0, 1979, 1, 1, "uu-uu-uuuu" },
        DateCase { 2, 2201, 1, 1, "uu-uu-uuuu" }, DateCase { 0, 2000, 13, 1, "uu-uu-uuuu" },
        DateCase { 1, 2000, 1, 32, "uu-uu-uuuu" }, DateCase { 0, 2000, -1, 1, "uu-uu-uuuu" },
        DateCase { 3, 2026, 7, 4, "" }));

TEST_F(ClockTest, FormatNames)
{
    EXPECT_STREQ(Clock->TimeFormatName(1), "hh:mm");
    EXPECT_STREQ(Clock->TimeFormatName(0), "24 h");
    Clock->TimeMode = 0;
    EXPECT_STREQ(Clock->TimeFormatName(0), "12 h");
    EXPECT_STREQ(Clock->TimeFormatName(1), "hh:mm");
    Clock->TimeMode = 2;
    EXPECT_STREQ(Clock->TimeFormatName(0), "");

    const char* names[] = { "dd-mm-yyyy", "mm-dd-yyyy", "yyyy-mm-ddd", "" };
    for (int32_t mode = 0; mode < 4; ++mode) {
        Clock->DateMode = mode;
        EXPECT_STREQ(Clock->DateFormatName(), names[mode]) << mode;
    }
}

TEST_F(ClockTest, SettingsRoundTripAndMissingKeysKeepTheDefaults)
{
    Clock->TimeMode = 0;
    Clock->DateMode = 2;
    TextStream stream;
    Clock->Save(&stream);
    EXPECT_EQ(stream.Text, "<clock>\n<time>0</time>\n<date>2</date>\n</clock>\n");

    auto other = MakeClock();
    // The XML source takes a writable buffer, so the text is copied. The NUL is added by hand
    // because the string's iterators stop before it.
    std::vector<char> text(stream.Text.begin(), stream.Text.end());
    text.push_back('\0');
    TKroXML_String source(text.data());
    source.Parse();
    other->Load(source.Root());
    EXPECT_EQ(other->TimeMode, 0);
    EXPECT_EQ(other->DateMode, 2);

    char partial[] = "<clock>\n<date>1</date>\n</clock>\n";
    TKroXML_String partialSource(partial);
    partialSource.Parse();
    // A new clock starts with time mode 1 and date mode 0. The 1 that is left after loading shows
    // that a missing key does not reset the setting to 0.
    auto third = MakeClock();
    third->Load(partialSource.Root());
    EXPECT_EQ(third->TimeMode, 1);
    EXPECT_EQ(third->DateMode, 1);
}

TEST_F(ClockTest, ReportUsesTheClockSectionOfTheLanguageFile)
{
    TestDataRoot root;
    TestLanguage language(root, "[ID]\nQTX\n1000\n[]\n[Clock]\nClock settings\nTime notation\nDate format\n[]\n");
    Clock->TimeMode = 0;
    Clock->DateMode = 1;
    TextStream stream;
    Clock->Report(&stream);
    // Parentheses are needed: with braces the string would be the two characters "5=", since 53 is
    // the code of '5'.
    const std::string separator(53, '=');
    EXPECT_EQ(stream.Text,
        separator + "\nClock settings\n" + separator + "\n\n" + " Time notation      : 12 h\n" +
            " Date format        : mm-dd-yyyy\n");
}

} // namespace
