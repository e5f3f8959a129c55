#pragma once

#include "FTextGroup.h"
#include "TKroOGroup.h"
#include "hardware/HKroStream.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>

// Status words of a text file.
enum : uint32_t {
    TextFileOk = 0,
    TextFileOpenFailed = 1,
    TextFileCloseFailed = 0xFFFF,
    TextFileWrongIdentity = 0x200,
};

// Longest line ReadLine hands out, line end not counted; a longer line
// arrives in pieces of this length.
constexpr size_t TextLineLimit = 148;
// Longest path a text file keeps: base folder followed by the file name.
constexpr size_t TextPathLimit = 251;

// A text file is both an owning list of its lines and a stream, and the two
// bases name two operations alike with different meanings: the object's Clear
// empties the lines while the stream's Clear empties the file, and both have
// a SetName. These two sides give each base's operation its one meaning.
class TKroFileTextObjectSide : public TKroOGroup {
public:
    void Clear() final { ClearLines(); }
    void SetName(const char* name) final { SetPathName(name); }
    void Reset() final { Truncate(); }

    virtual void Truncate() = 0;

protected:
    virtual void ClearLines() = 0;
    virtual void SetPathName(const char* name) = 0;
};

class TKroFileTextStreamSide : public HKroStream {
public:
    void Clear() final { Truncate(); }
    int SetName(const char* name) final
    {
        SetPathName(name);
        return 0;
    }

    virtual void Truncate() = 0;

protected:
    virtual void SetPathName(const char* name) = 0;
};

// A text file read whole into one data buffer: one line item
// (TKroStringItem) per line, in file order, and sections opened by header
// lines in square brackets. Subclasses choose the base folder and the size
// of the data buffer; without a buffer only an empty file loads.
class TKroFileText : public TKroFileTextObjectSide, public TKroFileTextStreamSide {
public:
    explicit TKroFileText(const char* name);
    ~TKroFileText() override;

    // Path := base folder + name.
    using TKroFileTextObjectSide::SetName;
    // Empties the section list, then deletes every line item.
    using TKroFileTextObjectSide::Clear;
    // Clear, then creates the file anew and empty.
    void Truncate() override;

    // 1 when the path does not open, else 0.
    int Open(const char* mode);
    // 0 when closed, TextFileCloseFailed when closing fails.
    int Close();
    // Next line of the open file without its line end; false at the end of
    // the file. The buffer holds TextLineLimit + 1 bytes.
    bool ReadLine(char* buffer);
    using HKroStream::ReadLine;
    int CountLines();
    // Reads lines until one equals the text: 1 found, 0 end of file.
    int SkipToLine(const char* text);
    // 0 loaded, 1 the file does not open or does not fit into the data
    // buffer, TextFileCloseFailed it does not close.
    virtual uint32_t Load();
    // Appends a line item that points at the text (not copied). Not
    // virtual: Load adds plain items whatever a subclass's own AddLine does.
    void AddLine(const char* text);
    // Writes the text to the open file: 0 written, 1 failed.
    int WriteText(const char* text);
    int Write(const char* text) override { return WriteText(text); }
    void BuildSections();
    // First section whose header equals the text exactly, or none.
    FTextGroup* FindSection(const char* header);
    // The same search from the given section on, itself included.
    FTextGroup* FindSectionFrom(FTextGroup* section, const char* header);

    const char* Path() const { return PathText; }
    // The name part of the path, after the base folder.
    const char* FileName() const;
    uint32_t FileStatus = TextFileOk;

protected:
    void ClearLines() override;
    void SetPathName(const char* name) override;
    void SetBaseFolder(const char* folder);
    void AllocateBuffer(size_t capacity);

private:
    char PathText[TextPathLimit + 1] = {};
    const char* BaseFolder = "";
    size_t BaseLength = 0;
    TKroOGroup Sections;
    std::unique_ptr<char[]> Data;
    size_t DataCapacity = 0;
    FILE* File = nullptr;
};
