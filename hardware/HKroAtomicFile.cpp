/*
 * Collects text in a temporary file and puts it in place of the destination on Commit. The order
 * is Begin, then the Write calls, then Commit; a failed Write is remembered in Status and makes
 * Commit fail. The destructor drops whatever was not committed.
 */
#include "HKroAtomicFile.h"

#include "DeviceFile.h"

#include <cstdio>

HKroAtomicFile::HKroAtomicFile(const char* destination)
{
    std::snprintf(Destination, sizeof Destination, "%s", destination ? destination : "");
    // Keeps at most 251 characters of the path, so that ".tmp" and the closing null fit into 256.
    std::snprintf(Temporary, sizeof Temporary, "%.*s.tmp", PathSize - 5, Destination);
}

HKroAtomicFile::~HKroAtomicFile() { Abort(); }

int HKroAtomicFile::Begin()
{
    Abort();
    Status = StreamOk;
    File = DeviceFileOpen(Temporary, "w");
    if (File)
        return 0;
    Status = StreamWriteFailed;
    return 1;
}

int HKroAtomicFile::Write(const char* text)
{
    if (!File || std::fputs(text, File) < 0) {
        Status = StreamWriteFailed;
        return 1;
    }
    return 0;
}

int HKroAtomicFile::Commit()
{
    if (!File)
        return 1;
    bool failed = Status != StreamOk || DeviceFileSync(File) != 0;
    if (std::fclose(File) != 0)
        failed = true;
    // Cleared so that a later Abort, also the destructor's, does not close the file twice.
    File = nullptr;
    if (!failed && DeviceFileRename(Temporary, Destination) == 0)
        return 0;
    Status = StreamWriteFailed;
    DeviceFileRemove(Temporary);
    return 1;
}

void HKroAtomicFile::Abort()
{
    if (!File)
        return;
    std::fclose(File);
    File = nullptr;
    DeviceFileRemove(Temporary);
}
