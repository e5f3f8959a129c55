/*
 * Brings the alarm history back at start-up and connects it to the alarm log, which must already
 * exist. The file is restored or emptied first, then saved to flash and loaded, and only then can
 * the log add lines to it. Format and stream are handed over as raw pointers to objects owned
 * here.
 */
#include "TKroHardDisk.h"

#include "TKroAlarmLog.h"
#include "TKroFileLogAlarm.h"
#include "TKroFormatAlarmHardDisk.h"
#include "TKroLog.h"
#include "hardware/HKroStreamDisk.h"
#include "hardware/HardwareAccess.h"
#include "hardware/NovRamMap.h"
#include "process/TKroViewFactory.h"

TKroHardDisk::TKroHardDisk()
    : TKroMediaMonitor(MediaHardDisk)
{
    // The marker is read before anything of this start writes it.
    uint8_t marker = 0;
    ReadNovRamByte(NovAlarmLogMarker, &marker);
    const bool image = marker == NovMarkerSet;
    if (image)
        ReadFlashToFile(AlarmLogImage, HistoryPath);
    History = std::make_unique<TKroFileLogAlarm>(HistoryPath, HistoryLines);
    if (!image)
        History->Truncate();
    WriteFileToFlash(AlarmLogImage, HistoryPath, NovAlarmLogMarker, FlashNoMarker);
    History->Load();

    Stream = std::make_unique<HKroStreamDisk>("SimDrives\\RAMDrive");
    TKroLog* log = AlarmLog->GetLog();
    log->SetStream(Stream.get());
    log->Add(new TKroFormatAlarmHardDisk(History.get()));
    AlarmLog->Prop |= LogOn | LogReady;
}

// Defined here because the unique_ptr members need the complete types, which the header only
// declares.
TKroHardDisk::~TKroHardDisk() = default;

void TKroHardDisk::WriteReport(HKroStream*) {}

TKroView* TKroHardDisk::CreateEditorPage(TKroRect bounds) { return MakeEditorPage(this, bounds); }
