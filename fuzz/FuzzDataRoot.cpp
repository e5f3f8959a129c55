/*
 * Gives the fuzz targets one shared folder to work in and the file operations below it. The
 * helpers get their path through FuzzDataRoot(), so whichever is called first also sets the folder
 * up. Failing to set it up or to write an input aborts the process, while failed removals are
 * ignored.
 */
#include "FuzzDataRoot.h"

#include "hardware/DeviceFile.h"
#include "simulator/DataRoot.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

std::string Root;

void RemoveRoot()
{
    std::error_code error;
    fs::remove_all(Root, error);
}

} // namespace

const std::string& FuzzDataRoot()
{
    // A filled Root marks the setup as done, so the exit handler is registered only once.
    if (!Root.empty())
        return Root;
    // A memory file system where there is one: the device's saves flush
    // every file they replace, and a disk would make that most of the time
    // of an iteration.
    std::error_code error;
    const fs::path parent = fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (parent / "ro-fuzz-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real folder name afterwards.
    if (!mkdtemp(pattern.data())) {
        std::perror("ro-fuzz: cannot create a temporary data root");
        std::abort();
    }
    Root = pattern;
    std::string message;
    if (!PrepareDataRoot(Root, RO_FLASHDRIVE_SEED, true, message)) {
        std::fprintf(stderr, "ro-fuzz: %s\n", message.c_str());
        std::abort();
    }
    SetDeviceDataRoot(Root);
    // Registered after Root was constructed, so the handler runs before Root is destroyed and can
    // still read the path.
    std::atexit(RemoveRoot);
    return Root;
}

void WriteRootFile(const std::string& relative, const uint8_t* data, size_t size)
{
    std::ofstream file(FuzzDataRoot() + "/" + relative, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    if (!file) {
        std::fprintf(stderr, "ro-fuzz: cannot write %s\n", relative.c_str());
        std::abort();
    }
}

void RestoreFlashDriveFile(const std::string& name)
{
    fs::copy_file(fs::path(RO_FLASHDRIVE_SEED) / name, fs::path(FuzzDataRoot()) / "FlashDrive" / name,
        fs::copy_options::overwrite_existing);
}

void RemoveRootFile(const std::string& relative)
{
    std::error_code error;
    fs::remove(fs::path(FuzzDataRoot()) / relative, error);
}

void EmptyRootFolder(const std::string& relative)
{
    std::error_code error;
    // If the folder cannot be opened, the error overload yields an end iterator and the loop does
    // nothing.
    for (const auto& entry : fs::directory_iterator(fs::path(FuzzDataRoot()) / relative, error))
        fs::remove_all(entry.path(), error);
}
