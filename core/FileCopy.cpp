/*
 * Copies a file block by block through one shared routine, either directly or by way of a flushed
 * temporary file and a rename. Success is reported only after reading, writing, the optional flush
 * and the close have succeeded.
 */
#include "FileCopy.h"

#include "ServiceHook.h"
#include "hardware/DeviceFile.h"

#include <cstdio>
#include <string>

namespace {

// CopyFile; a durable copy is flushed to the disk before it is closed.
int CopyInto(const char* destination, const char* source, bool durable)
{
    FILE* out = DeviceFileOpen(destination, "w+");
    if (!out)
        return -1;
    FILE* in = DeviceFileOpen(source, "rb");
    if (!in) {
        std::fclose(out);
        return -1;
    }
    char block[512];
    bool failed = false;
    for (;;) {
        size_t count = std::fread(block, 1, sizeof block, in);
        ServiceHook();
        if (count == 0)
            break;
        if (std::fwrite(block, 1, count, out) != count) {
            failed = true;
            break;
        }
    }
    // fread returns 0 at the end of the file and on an error alike; ferror tells a whole copy from
    // a cut one.
    if (std::ferror(in))
        failed = true;
    std::fclose(in);
    if (durable && !failed && DeviceFileSync(out) != 0)
        failed = true;
    // Buffered bytes may reach the file only here, so a failing close fails the copy.
    if (std::fclose(out) != 0)
        failed = true;
    return failed ? -1 : 0;
}

} // namespace

int CopyFile(const char* destination, const char* source) { return CopyInto(destination, source, false); }

int CopyFileAtomically(const char* destination, const char* source)
{
    std::string temporary = std::string(destination) + ".tmp";
    if (CopyInto(temporary.c_str(), source, true) != 0) {
        DeviceFileRemove(temporary.c_str());
        return -1;
    }
    if (DeviceFileRename(temporary.c_str(), destination) != 0) {
        DeviceFileRemove(temporary.c_str());
        return -1;
    }
    return 0;
}

int CopyDirectory(const char*, const char*, const char*, const char*, const char*) { return 1; }
