#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// One data root per fuzzing process, made at the first call in a temporary
// folder (in /dev/shm where it exists), seeded from the repository's device files and made the device's
// root; it is removed when the process ends normally. Every iteration writes
// its input into files of this root, so no iteration makes a folder.
const std::string& FuzzDataRoot();

// Writes bytes to a file below the data root ("FlashDrive/c_english.lan").
void WriteRootFile(const std::string& relative, const uint8_t* data, size_t size);
// Puts the repository's copy of a device file back ("c_qtx7x2x.dft").
void RestoreFlashDriveFile(const std::string& name);
// Removes a file below the data root; a missing file is no fault.
void RemoveRootFile(const std::string& relative);
// Removes every file of a folder below the data root, keeping the folder.
void EmptyRootFolder(const std::string& relative);
