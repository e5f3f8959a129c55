#include "HKroStreamDisk.h"

#include "DeviceFile.h"
#include "HardwareAccess.h"
#include "core/FileCopy.h"
#include "core/ServiceHook.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

// The device's file system dates what it writes with the device's own
// clock; the host's time of day must not decide which day a file is of.
void StampWithDeviceClock(const char* devicePath)
{
    std::string hostPath;
    RtcTime now {};
    if (!DeviceHostPath(devicePath, hostPath) || ReadRtc(&now) != 0)
        return;
    std::tm local {};
    local.tm_year = now.Year - 1900;
    local.tm_mon = now.Month - 1;
    local.tm_mday = now.Day;
    local.tm_hour = now.Hour;
    local.tm_min = now.Minute;
    local.tm_sec = now.Second;
    local.tm_isdst = -1;
    const std::time_t stamp = std::mktime(&local);
    if (stamp == std::time_t(-1))
        return;
    timespec times[2] {};
    times[0].tv_sec = times[1].tv_sec = stamp;
    utimensat(AT_FDCWD, hostPath.c_str(), times, 0);
}

} // namespace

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
int HKroStreamDisk::WriteLine2(const char* text) { return int(AppendText(Path2, text, 1)); }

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

void HKroStreamDisk::Delete() { DeviceFileRemove(Path1); }
void HKroStreamDisk::Delete2() { DeviceFileRemove(Path2); }
void HKroStreamDisk::CopyBack()
{
    CopyFile(Path1, Path2);
    StampWithDeviceClock(Path1);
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
    StampWithDeviceClock(Path2);
    return failed ? -1 : 0;
}

int HKroStreamDisk::GetFileDate(const char* name, int* year, int* month, int* day)
{
    char path[PathSize];
    Compose(path, name);
    FILE* file = DeviceFileOpen(path, "r");
    if (!file)
        return 1;
    struct stat info {};
    int result = fstat(fileno(file), &info);
    std::fclose(file);
    std::tm local {};
    if (result != 0 || !localtime_r(&info.st_mtime, &local))
        return 1;
    *year = local.tm_year + 1900;
    *month = local.tm_mon + 1;
    *day = local.tm_mday;
    return 0;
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
    StampWithDeviceClock(path);
    return Status;
}

uint32_t HKroStreamDisk::MediaStatus() { return StreamOk; }
