#pragma once

#include <cstdint>

// Status codes of a stream.
enum : uint32_t {
    StreamOk = 0,
    StreamWriteFailed = 1,
    StreamNoMedium = 4,
    StreamOriginalSoftware = 8,
    StreamOemSoftware = 16,
};

// The one interface through which the device writes and reads lines of
// text, whatever the medium: files, the memory card, serial ports, the mail
// port and the text files. The base answers every operation with its neutral
// value; the media override what they offer.
class HKroStream {
public:
    HKroStream() = default;
    HKroStream(const HKroStream&) = delete;
    HKroStream& operator=(const HKroStream&) = delete;
    virtual ~HKroStream() = default;

    virtual int Write(const char* text);
    virtual int WriteLine(const char* text);
    virtual int WriteLine2(const char* text);
    virtual int ReadLine(char* buffer, int size);
    virtual void Clear();
    virtual void Enable();
    virtual void Disable();
    virtual int SetName(const char* name);
    virtual void SetName2(const char* name);
    virtual int Exists(const char* name);
    virtual void Delete();
    virtual void Delete2();
    virtual void CopyBack();
    virtual int CopyFiltered(const char* prefix);
    virtual int GetFileDate(const char* name, int* year, int* month, int* day);
    virtual int IsPresent();
    virtual int IsWritable();
    virtual uint32_t Check();
    virtual int KeepsFiles();

    bool IsEnabled() const { return Flags & 1; }

    uint8_t Flags = 0;
    uint32_t Status = StreamOk;
};
