#include "TKroLog.h"

#include "TKroLogFormat.h"
#include "core/ObjectRegistry.h"
#include "hardware/DClock.h"
#include "hardware/HKroStream.h"

TKroLog::TKroLog()
    : TKroInterface("logl", "logi")
{
}

void TKroLog::Today(int* year, int* month, int* day)
{
    *year = *month = *day = 0;
    if (DClock* clock = Registry.RegClock) {
        *year = clock->GetYear();
        *month = clock->GetMonth();
        *day = clock->GetDay();
    }
}

void TKroLog::Reset()
{
    if (!Stream)
        return;
    Stream->Clear();
    for (TKroObject* format = First; format; format = format->Link)
        format->Reset();
}

void TKroLog::Append(TKroObject* format)
{
    TKroInterface::Append(format);
    Current = static_cast<TKroLogFormat*>(Selected());
}

void TKroLog::Add(TKroLogFormat* format) { Append(format); }

void TKroLog::Select(uint32_t index)
{
    TKroInterface::Select(index);
    Current = static_cast<TKroLogFormat*>(Selected());
}

void TKroLog::SetStream(HKroStream* stream) { Stream = stream; }

// Every day file is complete whenever logging stops: the working copy (the
// day file without its footer) is what a day file is rebuilt from. The day
// of the working copy is the device clock's date of its last write.
int TKroLog::Prepare(int32_t mode)
{
    if (!Stream || Stream->Check() != 0)
        return 1;
    if (!Stream->KeepsFiles() || !Current)
        return 0;
    char temp[TKroLogFormat::PathSize];
    char day[TKroLogFormat::PathSize];
    Current->BuildTempPath(temp, sizeof temp);
    Stream->SetName2(temp);
    int year = 0;
    int month = 0;
    int date = 0;
    if (!Stream->Exists(temp) || Stream->GetFileDate(temp, &year, &month, &date) != 0) {
        ContinueToday();
        return 0;
    }
    Current->BuildDayPath(day, sizeof day, year, month, date);
    Stream->SetName(day);
    bool restored = false;
    if (!Stream->Exists(day) || (mode & LogForceRestore) || (FileFlags & LogDayFileBehind)) {
        RestoreDayFile();
        restored = true;
    } else {
        FileFlags &= uint8_t(~(LogFileEmpty | LogFileNew));
    }
    int todayYear = 0;
    int todayMonth = 0;
    int todayDay = 0;
    Today(&todayYear, &todayMonth, &todayDay);
    if (year == todayYear && month == todayMonth && date == todayDay) {
        if (restored) {
            if (!IsLogging(mode))
                Close();
        } else {
            if (!IsLogging(DayMode) && IsLogging(mode))
                RestoreDayFile();
            DayMode = mode;
        }
        return 0;
    }
    // Another day: its file is rebuilt from the working copy and closed, also
    // when logging stopped on that day or the device went off while logging.
    if (!restored)
        RestoreDayFile();
    // While that day's file cannot be made, its working copy holds the only
    // copy of its records: it stays, and nothing of the new day is written
    // until the next preparation makes the file.
    if (FileFlags & LogDayFileBehind)
        return 1;
    FileFlags &= uint8_t(~LogFileEmpty);
    Close();
    ContinueToday();
    return 0;
}

// Today's day file goes on where it is: a file that exists keeps its records
// (the working copy is rebuilt from it without its footer and copied back),
// else a new file begins.
void TKroLog::ContinueToday()
{
    char day[TKroLogFormat::PathSize];
    Current->BuildTodayPath(day, sizeof day);
    Stream->SetName(day);
    if (Stream->Exists(day)) {
        char footer[FooterSize];
        Current->FormatFooter(footer, sizeof footer);
        if (Stream->CopyFiltered(footer) == 0)
            RestoreDayFile();
        FileFlags &= uint8_t(~(LogFileEmpty | LogFileNew));
    } else {
        Stream->Delete2();
        FileFlags |= LogFileEmpty | LogFileNew;
        FileFlags &= uint8_t(~LogDayFileBehind);
    }
}

void TKroLog::RestoreDayFile()
{
    Stream->CopyBack();
    if (Stream->Status == StreamWriteFailed)
        FileFlags |= LogDayFileBehind;
    else
        FileFlags &= uint8_t(~LogDayFileBehind);
}

void TKroLog::Close()
{
    if ((FileFlags & LogFileEmpty) || !Stream) {
        FileFlags &= uint8_t(~LogFileEmpty);
        return;
    }
    char footer[FooterSize] = "";
    if (Current)
        Current->FormatFooter(footer, sizeof footer);
    if (footer[0])
        AppendToDayFile(footer);
    FileFlags &= uint8_t(~LogFileEmpty);
}

void TKroLog::SetMode(int32_t mode, int32_t formatIndex)
{
    int32_t force = 0;
    const bool formatChanges = !Current || Current->Index != formatIndex;
    if (formatChanges || (IsLogging(Mode) && !IsLogging(mode))) {
        Prepare(Mode);
        Close();
        force = LogForceRestore;
        // Logging that starts again on this day takes the footer away again.
        DayMode = 0;
    }
    Mode = mode;
    Select(uint32_t(formatIndex));
    Prepare(mode | force);
}

void TKroLog::FormatWith(FormatText text, char* buffer, size_t size, TKroObject* subject)
{
    if (Current)
        (Current->*text)(buffer, size, subject);
    else if (size)
        buffer[0] = '\0';
}

void TKroLog::FormatHeader(char* buffer, size_t size, TKroObject* subject)
{
    FormatWith(&TKroLogFormat::FormatHeader, buffer, size, subject);
}

void TKroLog::FormatRecord(char* buffer, size_t size, TKroObject* subject)
{
    FormatWith(&TKroLogFormat::FormatRecord, buffer, size, subject);
}

void TKroLog::FormatStartupRecord(char* buffer, size_t size, TKroObject* subject)
{
    FormatWith(&TKroLogFormat::FormatStartupRecord, buffer, size, subject);
}

int TKroLog::WriteHeaderOfNewFile(char* buffer, size_t size, TKroObject* subject)
{
    if (!(FileFlags & LogFileNew))
        return 0;
    FormatHeader(buffer, size, subject);
    const int result = WriteLine(buffer);
    if (result == 0)
        ClearFileNew();
    return result;
}

// A line the working copy did not take is not written to the day file
// either: the day file is rebuilt from the working copy, so it counts as a
// failed write (retried by the logs that retry, shown in the stream's status).
int TKroLog::WriteLine(const char* text)
{
    if (!Stream || !text || !text[0])
        return 0;
    if (const int failed = Stream->WriteLine2(text); failed != 0)
        return failed;
    return AppendToDayFile(text);
}

// A line the working copy took is written: a day file that does not take it
// is made again from the working copy (the stream's status shows the
// failure meanwhile), so that no line is written twice.
int TKroLog::AppendToDayFile(const char* text)
{
    if (!Stream->KeepsFiles())
        return Stream->WriteLine(text);
    if (!(FileFlags & LogDayFileBehind) && Stream->WriteLine(text) == int(StreamWriteFailed))
        FileFlags |= LogDayFileBehind;
    return 0;
}
