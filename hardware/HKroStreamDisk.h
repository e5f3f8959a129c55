#pragma once

#include "DeviceFile.h"
#include "HKroStream.h"

// A stream on files below a base folder of a drive ("SimDrives\RAMDrive").
// Every write appends to the file of the first or the second path and
// leaves the medium's status, or 1 when the file did not take the text.
class HKroStreamDisk : public HKroStream {
public:
    static constexpr int PathSize = 250; // 249 characters and the NUL

    // The base folder is kept by reference and must outlive the stream.
    explicit HKroStreamDisk(const char* baseFolder);

    int Write(const char* text) override;
    int WriteLine(const char* text) override;
    int WriteLine2(const char* text) override;
    int SetName(const char* name) override;
    void SetName2(const char* name) override;
    int Exists(const char* name) override;
    void Delete() override;
    void Delete2() override;
    void CopyBack() override;
    int CopyFiltered(const char* prefix) override;
    int GetFileDate(const char* name, int* year, int* month, int* day) override;
    uint32_t Check() override;

    // Appends text (and "\n" when asked) to the file of path; the status.
    virtual uint32_t AppendText(const char* path, const char* text, int newline);
    virtual uint32_t MediaStatus();

    const char* FirstPath() const { return Path1; }
    const char* SecondPath() const { return Path2; }

protected:
    const char* BaseFolder;

private:
    // A file the stream dated or wrote, its identity after that, and its
    // date: the date holds while the file keeps that identity.
    struct DatedFile {
        char Path[PathSize] = "";
        DeviceFileIdentity Identity;
        int Year = 0;
        int Month = 0;
        int Day = 0;
    };
    static constexpr int DatedCount = 8;

    void Compose(char* path, const char* name);
    DatedFile* DatedEntry(const char* path);
    bool KnownDate(const char* path, const DeviceFileIdentity& identity, int* year, int* month, int* day);
    bool KnownDate(const char* path, int* year, int* month, int* day);
    void Remember(const char* path, const DeviceFileIdentity& identity, int year, int month, int day);
    void Remember(const char* path, int year, int month, int day);
    void DateAs(const char* path, int year, int month, int day);
    void DateWithDeviceClock(const char* path);
    void Forget(const char* path);
    // The date of a file: the one the stream knows, else the file's own.
    int FileDate(const char* path, int* year, int* month, int* day);

    DatedFile Dated[DatedCount];
    int NextDated = 0;
    // The medium's status at the last check.
    uint32_t Medium = StreamOk;

    char Path1[PathSize] = "DMP";
    char Path2[PathSize] = "";
};
