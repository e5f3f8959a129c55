#include "DeviceFile.h"

#include "DeviceWriteCut.h"

#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fnmatch.h>
#include <filesystem>
#include <strings.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string DataRoot = ".";

// Name of the entry of folder that matches name without regard to case, or
// name itself when there is none.
std::string MatchComponent(const fs::path& folder, const std::string& name)
{
    std::error_code error;
    if (fs::exists(folder / name, error))
        return name;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::string candidate = it->path().filename().string();
        if (strcasecmp(candidate.c_str(), name.c_str()) == 0)
            return candidate;
    }
    return name;
}

// State of the write-cut seam (DeviceWriteCut.h).
bool CutArmed = false;
long CutStep = 0;
long StepsTaken = 0;
bool PowerLost = false;

// Takes one write step. Answers 1 when it may be done whole, 0 when it is the
// cut step (done at most halfway), -1 when the power is already gone.
int TakeWriteStep()
{
    if (!CutArmed)
        return 1;
    if (PowerLost)
        return -1;
    ++StepsTaken;
    if (CutStep != 0 && StepsTaken == CutStep) {
        PowerLost = true;
        return 0;
    }
    return 1;
}

bool IsWriteMode(const char* mode)
{
    return std::strchr(mode, 'w') || std::strchr(mode, 'a') || std::strchr(mode, '+');
}

// A written file while the seam is armed: every write reaches the host file
// at once, so what a cut leaves is exactly what was written before it.
ssize_t CutWrite(void* cookie, const char* bytes, size_t count)
{
    FILE* file = static_cast<FILE*>(cookie);
    int step = TakeWriteStep();
    if (step < 0)
        return -1;
    size_t whole = step ? count : count / 2;
    size_t written = std::fwrite(bytes, 1, whole, file);
    std::fflush(file);
    if (!step || written != count)
        return -1;
    return ssize_t(written);
}

ssize_t CutRead(void* cookie, char* buffer, size_t count)
{
    return ssize_t(std::fread(buffer, 1, count, static_cast<FILE*>(cookie)));
}

int CutSeek(void* cookie, off64_t* offset, int whence)
{
    FILE* file = static_cast<FILE*>(cookie);
    if (fseeko64(file, *offset, whence) != 0)
        return -1;
    *offset = ftello64(file);
    return 0;
}

int CutClose(void* cookie)
{
    int step = TakeWriteStep();
    int closed = std::fclose(static_cast<FILE*>(cookie));
    return step > 0 && closed == 0 ? 0 : EOF;
}

FILE* OpenCounted(const std::string& host, const char* mode)
{
    int step = TakeWriteStep();
    if (step < 0)
        return nullptr;
    FILE* file = std::fopen(host.c_str(), mode);
    if (!file || !step) {
        if (file)
            std::fclose(file);
        return nullptr;
    }
    FILE* counted = fopencookie(file, mode, cookie_io_functions_t { CutRead, CutWrite, CutSeek, CutClose });
    if (!counted) {
        std::fclose(file);
        return nullptr;
    }
    setvbuf(counted, nullptr, _IONBF, 0);
    return counted;
}

} // namespace

void ArmDeviceWriteCut(long cutStep)
{
    CutArmed = true;
    CutStep = cutStep;
    StepsTaken = 0;
    PowerLost = false;
}

void DisarmDeviceWriteCut()
{
    CutArmed = false;
    PowerLost = false;
}

long DeviceWriteSteps() { return StepsTaken; }
bool DeviceWriteCutHappened() { return PowerLost; }

void SetDeviceDataRoot(const std::string& root) { DataRoot = root; }

const std::string& DeviceDataRoot() { return DataRoot; }

bool DeviceHostPath(const char* devicePath, std::string& hostPath)
{
    if (!devicePath || !*devicePath)
        return false;
    if (devicePath[0] == '\\' || devicePath[0] == '/' || std::strchr(devicePath, ':'))
        return false;

    // Components below the data root; the working directory is "Simulator".
    std::vector<std::string> parts { "Simulator" };
    std::string component;
    auto take = [&]() -> bool {
        if (component.empty() || component == ".") {
        } else if (component == "..") {
            if (parts.empty())
                return false;
            parts.pop_back();
        } else {
            parts.push_back(component);
        }
        component.clear();
        return true;
    };
    for (const char* c = devicePath; *c; ++c) {
        if (*c == '\\' || *c == '/') {
            if (!take())
                return false;
        } else {
            component += *c;
        }
    }
    if (!take() || parts.empty())
        return false;

    fs::path path(DataRoot);
    for (const std::string& part : parts)
        path /= MatchComponent(path, part);
    hostPath = path.string();
    return true;
}

FILE* DeviceFileOpen(const char* devicePath, const char* mode)
{
    std::string host;
    if (!DeviceHostPath(devicePath, host))
        return nullptr;
    std::error_code error;
    if (fs::is_directory(host, error))
        return nullptr;
    if (CutArmed && IsWriteMode(mode))
        return OpenCounted(host, mode);
    return std::fopen(host.c_str(), mode);
}

int DeviceFileSync(FILE* file)
{
    if (std::fflush(file) != 0)
        return -1;
    // The write-cut seam's files have no descriptor; their writes reach the
    // host file at once.
    const int descriptor = fileno(file);
    return descriptor < 0 || fsync(descriptor) == 0 ? 0 : -1;
}

namespace {

// Host path of the date record of the file at a host path.
std::string DateRecordPath(const std::string& host)
{
    const fs::path path(host);
    return (path.parent_path() / ("." + path.filename().string() + ".date")).string();
}

} // namespace

int DeviceFileRemove(const char* devicePath)
{
    std::string host;
    if (!DeviceHostPath(devicePath, host) || TakeWriteStep() <= 0)
        return -1;
    std::remove(DateRecordPath(host).c_str());
    return std::remove(host.c_str()) == 0 ? 0 : -1;
}

int DeviceFileSetDate(const char* devicePath, int year, int month, int day)
{
    std::string host;
    std::error_code error;
    if (!DeviceHostPath(devicePath, host) || !fs::is_regular_file(host, error) || TakeWriteStep() <= 0)
        return -1;
    std::tm local {};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = 12;
    local.tm_isdst = -1;
    if (const std::time_t stamp = std::mktime(&local); stamp != std::time_t(-1)) {
        timespec times[2] {};
        times[0].tv_sec = times[1].tv_sec = stamp;
        utimensat(AT_FDCWD, host.c_str(), times, 0);
    }
    FILE* record = std::fopen(DateRecordPath(host).c_str(), "w");
    if (!record)
        return -1;
    const bool written = std::fprintf(record, "%04d-%02d-%02d\n", year, month, day) > 0;
    return std::fclose(record) == 0 && written ? 0 : -1;
}

int DeviceFileGetDate(const char* devicePath, int* year, int* month, int* day)
{
    std::string host;
    struct stat info {};
    if (!DeviceHostPath(devicePath, host) || stat(host.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return 1;
    if (FILE* record = std::fopen(DateRecordPath(host).c_str(), "r")) {
        int y = 0;
        int m = 0;
        int d = 0;
        const bool read = std::fscanf(record, "%d-%d-%d", &y, &m, &d) == 3;
        std::fclose(record);
        if (read && m >= 1 && m <= 12 && d >= 1 && d <= 31) {
            *year = y;
            *month = m;
            *day = d;
            return 0;
        }
    }
    std::tm local {};
    if (!localtime_r(&info.st_mtime, &local))
        return 1;
    *year = local.tm_year + 1900;
    *month = local.tm_mon + 1;
    *day = local.tm_mday;
    return 0;
}

int DeviceFileRename(const char* fromPath, const char* toPath)
{
    std::string from, to;
    if (!DeviceHostPath(fromPath, from) || !DeviceHostPath(toPath, to) || TakeWriteStep() <= 0)
        return -1;
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : -1;
}

bool DeviceFolderExists(const char* devicePath)
{
    std::string host;
    std::error_code error;
    return DeviceHostPath(devicePath, host) && fs::is_directory(host, error);
}

bool DeviceFileExists(const char* devicePath)
{
    std::string host;
    std::error_code error;
    return DeviceHostPath(devicePath, host) && fs::exists(host, error);
}

int DeviceMakeFolder(const char* devicePath)
{
    std::string host;
    std::error_code error;
    if (!DeviceHostPath(devicePath, host))
        return -1;
    if (fs::is_directory(host, error))
        return 0;
    return fs::create_directory(host, error) ? 0 : -1;
}

namespace {

bool MatchesPattern(const std::string& name, const char* pattern)
{
    return fnmatch(pattern, name.c_str(), FNM_CASEFOLD) == 0;
}

// Makes the folder and every missing folder above it, one device path
// component at a time, so that each is resolved as the device resolves it.
int MakeFolderTree(const char* devicePath)
{
    std::string path(devicePath);
    while (!path.empty() && path.back() == '\\')
        path.pop_back();
    for (size_t end = path.find('\\'); ; end = path.find('\\', end + 1)) {
        std::string prefix = path.substr(0, end);
        if (!prefix.empty() && prefix != ".." && DeviceMakeFolder(prefix.c_str()) != 0)
            return -1;
        if (end == std::string::npos)
            return 0;
    }
}

} // namespace

bool DeviceFolderMatches(const char* devicePath)
{
    std::string path(devicePath);
    while (!path.empty() && path.back() == '\\')
        path.pop_back();
    const size_t split = path.rfind('\\');
    if (split == std::string::npos)
        return false;
    std::string parent;
    if (!DeviceHostPath(path.substr(0, split).c_str(), parent))
        return false;
    const std::string pattern = path.substr(split + 1);
    std::error_code error;
    for (fs::directory_iterator it(parent, error), end; !error && it != end; it.increment(error)) {
        if (it->is_directory(error) && MatchesPattern(it->path().filename().string(), pattern.c_str()))
            return true;
    }
    return false;
}

int DeviceCopyFiles(const char* fromFolder, const char* pattern, const char* toFolder)
{
    std::string from;
    std::string to;
    std::error_code error;
    if (!DeviceHostPath(fromFolder, from) || !fs::is_directory(from, error) || MakeFolderTree(toFolder) != 0
        || !DeviceHostPath(toFolder, to))
        return -1;
    int result = 0;
    for (fs::directory_iterator it(from, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!it->is_regular_file(error) || !MatchesPattern(name, pattern))
            continue;
        std::error_code copyError;
        if (!fs::copy_file(it->path(), fs::path(to) / name, fs::copy_options::overwrite_existing, copyError))
            result = -1;
    }
    return error ? -1 : result;
}
