#include "DeviceFile.h"

#include <cstring>
#include <filesystem>
#include <strings.h>
#include <system_error>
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

} // namespace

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
    return std::fopen(host.c_str(), mode);
}

int DeviceFileRemove(const char* devicePath)
{
    std::string host;
    if (!DeviceHostPath(devicePath, host))
        return -1;
    return std::remove(host.c_str()) == 0 ? 0 : -1;
}

int DeviceFileRename(const char* fromPath, const char* toPath)
{
    std::string from, to;
    if (!DeviceHostPath(fromPath, from) || !DeviceHostPath(toPath, to))
        return -1;
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : -1;
}

bool DeviceFolderExists(const char* devicePath)
{
    std::string host;
    std::error_code error;
    return DeviceHostPath(devicePath, host) && fs::is_directory(host, error);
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
