/*
 * Reads a text file line by line into one buffer and groups the lines under their bracketed
 * headers. Load copies each line into Data, appends an item pointing at the copy, and has
 * BuildSections walk the finished list. The items depend on that buffer, so it has to be allocated
 * before Load and kept while they exist. Open, ReadLine, WriteText and Close share the single File
 * handle, and CountLines and Load reopen it, which ends any reading in progress.
 */
#include "TKroFileText.h"

#include "ServiceHook.h"
#include "TKroStringItem.h"
#include "hardware/DeviceFile.h"

#include <cstring>

// BaseFolder is still empty here, so the path is the bare name. SetBaseFolder does not rebuild the
// path; a subclass has to set the name again after it.
TKroFileText::TKroFileText(const char* name) { SetPathName(name); }

TKroFileText::~TKroFileText()
{
    if (File)
        std::fclose(File);
    Sections.Clear();
}

void TKroFileText::SetBaseFolder(const char* folder)
{
    // Only the pointer is kept, so the folder text has to outlive this object.
    BaseFolder = folder ? folder : "";
    BaseLength = std::strlen(BaseFolder);
}

void TKroFileText::AllocateBuffer(size_t capacity)
{
    Data = std::make_unique<char[]>(capacity);
    DataCapacity = capacity;
}

void TKroFileText::SetPathName(const char* name)
{
    std::snprintf(PathText, sizeof PathText, "%s%s", BaseFolder, name ? name : "");
}

const char* TKroFileText::FileName() const
{
    size_t length = std::strlen(PathText);
    // The offset is capped at the path length, so a path cut short by SetPathName gives an empty
    // name instead of a pointer past its end.
    return PathText + (BaseLength < length ? BaseLength : length);
}

int TKroFileText::Open(const char* mode)
{
    if (File)
        std::fclose(File);
    File = DeviceFileOpen(PathText, mode);
    return File ? 0 : 1;
}

int TKroFileText::Close()
{
    if (!File)
        return 0;
    int result = std::fclose(File);
    // Cleared even when fclose fails, because the handle may not be used again after that call.
    File = nullptr;
    return result == 0 ? 0 : int(TextFileCloseFailed);
}

bool TKroFileText::ReadLine(char* buffer)
{
    buffer[0] = 0;
    if (!File)
        return false;
    size_t length = 0;
    int c = std::getc(File);
    if (c == EOF)
        return false;
    // A line of 150 characters comes out as pieces of 148 and 2. An empty line still returns true
    // with an empty buffer, so only the result tells the end of the file.
    while (c != EOF && c != '\n') {
        if (length == TextLineLimit) {
            // A full piece: the line end right after it still belongs to
            // this line, anything else starts the next piece.
            if (c == '\r') {
                // Two characters have been taken by now and ungetc guarantees room for only one,
                // so a lone carriage return is given back by seeking.
                int next = std::getc(File);
                if (next != '\n' && next != EOF)
                    std::fseek(File, -2, SEEK_CUR);
            } else {
                std::ungetc(c, File);
            }
            break;
        }
        buffer[length++] = char(c);
        c = std::getc(File);
    }
    while (length > 0 && (buffer[length - 1] == '\r' || buffer[length - 1] == '\n'))
        --length;
    buffer[length] = 0;
    return true;
}

int TKroFileText::CountLines()
{
    FileStatus = uint32_t(Open("r"));
    if (FileStatus != TextFileOk)
        return 0;
    char line[TextLineLimit + 1];
    int count = 0;
    while (ReadLine(line)) {
        ServiceHook();
        ++count;
    }
    Close();
    return count;
}

int TKroFileText::SkipToLine(const char* text)
{
    char line[TextLineLimit + 1];
    while (ReadLine(line)) {
        if (std::strcmp(line, text) == 0)
            return 1;
    }
    return 0;
}

uint32_t TKroFileText::Load()
{
    if (Open("r") != 0)
        return FileStatus = TextFileOpenFailed;

    ClearLines();
    size_t used = 0;
    bool fits = true;
    char line[TextLineLimit + 1];
    while (ReadLine(line)) {
        ServiceHook();
        size_t size = std::strlen(line) + 1;
        // The size includes the terminating zero, so an empty line takes one byte. In a buffer of
        // 10, two lines of four characters fit exactly and a further empty line is refused.
        if (size > DataCapacity - used) {
            fits = false;
            break;
        }
        char* copy = &Data[used];
        std::memcpy(copy, line, size);
        used += size;
        AddLine(copy);
    }

    if (!fits) {
        // A file that does not fit is refused whole, never kept in part.
        Close();
        ClearLines();
        return FileStatus = TextFileOpenFailed;
    }
    if (Close() != 0)
        return FileStatus = TextFileCloseFailed;
    BuildSections();
    return FileStatus = TextFileOk;
}

void TKroFileText::AddLine(const char* text) { Append(new TKroStringItem(text, false)); }

int TKroFileText::WriteText(const char* text)
{
    if (!File || std::fputs(text, File) < 0)
        return 1;
    return 0;
}

// The lines [A], x, [B], [C], y give sections [A] and [C]; [B] has no lines, so FindSection
// returns null for it. A line "[]" ends a section but opens none. The inner loop stops on the next
// bracket line without passing it, so the outer loop can test it as a header.
void TKroFileText::BuildSections()
{
    Sections.Clear();
    TKroObject* item = First;
    while (item) {
        ServiceHook();
        const char* text = static_cast<TKroStringItem*>(item)->Text();
        item = item->Link;
        if (text[0] != '[' || text[1] == ']')
            continue;
        FTextGroup* section = nullptr;
        for (; item; item = item->Link) {
            const char* line = static_cast<TKroStringItem*>(item)->Text();
            if (line[0] == '[')
                break;
            if (!section)
                section = new FTextGroup(text);
            section->AddLine(line);
        }
        if (section)
            Sections.Append(section);
    }
}

FTextGroup* TKroFileText::FindSection(const char* header)
{
    return FindSectionFrom(static_cast<FTextGroup*>(Sections.First), header);
}

FTextGroup* TKroFileText::FindSectionFrom(FTextGroup* section, const char* header)
{
    for (TKroObject* item = section; item; item = item->Link) {
        FTextGroup* candidate = static_cast<FTextGroup*>(item);
        if (std::strcmp(candidate->Header(), header) == 0)
            return candidate;
    }
    return nullptr;
}

void TKroFileText::ClearLines()
{
    Sections.Clear();
    // The qualified call is needed: this class's own Clear leads back to ClearLines and would
    // recurse without end.
    TKroOGroup::Clear();
}

void TKroFileText::Truncate()
{
    ClearLines();
    if (FILE* file = DeviceFileOpen(PathText, "w+"))
        std::fclose(file);
}
