#include "HKroStreamDisk.h"

#include "DeviceFile.h"
#include "HardwareAccess.h"
#include "core/FileCopy.h"
#include "core/ServiceHook.h"

#include <cstdio>
#include <cstring>

HKroStreamDisk::HKroStreamDisk(const char* baseFolder)
    : BaseFolder(baseFolder)
{
}

void HKroStreamDisk::Compose(char* path, const char* name)
{
    std::snprintf(path, PathSize, "%s%s", BaseFolder, name);
}

int HKroStreamDisk::Write(const char* text) { return int(AppendText(Path1, text, 0)); }
int HKroStreamDisk::WriteLine(const char* text) { return int(AppendText(Path1, text, 1)); }

// The second file is the working copy of the first: a line it takes does not
// clear a failure of the first file. Without a second name there is no
// working copy to write.
int HKroStreamDisk::WriteLine2(const char* text)
{
    if (!Path2[0])
        return 0;
    const bool failedBefore = Status == StreamWriteFailed;
    const int result = int(AppendText(Path2, text, 1));
    if (failedBefore && Status == StreamOk)
        Status = StreamWriteFailed;
    return result;
}

int HKroStreamDisk::SetName(const char* name)
{
    Compose(Path1, name);
    return 0;
}

void HKroStreamDisk::SetName2(const char* name) { Compose(Path2, name); }

int HKroStreamDisk::Exists(const char* name)
{
    char path[PathSize];
    Compose(path, name);
    FILE* file = DeviceFileOpen(path, "r");
    if (!file)
        return 0;
    std::fclose(file);
    return 1;
}

HKroStreamDisk::DatedFile* HKroStreamDisk::DatedEntry(const char* path)
{
    for (DatedFile& entry : Dated) {
        if (entry.Path[0] && std::strcmp(entry.Path, path) == 0)
            return &entry;
    }
    return nullptr;
}

// The date the stream gave a file, while the file is still the one it was
// then (of the identity given): a file replaced, made again or written by
// someone else goes by its own date.
bool HKroStreamDisk::KnownDate(
    const char* path, const DeviceFileIdentity& identity, int* year, int* month, int* day)
{
    DatedFile* entry = DatedEntry(path);
    if (!entry)
        return false;
    if (!(identity == entry->Identity)) {
        entry->Path[0] = '\0';
        return false;
    }
    *year = entry->Year;
    *month = entry->Month;
    *day = entry->Day;
    return true;
}

bool HKroStreamDisk::KnownDate(const char* path, int* year, int* month, int* day)
{
    DeviceFileIdentity identity;
    if (!DeviceFileGetIdentity(path, identity)) {
        Forget(path);
        return false;
    }
    return KnownDate(path, identity, year, month, day);
}

// Keeps the date of a file of the identity given, so that the stream's own
// writes need not read the date again.
void HKroStreamDisk::Remember(const char* path, const DeviceFileIdentity& identity, int year, int month, int day)
{
    DatedFile* entry = DatedEntry(path);
    if (!entry) {
        entry = &Dated[NextDated];
        NextDated = (NextDated + 1) % DatedCount;
        std::snprintf(entry->Path, sizeof entry->Path, "%s", path);
    }
    entry->Identity = identity;
    entry->Year = year;
    entry->Month = month;
    entry->Day = day;
}

void HKroStreamDisk::Remember(const char* path, int year, int month, int day)
{
    DeviceFileIdentity identity;
    if (DeviceFileGetIdentity(path, identity))
        Remember(path, identity, year, month, day);
    else
        Forget(path);
}

void HKroStreamDisk::DateAs(const char* path, int year, int month, int day)
{
    if (DeviceFileSetDate(path, year, month, day) == 0)
        Remember(path, year, month, day);
    else
        Forget(path);
}

// The device's file system dates what it writes with the device's own clock;
// the host's time of day must not decide which day a file is of.
void HKroStreamDisk::DateWithDeviceClock(const char* path)
{
    RtcTime now {};
    if (ReadRtc(&now) != 0) {
        Forget(path);
        return;
    }
    DateAs(path, now.Year, now.Month, now.Day);
}

void HKroStreamDisk::Forget(const char* path)
{
    if (DatedFile* entry = DatedEntry(path))
        entry->Path[0] = '\0';
}

int HKroStreamDisk::FileDate(const char* path, int* year, int* month, int* day)
{
    return KnownDate(path, year, month, day) ? 0 : DeviceFileGetDate(path, year, month, day);
}

void HKroStreamDisk::Delete()
{
    Forget(Path1);
    DeviceFileRemove(Path1);
}

void HKroStreamDisk::Delete2()
{
    Forget(Path2);
    DeviceFileRemove(Path2);
}

// The first file made again from the second is of the second's day (a day
// file rebuilt from its working copy on a later day keeps the day of its
// records). A copy that fails is a failed write.
void HKroStreamDisk::CopyBack()
{
    int year = 0;
    int month = 0;
    int day = 0;
    const bool dated = FileDate(Path2, &year, &month, &day) == 0;
    if (CopyFile(Path1, Path2) != 0) {
        Forget(Path1);
        Status = StreamWriteFailed;
        return;
    }
    Status = Medium;
    if (dated)
        DateAs(Path1, year, month, day);
    else
        DateWithDeviceClock(Path1);
}

int HKroStreamDisk::CopyFiltered(const char* prefix)
{
    FILE* out = DeviceFileOpen(Path2, "w+");
    if (!out)
        return -1;
    FILE* in = DeviceFileOpen(Path1, "r");
    if (!in) {
        std::fclose(out);
        DateWithDeviceClock(Path2);
        return -1;
    }
    size_t prefixLength = std::strlen(prefix);
    char line[1500];
    bool lineStart = true;
    bool keep = true;
    bool failed = false;
    while (std::fgets(line, sizeof line, in)) {
        ServiceHook();
        // A line longer than the buffer comes in pieces; the first piece
        // decides for the whole line.
        if (lineStart)
            keep = prefixLength == 0 || std::strncmp(line, prefix, prefixLength) != 0;
        size_t length = std::strlen(line);
        lineStart = length > 0 && line[length - 1] == '\n';
        if (keep && std::fputs(line, out) < 0)
            failed = true;
    }
    std::fclose(in);
    if (std::fclose(out) != 0)
        failed = true;
    DateWithDeviceClock(Path2);
    return failed ? -1 : 0;
}

int HKroStreamDisk::GetFileDate(const char* name, int* year, int* month, int* day)
{
    char path[PathSize];
    Compose(path, name);
    return FileDate(path, year, month, day);
}

// Works out whether the medium is there and what it holds, and answers that.
// A failed write stays the status until a write succeeds: the check refreshes
// the medium's presence, not a failure.
uint32_t HKroStreamDisk::Check()
{
    Medium = IsPresent() ? MediaStatus() : StreamNoMedium;
    if (Status != StreamWriteFailed || Medium != StreamOk)
        Status = Medium;
    return Medium;
}

// A file keeps the day its records began with; a file without a date (new,
// or made by someone else) is of the device clock's day. The identities are
// taken from the open file: an append costs no more look-ups of its path.
uint32_t HKroStreamDisk::AppendText(const char* path, const char* text, int newline)
{
    // Nothing is written to a medium that is not there.
    if (Check() == StreamNoMedium)
        return Status;
    FILE* file = DeviceFileOpen(path, "a+");
    if (!file) {
        Status = StreamWriteFailed;
        return Status;
    }
    int year = 0;
    int month = 0;
    int day = 0;
    DeviceFileIdentity identity;
    const bool identified = DeviceOpenFileIdentity(file, identity);
    const bool dated = (identified ? KnownDate(path, identity, &year, &month, &day)
                                   : KnownDate(path, &year, &month, &day))
        || DeviceFileGetRecordedDate(path, &year, &month, &day) == 0;
    bool failed = std::fputs(text, file) < 0;
    if (newline && std::fputs("\n", file) < 0)
        failed = true;
    const bool written = !failed && identified && DeviceOpenFileIdentity(file, identity);
    if (std::fclose(file) != 0)
        failed = true;
    Status = failed ? StreamWriteFailed : Medium;
    if (!dated)
        DateWithDeviceClock(path);
    else if (written)
        Remember(path, identity, year, month, day);
    else
        Remember(path, year, month, day);
    return Status;
}

uint32_t HKroStreamDisk::MediaStatus() { return StreamOk; }
