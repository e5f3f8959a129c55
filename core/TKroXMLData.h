#pragma once

#include "TKroXML_Group.h"
#include "hardware/HKroStream.h"

#include <cstdio>

// A source of the line-oriented XML form. Parse turns every tag line into one
// item of a flat list owned by the root group; the queries of TKroXML_Group
// then answer over ranges of that list.
class TKroXMLData {
public:
    static constexpr int LineBufferSize = 200;

    TKroXMLData() = default;
    TKroXMLData(const TKroXMLData&) = delete;
    TKroXMLData& operator=(const TKroXMLData&) = delete;
    virtual ~TKroXMLData();

    virtual void Parse();
    // The next line (without its end) into buffer, at most size - 1
    // characters; a longer line arrives in pieces. 0 at the end.
    virtual int ReadLine(char* buffer, int size);

    // The root group of the last parse; none before the first.
    TKroXML_Group* Root() const { return RootGroup; }
    // Frees the parsed items; afterwards there is no root group.
    void FreeParse();

private:
    void ParseLine(char* line);

    TKroXML_Group* RootGroup = nullptr;
};

// A source on a device file, which it can also write through the stream part.
class TKroXML_File : public HKroStream, public TKroXMLData {
public:
    static constexpr int PathSize = 252;   // 251 characters and the NUL
    static constexpr int LineLimit = 98;   // characters of one read, line end not counted

    explicit TKroXML_File(const char* path);
    ~TKroXML_File() override;

    // 1 when the path does not open, else 0.
    virtual int Open(const char* mode);
    virtual void Close();
    // Open for reading, parse and close. A file that does not open leaves an
    // empty root group.
    virtual void Load();

    int ReadLine(char* buffer, int size) override;
    int Write(const char* text) override;

    const char* Path() const { return FilePath; }
    bool IsOpen() const { return File != nullptr; }

private:
    char FilePath[PathSize];
    FILE* File = nullptr;
};

// A source on a text in memory, which it does not copy. Reading puts a NUL in
// place of every line's "\n", and a line also ends at a NUL, so the same text
// can be parsed again.
class TKroXML_String : public TKroXMLData {
public:
    TKroXML_String(char* text, int length);
    explicit TKroXML_String(char* text);

    int ReadLine(char* buffer, int size) override;
    // Read position 0, then parse again.
    void Reload();

private:
    char* Text;
    int Position = 0;
    int Length;
};
