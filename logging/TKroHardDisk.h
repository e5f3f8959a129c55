#pragma once

#include "TKroMedia.h"

#include <memory>

class HKroStreamDisk;
class TKroFileLogAlarm;

// The alarm history on the RAM drive (element kind 74, RegHardDisk): an
// alarm log that is always on and appends every record to the bounded
// history file "SimDrives\RAMDrive\a_alarm.log" (at most 20 lines), which is
// saved to its flash bank after every line. At construction the history comes
// back from the flash image when NovRAM byte 53 marks one; otherwise it
// starts empty and the empty file is saved.
class TKroHardDisk : public TKroMediaMonitor {
public:
    static constexpr const char* HistoryPath = "SimDrives\\RAMDrive\\a_alarm.log";
    static constexpr int HistoryLines = 20;

    TKroHardDisk();
    ~TKroHardDisk() override;

    // The history has no settings of its own to report.
    void WriteReport(HKroStream* stream) override;
    // The copy of the device's software onto the memory card.
    TKroView* CreateEditorPage(TKroRect bounds) override;

    TKroFileLogAlarm* GetHistory() const { return History.get(); }

private:
    std::unique_ptr<TKroFileLogAlarm> History;
    std::unique_ptr<HKroStreamDisk> Stream;
};
