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
#include <unordered_map>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string DataRoot = ".";

// Resolving a path component by component costs a status per component and
// a folder listing for every component that is not there with the case
// given; the device resolves the same few card paths for every log record.
// Two caches keep that cheap without changing the result:
// - the names in a folder (and which of them are folders), used only while
//   the folder's modification time is the one they were read at and old
//   enough that a change in the same clock tick cannot have been missed;
// - folders already resolved, by the device components that name them
//   (joined with '/'), used only while the host folder still exists.
struct FolderEntry {
    std::string Name;
    bool Folder;
};

struct FolderListing {
    timespec Modified {};
    timespec Taken {};
    std::vector<FolderEntry> Entries;
};

std::unordered_map<std::string, FolderListing> Listings;
std::unordered_map<std::string, std::string> ResolvedFolders;

// A listing taken this long after the folder's last change stays up to date
// as long as the modification time stays the same.
constexpr time_t ListingSettleSeconds = 2;

bool SameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

// The listing of a folder (of the status given) when it is up to date, else
// none.
const FolderListing* SettledListing(const std::string& folder, const struct stat& info)
{
    const auto found = Listings.find(folder);
    if (found == Listings.end() || !SameTime(found->second.Modified, info.st_mtim)
        || found->second.Taken.tv_sec < info.st_mtim.tv_sec + ListingSettleSeconds)
        return nullptr;
    return &found->second;
}

const FolderListing& FreshListing(const std::string& folder, const struct stat& info)
{
    FolderListing& listing = Listings[folder];
    listing.Modified = info.st_mtim;
    clock_gettime(CLOCK_REALTIME, &listing.Taken);
    listing.Entries.clear();
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code typeError;
        listing.Entries.push_back({ it->path().filename().string(), it->is_directory(typeError) });
    }
    return listing;
}

// What a name is in a folder: its entry when one matches without regard to
// case (the exact name first), else none.
struct Match {
    std::string Name;
    bool Exists = false;
    bool Folder = false;
};

Match FindIn(const FolderListing& listing, const std::string& name)
{
    for (const FolderEntry& entry : listing.Entries) {
        if (entry.Name == name)
            return { entry.Name, true, entry.Folder };
    }
    for (const FolderEntry& entry : listing.Entries) {
        if (strcasecmp(entry.Name.c_str(), name.c_str()) == 0)
            return { entry.Name, true, entry.Folder };
    }
    return { name, false, false };
}

// The entry of an existing folder (of the status given) that matches name.
Match MatchComponent(const std::string& folder, const struct stat& info, const std::string& name)
{
    if (const FolderListing* listing = SettledListing(folder, info))
        return FindIn(*listing, name);
    struct stat entry {};
    if (stat((folder + "/" + name).c_str(), &entry) == 0)
        return { name, true, S_ISDIR(entry.st_mode) };
    return FindIn(FreshListing(folder, info), name);
}

// A device path resolved on the host: the host path, and whether anything,
// and a folder, is there.
struct Resolution {
    std::string Host;
    bool Exists = false;
    bool Folder = false;
};

bool Resolve(const char* devicePath, Resolution& result);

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

void SetDeviceDataRoot(const std::string& root)
{
    DataRoot = root;
    ResolvedFolders.clear();
    Listings.clear();
}

const std::string& DeviceDataRoot() { return DataRoot; }

namespace {

bool Resolve(const char* devicePath, Resolution& result)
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

    // The longest folder of the path that was resolved before and is still
    // there; the remaining components are looked up one by one. Below a
    // component that is not there nothing can be.
    std::string key;
    std::vector<size_t> keyEnds;
    for (size_t i = 0; i < parts.size(); ++i) {
        key += (i ? "/" : "") + parts[i];
        keyEnds.push_back(key.size());
    }
    std::string path = DataRoot;
    if (path.size() > 1 && path.back() == '/')
        path.pop_back();
    struct stat info {};
    bool haveInfo = false;
    size_t next = 0;
    for (size_t n = parts.size(); n > 0 && !haveInfo; --n) {
        const auto found = ResolvedFolders.find(key.substr(0, keyEnds[n - 1]));
        if (found == ResolvedFolders.end())
            continue;
        if (stat(found->second.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
            path = found->second;
            next = n;
            haveInfo = true;
        } else {
            ResolvedFolders.erase(found);
        }
    }
    if (!haveInfo && (stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))) {
        for (const std::string& part : parts)
            path += "/" + part;
        result = { path, false, false };
        return true;
    }
    // The path is a folder that was resolved before.
    result = { path, true, true };
    for (size_t i = next; i < parts.size(); ++i) {
        if (!result.Exists) {
            path += "/" + parts[i];
            continue;
        }
        const Match match = MatchComponent(path, info, parts[i]);
        path += "/" + match.Name;
        result.Exists = match.Exists;
        result.Folder = match.Folder;
        if (i + 1 < parts.size() && result.Exists) {
            // Only a folder has entries.
            if (!match.Folder || stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
                result.Exists = result.Folder = false;
                continue;
            }
            ResolvedFolders[key.substr(0, keyEnds[i])] = path;
        }
    }
    result.Host = path;
    return true;
}

} // namespace

bool DeviceHostPath(const char* devicePath, std::string& hostPath)
{
    Resolution resolution;
    if (!Resolve(devicePath, resolution))
        return false;
    hostPath = resolution.Host;
    return true;
}

FILE* DeviceFileOpen(const char* devicePath, const char* mode)
{
    Resolution resolution;
    if (!Resolve(devicePath, resolution) || resolution.Folder)
        return nullptr;
    if (CutArmed && IsWriteMode(mode))
        return OpenCounted(resolution.Host, mode);
    return std::fopen(resolution.Host.c_str(), mode);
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

namespace {

// The host path and status of the regular file at a device path; false when
// no such file is there.
bool RegularFile(const char* devicePath, std::string& host, struct stat& info)
{
    return DeviceHostPath(devicePath, host) && stat(host.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The date in the record beside a host file; false without a usable record.
bool ReadDateRecord(const std::string& host, int* year, int* month, int* day)
{
    FILE* record = std::fopen(DateRecordPath(host).c_str(), "r");
    if (!record)
        return false;
    int y = 0;
    int m = 0;
    int d = 0;
    const bool read = std::fscanf(record, "%d-%d-%d", &y, &m, &d) == 3;
    std::fclose(record);
    if (!read || m < 1 || m > 12 || d < 1 || d > 31)
        return false;
    *year = y;
    *month = m;
    *day = d;
    return true;
}

} // namespace

int DeviceFileGetRecordedDate(const char* devicePath, int* year, int* month, int* day)
{
    std::string host;
    struct stat info {};
    return RegularFile(devicePath, host, info) && ReadDateRecord(host, year, month, day) ? 0 : 1;
}

int DeviceFileGetDate(const char* devicePath, int* year, int* month, int* day)
{
    std::string host;
    struct stat info {};
    if (!RegularFile(devicePath, host, info))
        return 1;
    if (ReadDateRecord(host, year, month, day))
        return 0;
    std::tm local {};
    if (!localtime_r(&info.st_mtime, &local))
        return 1;
    *year = local.tm_year + 1900;
    *month = local.tm_mon + 1;
    *day = local.tm_mday;
    return 0;
}

namespace {

DeviceFileIdentity IdentityOf(const struct stat& info)
{
    return { uint64_t(info.st_dev), uint64_t(info.st_ino), int64_t(info.st_size), int64_t(info.st_mtim.tv_sec),
        int64_t(info.st_mtim.tv_nsec), int64_t(info.st_ctim.tv_sec), int64_t(info.st_ctim.tv_nsec) };
}

} // namespace

bool DeviceFileGetIdentity(const char* devicePath, DeviceFileIdentity& identity)
{
    std::string host;
    struct stat info {};
    if (!RegularFile(devicePath, host, info))
        return false;
    identity = IdentityOf(info);
    return true;
}

// The write-cut seam's files have no descriptor: they cannot be told.
bool DeviceOpenFileIdentity(FILE* file, DeviceFileIdentity& identity)
{
    struct stat info {};
    if (std::fflush(file) != 0 || fileno(file) < 0 || fstat(fileno(file), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    identity = IdentityOf(info);
    return true;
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
    Resolution resolution;
    return Resolve(devicePath, resolution) && resolution.Folder;
}

bool DeviceFileExists(const char* devicePath)
{
    Resolution resolution;
    return Resolve(devicePath, resolution) && resolution.Exists;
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
