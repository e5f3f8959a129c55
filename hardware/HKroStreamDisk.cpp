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
// Without a second name there is no working copy to write.
int HKroStreamDisk::WriteLine2(const char* text) { return Path2[0] ? int(AppendText(Path2, text, 1)) : 0; }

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

// The device's file system dates what it writes with the device's own clock;
// the host's time of day must not decide which day a file is of. A file is
// dated once a day, not at every write: the stream remembers the files it
// dated last (its logs write a few files in turn).
void HKroStreamDisk::DateWithDeviceClock(const char* path)
{
    RtcTime now {};
    if (ReadRtc(&now) != 0)
        return;
    DatedFile* entry = DatedEntry(path);
    if (entry && entry->Year == now.Year && entry->Month == now.Month && entry->Day == now.Day)
        return;
    if (DeviceFileSetDate(path, now.Year, now.Month, now.Day) != 0)
        return;
    if (!entry) {
        entry = &Dated[NextDated];
        NextDated = (NextDated + 1) % DatedCount;
        std::snprintf(entry->Path, sizeof entry->Path, "%s", path);
    }
    entry->Year = now.Year;
    entry->Month = now.Month;
    entry->Day = now.Day;
}

void HKroStreamDisk::Forget(const char* path)
{
    if (DatedFile* entry = DatedEntry(path))
        entry->Path[0] = '\0';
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

void HKroStreamDisk::CopyBack()
{
    CopyFile(Path1, Path2);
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
    // A file this stream dated is of the day it was dated with.
    if (const DatedFile* entry = DatedEntry(path)) {
        *year = entry->Year;
        *month = entry->Month;
        *day = entry->Day;
        return 0;
    }
    return DeviceFileGetDate(path, year, month, day);
}

uint32_t HKroStreamDisk::Check()
{
    Status = IsPresent() ? MediaStatus() : StreamNoMedium;
    return Status;
}

uint32_t HKroStreamDisk::AppendText(const char* path, const char* text, int newline)
{
    Check();
    // Nothing is written to a medium that is not there.
    if (Status == StreamNoMedium)
        return Status;
    FILE* file = DeviceFileOpen(path, "a+");
    if (!file) {
        Status = StreamWriteFailed;
        return Status;
    }
    bool failed = std::fputs(text, file) < 0;
    if (newline && std::fputs("\n", file) < 0)
        failed = true;
    if (std::fclose(file) != 0)
        failed = true;
    if (failed)
        Status = StreamWriteFailed;
    DateWithDeviceClock(path);
    return Status;
}

uint32_t HKroStreamDisk::MediaStatus() { return StreamOk; }
