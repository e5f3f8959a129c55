#include "DataRoot.h"

#include "FactoryConfigFile.h"

#include <filesystem>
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

    std::vector<const char*> folders { "FlashDrive", "Simulator/SimDrives/RAMDrive", "Simulator/SimDrives/FlashKRO",
        "Simulator/im_bitmaps" };
    // The card folder is the card itself: it comes only with a new working
    // directory, so that a card pulled by removing its folder stays pulled.
    if (!fs::exists(base / "Simulator", error))
        folders.push_back("Simulator/SimDrives/SD_Card");
    for (const char* folder : folders) {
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
