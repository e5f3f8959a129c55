/*
 * Brings one complete settings image into the working copy at start, feeds the registered records
 * from it and later writes them back out. Flash banks and files alike must pass CheckXmlFile
 * before they replace the working copy, which LoadSettings then parses. ApplyOne hands the parse
 * root to a record, so LoadSettings has to run before Initialise, which frees the parse at its
 * end. Saving goes the other way: SaveXml rewrites the working copy and StoreToFlash reads it, so
 * Backup calls them in that order.
 */
#include "TKroFileProgram.h"

#include "FileCopy.h"
#include "LanguageTexts.h"
#include "ObjectRegistry.h"
#include "ReportLines.h"
#include "ServiceHook.h"
#include "FTextGroup.h"
#include "TKroStreamableItem.h"
#include "TKroTarget.h"
#include "gui/TKroProgressBox.h"
#include "gui/TKroScreen.h"
#include "hardware/DClock.h"
#include "hardware/DeviceFile.h"
#include "hardware/HKroAtomicFile.h"
#include "hardware/HKroGroup.h"
#include "hardware/HardwareAccess.h"
#include "hardware/NovRamMap.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

constexpr const char* ClosingDataLine = "</data>";
constexpr const char* WorkingTemporary = "SimDrives\\RAMDrive\\a_program.xml.tmp";
constexpr int DeclarationReadSize = 29;
// Has to hold the seven characters of "</data>" plus any white space behind them; 64 leaves room
// for 57 such bytes.
constexpr int TailReadSize = 64;
// Lines of "[Files]" and the place of the progress box of a save.
constexpr size_t FilesTitleLine = 0;
constexpr size_t FilesSavingLine = 1;
constexpr size_t FilesTextFileLine = 2;
constexpr int32_t ProgressBoxX = 300;

uint8_t ReadNovRam(uint32_t address)
{
    uint8_t value = 0;
    ReadNovRamByte(address, &value);
    return value;
}

void Bar(int percent)
{
    if (Registry.RegScreen)
        Registry.RegScreen->ShowProgressBar(percent);
}

// The cast is unchecked: Register accepts only records, and whatever is appended through Records()
// has to be a TKroStreamableItem too.
TKroStreamableItem* AsRecord(TKroObject* object) { return static_cast<TKroStreamableItem*>(object); }

} // namespace

TKroFileProgram::TKroFileProgram(TKroObject* elementList)
    : TKroXML_File(WorkingCopyPath)
    , ElementList(elementList)
{
}

// A complete image begins with the XML declaration and ends with the closing
// line of its data, so a file cut short by a failed copy or write is never
// taken for settings.
uint32_t TKroFileProgram::CheckXmlFile(const char* path)
{
    FILE* file = DeviceFileOpen(path, "rb");
    // A failed open answers 1 when DeviceFolderExists accepts the path, otherwise XmlFileMissing.
    // The callers here test only for 0, so both refuse the file.
    if (!file)
        return DeviceFolderExists(path) ? 1 : XmlFileMissing;
    char head[DeclarationReadSize + 1] = {};
    size_t count = std::fread(head, 1, DeclarationReadSize, file);
    bool complete = count >= 5 && std::strncmp(head, "<?xml", 5) == 0;
    if (complete) {
        char tail[TailReadSize + 1] = {};
        long size = std::fseek(file, 0, SEEK_END) == 0 ? std::ftell(file) : -1;
        // A file of 1000 bytes is read from 936, one of 40 bytes from 0. If the seek fails, size
        // is -1, length stays 0 and the file counts as incomplete.
        long from = size > TailReadSize ? size - TailReadSize : 0;
        size_t length = size >= 0 && std::fseek(file, from, SEEK_SET) == 0
            ? std::fread(tail, 1, TailReadSize, file)
            : 0;
        // Trailing white space is ignored: "</data>\r\n" shrinks from 9 to 7 characters and
        // matches. The cast keeps bytes above 127 from reaching isspace as negative values.
        while (length > 0 && std::isspace(static_cast<unsigned char>(tail[length - 1])))
            --length;
        tail[length] = 0;
        size_t closing = std::strlen(ClosingDataLine);
        complete = length >= closing && std::strcmp(tail + length - closing, ClosingDataLine) == 0;
    }
    std::fclose(file);
    return complete ? 0 : 1;
}

// A flash image reaches the working copy only when it is complete; the copy
// is made beside it and renamed over it.
bool TKroFileProgram::TakeFlashImage(uint32_t bank)
{
    // The order of the tests matters: the working copy stays untouched until the image has been
    // read and found complete.
    if (ReadFlashToFile(bank, WorkingTemporary) == 0 && CheckXmlFile(WorkingTemporary) == 0
        && DeviceFileRename(WorkingTemporary, WorkingCopyPath) == 0)
        return true;
    DeviceFileRemove(WorkingTemporary);
    return false;
}

bool TKroFileProgram::TakeFile(const char* path)
{
    return CheckXmlFile(path) == 0 && CopyFileAtomically(WorkingCopyPath, path) == 0;
}

// Marked banks in the order newest first; a bank whose image cannot be read
// whole is skipped for the next.
bool TKroFileProgram::TakeMarkedBank()
{
    // With bank 1 marked older and bank 2 newest, the second and third rows match, so bank 2 is
    // tried before bank 1. A bank whose marker holds neither value is not tried.
    uint8_t marker1 = ReadNovRam(NovBankMarker1);
    uint8_t marker2 = ReadNovRam(NovBankMarker2);
    const struct {
        uint8_t Marker;
        uint8_t Wanted;
        uint32_t Bank;
    } order[] = {
        { marker1, MarkerNewest, SettingsBank1 },
        { marker2, MarkerNewest, SettingsBank2 },
        { marker1, MarkerOlder, SettingsBank1 },
        { marker2, MarkerOlder, SettingsBank2 },
    };
    for (const auto& candidate : order) {
        if (candidate.Marker == candidate.Wanted && TakeFlashImage(candidate.Bank))
            return true;
    }
    return false;
}

void TKroFileProgram::DefaultFilePath(char* buffer, int size)
{
    // A prefix of "ab" gives c_ab.dft, and without a target the name is c_.dft. The 64 bytes
    // LoadSettings provides leave 43 characters for the prefix; snprintf cuts the rest.
    const char* prefix = Registry.RegTarget ? Registry.RegTarget->FilePrefix() : "";
    std::snprintf(buffer, size_t(size), "%s%s.dft", "..\\FlashDrive\\c_", prefix);
}

uint32_t TKroFileProgram::LoadSettings()
{
    LoadResult = SettingsFromFlash;
    Status = StreamOk;
    FreeParse();

    bool taken = false;
    // A restore request is taken back only once the image is in a bank.
    if (ReadNovRam(NovRestoreRequest) == NovMarkerSet && TakeFlashImage(SettingsRestoreImage)) {
        taken = true;
        // The image is already in the working copy, so loading goes on with it even if the store
        // fails. The request then stays set and the next LoadSettings tries the restore again.
        if (StoreToFlash() == 0)
            WriteNovRamByte(NovRestoreRequest, NovMarkerClear);
    }
    if (!taken)
        taken = TakeMarkedBank();
    if (!taken) {
        char defaultPath[64];
        DefaultFilePath(defaultPath, sizeof defaultPath);
        if (TakeFile(BackupPath))
            LoadResult = SettingsFromBackup;
        else if (TakeFile(defaultPath))
            LoadResult = SettingsFromDefault;
        // LoadResult keeps its starting value unless one of the two files was taken, so it doubles
        // as the test for that.
        if (LoadResult != SettingsFromFlash) {
            taken = true;
            // No marked bank gave a complete image, so there is none to spare: bank 1 is written
            // directly and no marker is named as replaced.
            WriteFileToFlash(SettingsBank1, WorkingCopyPath, NovBankMarker1, FlashNoMarker);
        }
    }
    if (!taken) {
        Status = StreamWriteFailed;
        LoadResult = SettingsUnusable;
        return LoadResult;
    }
    Load();
    return LoadResult;
}

// Spares the bank with the better image. If marker1 is newest, bank 2 is written and marker 1 is
// named as replaced; if marker2 is newest, the roles swap. With no newest marker, an older bank 1
// is spared first, then an older bank 2. If neither marker holds either value, bank 1 is written
// and nothing is replaced.
TKroFlashStoreTarget TKroFileProgram::ChooseStoreBank(uint8_t marker1, uint8_t marker2)
{
    if (marker1 == MarkerNewest)
        return { SettingsBank2, NovBankMarker2, NovBankMarker1 };
    if (marker2 == MarkerNewest)
        return { SettingsBank1, NovBankMarker1, NovBankMarker2 };
    if (marker1 == MarkerOlder)
        return { SettingsBank2, NovBankMarker2, NovBankMarker1 };
    if (marker2 != MarkerOlder)
        return { SettingsBank1, NovBankMarker1, FlashNoMarker };
    return { SettingsBank1, NovBankMarker1, NovBankMarker2 };
}

// Only a complete working copy reaches a bank, so a failed save never
// replaces a good image.
int TKroFileProgram::StoreToFlash()
{
    if (CheckXmlFile(WorkingCopyPath) != 0)
        return -1;
    TKroFlashStoreTarget target = ChooseStoreBank(ReadNovRam(NovBankMarker1), ReadNovRam(NovBankMarker2));
    return WriteFileToFlash(target.Bank, WorkingCopyPath, target.MarkerWritten, target.MarkerReplaced);
}

uint32_t TKroFileProgram::SaveXml()
{
    HKroAtomicFile file(WorkingCopyPath);
    if (file.Begin() != 0) {
        Status = StreamWriteFailed;
        return Status;
    }
    file.WriteLine("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    file.WriteLine("<data>");
    for (TKroObject* record = RegisteredRecords.First; record; record = record->Link) {
        ServiceHook();
        AsRecord(record)->Save(&file);
    }
    // CheckXmlFile compares the end of the file with this same constant, so nothing may be written
    // after it.
    file.WriteLine(ClosingDataLine);
    Status = file.Commit() == 0 ? StreamOk : StreamWriteFailed;
    return Status;
}

uint32_t TKroFileProgram::WriteReport()
{
    HKroAtomicFile file(ReportPath);
    if (file.Begin() != 0) {
        Status = StreamWriteFailed;
        return Status;
    }
    // The numbers passed to SectionLine are positions in this language section: 0 the title, 1 to
    // 5 the labels, 6 the closing line. Reordering the texts mislabels the report.
    const FTextGroup* section = LanguageSection("[ReportASCII]");
    WriteReportSeparator(&file);
    file.WriteLine(SectionLine(section, 0));
    WriteReportSeparator(&file);
    file.WriteLine("");

    WriteReportLine(&file, SectionLine(section, 1), Registry.RegClock ? Registry.RegClock->DateText() : "");
    WriteReportLine(&file, SectionLine(section, 2), Registry.RegClock ? Registry.RegClock->TimeText() : "");
    WriteReportLine(&file, SectionLine(section, 3), Registry.RegTarget ? Registry.RegTarget->Name() : "");
    WriteReportLine(&file, SectionLine(section, 4), Registry.RegTarget ? Registry.RegTarget->SerialNumber() : "");
    WriteReportLine(&file, SectionLine(section, 5), Registry.RegVersionText);

    file.WriteLine("");
    for (TKroObject* record = RegisteredRecords.First; record; record = record->Link) {
        ServiceHook();
        AsRecord(record)->Report(&file);
    }

    file.WriteLine("");
    WriteReportSeparator(&file);
    file.WriteLine("Hardware");
    WriteReportSeparator(&file);
    for (HKroGroup* group : { Registry.RegHwGroup2, Registry.RegHwGroup1, Registry.RegHwGroup5,
             Registry.RegHwGroup6, Registry.RegHwGroup9, Registry.RegHwGroup8 }) {
        if (group)
            group->WriteInfo(file);
    }

    file.WriteLine("");
    WriteReportSeparator(&file);
    file.WriteLine(SectionLine(section, 6));
    WriteReportSeparator(&file);
    Status = file.Commit() == 0 ? StreamOk : StreamWriteFailed;
    return Status;
}

// A progress box follows the three writes. It is drawn over whatever is on
// the screen and deleted at the end; it never enters the desktop's window
// stack. Without a screen there is nothing to show it on.
uint32_t TKroFileProgram::Backup()
{
    FTextGroup* texts = LanguageSection("[Files]");
    // Declared before box, so progress and complete are still alive when the box is destroyed.
    uint32_t progress = 0;
    const uint32_t complete = 100;
    std::unique_ptr<TKroProgressBox> box;
    if (TKroScreen* screen = Registry.RegScreen) {
        box = std::make_unique<TKroProgressBox>(SectionLine(texts, FilesTitleLine), SectionLine(texts, FilesSavingLine),
            "Backup", screen->MessageRectAt(ProgressBoxX), 0, 0, progress, complete);
        box->Draw();
    }
    auto advance = [&](uint32_t value, const char* text) {
        progress = value;
        if (!box)
            return;
        box->Update();
        if (text) {
            box->SetText(text);
            box->Draw();
        }
    };

    uint32_t saved = SaveXml();
    advance(30, SectionLine(texts, FilesTitleLine));
    // After a failed SaveXml the working copy still holds the previous settings, so storing it
    // would use up a bank for nothing new. The report is written all the same.
    int stored = saved == StreamOk ? StoreToFlash() : -1;
    advance(70, SectionLine(texts, FilesTextFileLine));
    uint32_t reported = WriteReport();
    advance(complete, nullptr);
    // SaveXml and WriteReport each overwrite Status, so the joint result is formed from the three
    // kept answers.
    Status = saved == StreamOk && stored == 0 && reported == StreamOk ? StreamOk : StreamWriteFailed;
    return Status;
}

void TKroFileProgram::ApplyAll()
{
    for (TKroObject* record = RegisteredRecords.First; record; record = record->Link) {
        ServiceHook();
        ApplyOne(AsRecord(record));
    }
}

// The records load before SaveXml runs; a save made earlier would replace the loaded settings with
// the records' starting values. No flash bank is written here.
void TKroFileProgram::Initialise()
{
    ServiceHook();
    ApplyAll();
    Bar(30);
    // The element stages (links, element initialisation, element settings)
    // belong to the element list; the bar moves through them.
    for (int percent : { 40, 50, 60, 70, 80 }) {
        ServiceHook();
        Bar(percent);
    }
    uint32_t saved = SaveXml();
    Bar(90);
    uint32_t reported = WriteReport();
    Status = saved | reported;
    FreeParse();
}

// The list runs through the record's own Link, so a record may be registered only once and sit in
// no other list. Registration order is also the order of loading, saving and reporting.
void TKroFileProgram::Register(TKroStreamableItem* record) { RegisteredRecords.Append(record); }

void TKroFileProgram::ApplyOne(TKroStreamableItem* record)
{
    if (record && Root())
        record->Load(Root());
}
