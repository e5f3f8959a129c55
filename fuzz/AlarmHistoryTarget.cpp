// The alarm history on the RAM drive: load the damaged file, read back every
// line, append lines until the oldest ones go, and load the rewritten file.

#include "FuzzDataRoot.h"
#include "core/TKroStringItem.h"
#include "logging/TKroFileLogAlarm.h"
#include "logging/TKroHardDisk.h"

#include <cstdint>
#include <cstring>

namespace {

size_t WalkLines(const TKroFileLogAlarm& history)
{
    size_t length = 0;
    for (const TKroObject* line = history.First; line; line = line->Link)
        length += std::strlen(static_cast<const TKroStringItem*>(line)->Text());
    return length;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzDataRoot();
    WriteRootFile("Simulator/SimDrives/RAMDrive/a_alarm.log", data, size);
    TKroFileLogAlarm history(TKroHardDisk::HistoryPath, TKroHardDisk::HistoryLines);
    history.Load();
    (void)WalkLines(history);
    for (int i = 0; i < 3; ++i)
        history.AddLine("17.12.26 10:00:00;Alarm;On;Low pressure");

    TKroFileLogAlarm reloaded(TKroHardDisk::HistoryPath, TKroHardDisk::HistoryLines);
    reloaded.Load();
    if (reloaded.GetLineCount() > reloaded.GetMaxLines())
        __builtin_trap();
    (void)WalkLines(reloaded);
    return 0;
}
