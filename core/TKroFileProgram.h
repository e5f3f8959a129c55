#pragma once

#include "TKroOGroup.h"
#include "TKroXMLData.h"

#include <cstdint>

class TKroElementStages;
class TKroStreamableItem;

// Settings sources of LoadSettings, as its answer and the start flags name
// them.
enum : uint32_t {
    SettingsFromFlash = 0,
    SettingsFromBackup = 16,
    SettingsFromDefault = 32,
    SettingsUnusable = 64,
};

// The bank a store writes and the marker bytes it names to the flash layer.
struct TKroFlashStoreTarget {
    uint32_t Bank;
    uint32_t MarkerWritten;
    uint32_t MarkerReplaced;
};

// Answer of CheckXmlFile for a file that does not exist.
constexpr uint32_t XmlFileMissing = 0xFFFF;

// The settings file: owns the registered persistent records and moves their
// settings between the sources and the records. At start it brings the best
// source into the working copy on the RAM drive and parses it; every save
// rewrites the working copy from the records, stores it into a flash bank
// and writes the plain-text report. The working copy and the report are
// replaced in one step, so a failed or cut save leaves the last good ones.
class TKroFileProgram : public TKroXML_File {
public:
    static constexpr const char* WorkingCopyPath = "SimDrives\\RAMDrive\\a_program.xml";
    static constexpr const char* ReportPath = "SimDrives\\RAMDrive\\a_program.txt";
    static constexpr const char* BackupPath = "..\\FlashDrive\\c_program.xml";

    explicit TKroFileProgram(TKroElementStages* elementList);

    // Brings the best source into the working copy and parses it: the
    // restore image when requested, the marked flash banks (newest first),
    // the backup file (16), the model's default file (32). 64 when none gave
    // a complete image; nothing is parsed then.
    virtual uint32_t LoadSettings();
    // 0 for a complete settings image (XML declaration first, closing data
    // line last); XmlFileMissing when the file does not exist; else 1.
    virtual uint32_t CheckXmlFile(const char* path);
    // The save after a change: working copy, flash bank, report. 0 when all
    // three were written; 1 otherwise.
    virtual uint32_t Backup();
    // Stores a complete working copy into the bank that does not hold the
    // newest image; the flash layer's answer (0 stored), -1 without a
    // complete working copy.
    virtual int StoreToFlash();
    // Rewrites the working copy from the records. 0 written, else 1.
    virtual uint32_t SaveXml();
    // Rewrites the report. 0 written, else 1.
    virtual uint32_t WriteReport();
    virtual void ApplyAll();
    // Start-up: every record loads, the element list runs its stages, the
    // working copy and the report are rewritten, the parse is freed.
    virtual void Initialise();
    // The settings file owns the record from then on.
    virtual void Register(TKroStreamableItem* record);
    // Loads one record from the parse, while there is one.
    virtual void ApplyOne(TKroStreamableItem* record);

    // The bank that does not hold the newest image, by the two bank markers.
    static TKroFlashStoreTarget ChooseStoreBank(uint8_t marker1, uint8_t marker2);

    uint32_t GetLoadResult() const { return LoadResult; }
    TKroOGroup& Records() { return RegisteredRecords; }

private:
    bool TakeFlashImage(uint32_t bank);
    bool TakeFile(const char* path);
    bool TakeMarkedBank();
    void DefaultFilePath(char* buffer, int size);

    TKroElementStages* ElementList;
    TKroOGroup RegisteredRecords;
    uint32_t LoadResult = 0;
};
