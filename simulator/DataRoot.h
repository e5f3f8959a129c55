#pragma once

#include <string>

// Lays out a data root for the simulated device:
//   FlashDrive/                       the device's read-only files
//   Simulator/                        the device's working directory
//   Simulator/SimDrives/RAMDrive, FlashKRO, SD_Card
//   Simulator/im_bitmaps              screenshots
// SD_Card is the memory card: it is made only together with a new
// Simulator/, so removing it pulls the card for good. A new card holds the
// folders of the device's logs, QTX7800/log/750342/{alarm,data,process}/temp.
// The factory configuration Simulator/SimDrives/FlashKRO/c_factory.cfg is
// written with random values when it does not exist yet.
// FlashDrive/ is seeded from seedFolder when the root is new, or every time
// when refreshFlashDrive is set. Answers false with a message when the root
// cannot be laid out.
bool PrepareDataRoot(const std::string& root, const std::string& seedFolder, bool refreshFlashDrive,
    std::string& message);
