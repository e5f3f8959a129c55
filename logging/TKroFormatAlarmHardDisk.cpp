/*
 * Stores each alarm itself instead of handing text back to the log. Stamp and status come from the
 * inherited CSV helpers, the line goes into the history, which rewrites its file, and that file is
 * then copied to flash. The file must be changed before the flash copy, which is made from its
 * path.
 */
#include "TKroFormatAlarmHardDisk.h"

#include "TKroAlarmItem.h"
#include "TKroFileLogAlarm.h"
#include "hardware/DClock.h"
#include "hardware/HardwareAccess.h"
#include "hardware/NovRamMap.h"

#include <cstdio>

TKroFormatAlarmHardDisk::TKroFormatAlarmHardDisk(TKroFileLogAlarm* history)
    : History(history)
{
}

// The fields stay in their columns (the information page reads them so):
// stamp and status are padded and cut to their widths.
void TKroFormatAlarmHardDisk::FormatRecord(char* buffer, size_t size, TKroObject* subject)
{
    if (!size)
        return;
    buffer[0] = '\0';
    auto* item = static_cast<TKroAlarmItem*>(subject);
    if (!item)
        return;
    char stamp[DClock::DateTextSize + DClock::TimeTextSize + 1];
    FormatStamp(stamp, sizeof stamp);
    int on = 0;
    const char* status = OnOffText(item, &on);
    char line[RecordSize];
    // Width and precision are equal, so the on digit sits at offset 19, the status at 21 and the
    // source text at 26.
    std::snprintf(line, sizeof line, "%-*.*s,%d,%-*.*s,%s", StampWidth, StampWidth, stamp, on, StatusWidth,
        StatusWidth, status, item->GetSourceText());
    History->AddLine(line);
    SaveToFlash();
}

void TKroFormatAlarmHardDisk::Reset()
{
    History->Truncate();
    SaveToFlash();
}

void TKroFormatAlarmHardDisk::SaveToFlash()
{
    WriteFileToFlash(AlarmLogImage, History->Path(), NovAlarmLogMarker, FlashNoMarker);
}
