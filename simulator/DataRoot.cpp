#include "DataRoot.h"

#include "FactoryConfigFile.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

bool PrepareDataRoot(const std::string& root, const std::string& seedFolder, bool refreshFlashDrive,
    std::string& message)
{
    std::error_code error;
    const fs::path base(root);
    const fs::path flash = base / "FlashDrive";
    const bool isNew = !fs::exists(flash, error);

    for (const char* folder : { "FlashDrive", "Simulator/SimDrives/RAMDrive", "Simulator/SimDrives/FlashKRO",
             "Simulator/SimDrives/SD_Card", "Simulator/im_bitmaps" }) {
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
