#pragma once

#include "core/TKroInterface.h"

#include <cstddef>
#include <cstdint>

class HKroStream;
class TKroLogFormat;

// Bits of a log's mode word ("prop").
enum : int32_t {
    // Logging switched on by the operator.
    LogOn = 0x1,
    // The medium is active.
    LogReady = 0x2,
    // The component log repeats its CSV header every "limit" records.
    LogLimitMode = 0x8,
    // Prepare copies the working copy over the day file.
    LogForceRestore = 0x1000,
};

// Bits of TKroLog's file flags.
enum : uint8_t {
    // The day file is new or empty: closing writes no footer.
    LogFileEmpty = 0x1,
    // The day file is new: the owner writes the header before its next record.
    LogFileNew = 0x2,
    // The day file did not take a line the working copy took: it is made
    // again from the working copy at the next preparation, and until then
    // only the working copy is written.
    LogDayFileBehind = 0x4,
};

// A mode word logs while both LogOn and LogReady are set.
inline bool IsLogging(int32_t mode) { return (mode & (LogOn | LogReady)) == (LogOn | LogReady); }

// The log engine of one log: a choice among the formats its medium offers
// ("logl" of "logi"), bound to the medium's stream. On media that keep dated
// files it keeps one file per day and a working copy of the current day's
// file without its footer, so that every day file is complete whenever
// logging stops and logging can go on in it on the same day. On other
// streams it only writes lines.
class TKroLog : public TKroInterface {
public:
    static constexpr size_t FooterSize = 250;

    TKroLog();

    // TKroLog::Flush: the stream's Clear, then Reset of every format.
    void Reset() override;
    // TKroLog::Add: the format becomes an alternative; the current format
    // follows the selected one.
    void Append(TKroObject* format) override;
    void Select(uint32_t index) override;

    // 1 while the medium is not ready, else 0 after the day-file housekeeping.
    virtual int Prepare(int32_t mode);
    // Appends the footer to the day file unless it is empty.
    virtual void Close();
    virtual void SetStream(HKroStream* stream);
    // Applies a new mode and format; closes the day file when logging stops
    // or the format changes.
    virtual void SetMode(int32_t mode, int32_t formatIndex);
    virtual void FormatHeader(char* buffer, size_t size, TKroObject* subject);
    virtual void FormatRecord(char* buffer, size_t size, TKroObject* subject);
    // The current format's start-up record.
    void FormatStartupRecord(char* buffer, size_t size, TKroObject* subject);
    // Writes a non-empty text as a line to the working copy, then to the day
    // file; 0 written (or nothing to write), else the stream's status. On
    // media that keep files a line the working copy took counts as written.
    virtual int WriteLine(const char* text);

    // The current format's header before the first record of a new day
    // file; the file stays new until the header is written. 0 written or
    // not needed, else the write's result.
    int WriteHeaderOfNewFile(char* buffer, size_t size, TKroObject* subject);

    // Adds a format (owned) as an alternative.
    void Add(TKroLogFormat* format);
    void Flush() { Reset(); }
    // The mode word without any housekeeping.
    void SetModeWord(int32_t mode) { Mode = mode; }
    TKroLogFormat* CurrentFormat() const { return Current; }
    HKroStream* GetStream() const { return Stream; }
    uint8_t GetFileFlags() const { return FileFlags; }
    void ClearFileNew() { FileFlags &= uint8_t(~LogFileNew); }
    int32_t GetMode() const { return Mode; }

private:
    using FormatText = void (TKroLogFormat::*)(char*, size_t, TKroObject*);

    // A text of the current format; empty without one.
    void FormatWith(FormatText text, char* buffer, size_t size, TKroObject* subject);
    // The clock's date.
    static void Today(int* year, int* month, int* day);
    void ContinueToday();
    // The day file made again from the working copy.
    void RestoreDayFile();
    // A line for the day file; on media that keep files 0 also when the day
    // file does not take it.
    int AppendToDayFile(const char* text);

    uint8_t FileFlags = 0;
    HKroStream* Stream = nullptr;
    int32_t Mode = 0;
    int32_t DayMode = 0;
    TKroLogFormat* Current = nullptr;
};
