#include "DataRoot.h"

#include "FactoryConfigFile.h"
#include "SimulatorIdentity.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

bool PrepareDataRoot(const std::string& root, const std::string& seedFolder, bool refreshFlashDrive,
    std::string& message)
{
    std::error_code error;
    const fs::path base(root);
    const fs::path flash = base / "FlashDrive";
    const bool isNew = !fs::exists(flash, error);

    std::vector<std::string> folders { "FlashDrive", "Simulator/SimDrives/RAMDrive", "Simulator/SimDrives/FlashKRO",
        "Simulator/im_bitmaps" };
    // The card folder is the card itself: it comes only with a new working
    // directory, so that a card pulled by removing its folder stays pulled.
    // A new card holds the folders its logs write in (the device makes no
    // folders).
    if (!fs::exists(base / "Simulator", error)) {
        const std::string logs
            = std::string("Simulator/SimDrives/SD_Card/") + SimulatorModelName + "/log/" + SimulatorSerialNumber + "/";
        for (const char* log : { "alarm", "data", "process" })
            folders.push_back(logs + log + "/temp");
    }
    for (const std::string& folder : folders) {
        fs::create_directories(base / folder, error);
        if (error) {
            message = "cannot create " + (base / folder).string() + ": " + error.message();
            return false;
        }
    }

    if (!EnsureFactoryConfig(root, message))
        return false;

    if (isNew || refreshFlashDrive) {
        fs::copy(seedFolder, flash, fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
        if (error) {
            message = "cannot seed " + flash.string() + " from " + seedFolder + ": " + error.message();
            return false;
        }
    }
    return true;
}
