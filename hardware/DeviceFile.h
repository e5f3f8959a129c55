#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// The one place where device paths become host paths. Device code names files
// as the device does ("..\FlashDrive\c_english.lan", "SimDrives\RAMDrive\x"),
// relative to its working directory. On the host the working directory is
// <data root>/Simulator. A path is refused (it behaves like a missing file)
// when it is absolute or would leave the data root. Each component is matched
// without regard to case against what exists, as the device's file system
// does; a component that does not exist yet keeps the case it was given.

void SetDeviceDataRoot(const std::string& root);
const std::string& DeviceDataRoot();

// Host path of a device path; false when the path is refused.
bool DeviceHostPath(const char* devicePath, std::string& hostPath);

FILE* DeviceFileOpen(const char* devicePath, const char* mode);
// Writes a file's buffer and flushes it to the disk, so that a power loss of
// the computer after a rename cannot leave it empty. 0 done, -1 failed.
int DeviceFileSync(FILE* file);
// Removes a file and its date record.
int DeviceFileRemove(const char* devicePath);
// The date of a file as the device's file system keeps it: the day the
// device wrote it, by its own clock. It is kept in a record beside the host
// file (".NAME.date") and in the host file's modification time, so that
// copying or touching the host file does not change the day. 0 dated, -1 not.
int DeviceFileSetDate(const char* devicePath, int year, int month, int day);
// The date of a file: its date record, else (a file the device did not
// date) the host file's modification time. 0 found, 1 no such file.
int DeviceFileGetDate(const char* devicePath, int* year, int* month, int* day);
// The date of a file's record alone: 0 found, 1 no file or no record.
int DeviceFileGetRecordedDate(const char* devicePath, int* year, int* month, int* day);

// What tells a host file from another at the same path: a file replaced,
// removed and made again, or written by someone else has another identity.
struct DeviceFileIdentity {
    uint64_t Device = 0;
    uint64_t Inode = 0;
    int64_t Size = 0;
    int64_t ModifiedSeconds = 0;
    int64_t ModifiedNanoseconds = 0;
    int64_t ChangedSeconds = 0;
    int64_t ChangedNanoseconds = 0;

    bool operator==(const DeviceFileIdentity&) const = default;
};

// The identity of the file at a device path; false when no file is there.
bool DeviceFileGetIdentity(const char* devicePath, DeviceFileIdentity& identity);
// The identity of an open file as it is now (written data flushed first);
// false when it cannot be told.
bool DeviceOpenFileIdentity(FILE* file, DeviceFileIdentity& identity);
// Replaces the destination in one step (used for files that hold the only
// copy of something).
int DeviceFileRename(const char* fromPath, const char* toPath);
bool DeviceFolderExists(const char* devicePath);
// Whether anything (a file or a folder) is at the path.
bool DeviceFileExists(const char* devicePath);
int DeviceMakeFolder(const char* devicePath);
// Whether a folder matches the path whose last component may hold the
// wildcards "*" and "?" (matched without regard to case).
bool DeviceFolderMatches(const char* devicePath);
// Copies the files of a folder whose names match the pattern into the
// destination folder, made with its parents when missing. 0 when every
// matching file was copied, -1 otherwise.
int DeviceCopyFiles(const char* fromFolder, const char* pattern, const char* toFolder);
