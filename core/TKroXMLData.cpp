/*
 * Reads line-oriented settings text and turns its tag lines into a flat list of items under a root
 * group. Parse replaces the root, pulls lines through the virtual ReadLine, which the file and
 * memory sources each implement, and lets ParseLine append the items. Nesting is not resolved
 * here: opening and closing lines just leave marker items for later queries. A new Parse or
 * FreeParse deletes the root, so pointers obtained from it must not be used afterwards.
 */
#include "TKroXMLData.h"

#include "ServiceHook.h"
#include "TextUtilities.h"
#include "hardware/DeviceFile.h"

#include <cstring>

TKroXMLData::~TKroXMLData() { delete RootGroup; }

int TKroXMLData::ReadLine(char*, int) { return 0; }

void TKroXMLData::FreeParse()
{
    delete RootGroup;
    RootGroup = nullptr;
}

void TKroXMLData::Parse()
{
    delete RootGroup;
    RootGroup = new TKroXML_Group;
    char line[LineBufferSize];
    // An empty line also returns 1, so only the end of the source stops the loop.
    while (ReadLine(line, LineBufferSize)) {
        ServiceHook();
        ParseLine(line);
    }
}

void TKroXMLData::ParseLine(char* line)
{
    char* text = SkipBlanks(line);
    StripLineEnd(text);
    // The declaration, text lines and empty lines carry no item.
    if (text[0] != '<' || text[1] == '?')
        return;
    bool closing = text[1] == '/';
    const char* name = text + (closing ? 2 : 1);
    const char* nameEnd = std::strchr(name, '>');
    if (!nameEnd)
        return;
    int nameLength = int(nameEnd - name);
    const char* rest = nameEnd + 1;

    TKroXML_Item* item;
    if (closing) {
        item = new TKroXML_Item(name, nameLength, &TKroXML_Item::ClosingMark, 1);
    } else if (*rest == '\0') {
        // Nothing after the '>' marks the start of a group; "<A></A>" instead takes the branch
        // below and becomes an item with an empty value.
        item = new TKroXML_Item(name, nameLength, &TKroXML_Item::OpeningMark, 1);
    } else {
        // "<Level>12</Level>" gives the name Level and the value 12; the closing tag is not
        // compared with the name.
        const char* valueEnd = std::strchr(rest, '<');
        int valueLength = valueEnd ? int(valueEnd - rest) : int(std::strlen(rest));
        item = new TKroXML_Item(name, nameLength, rest, valueLength);
    }
    RootGroup->Append(item);
}

TKroXML_File::TKroXML_File(const char* path)
{
    std::strncpy(FilePath, path ? path : "", PathSize - 1);
    FilePath[PathSize - 1] = '\0';
}

TKroXML_File::~TKroXML_File() { Close(); }

int TKroXML_File::Open(const char* mode)
{
    Close();
    File = DeviceFileOpen(FilePath, mode);
    return File ? 0 : 1;
}

void TKroXML_File::Close()
{
    if (!File)
        return;
    // Buffered output may reach the device only now, so a failed close counts as a failed write.
    if (std::fclose(File) != 0)
        Status = StreamWriteFailed;
    File = nullptr;
}

void TKroXML_File::Load()
{
    // A failed open needs no branch: ReadLine returns 0 without a file, and Parse has already put
    // in a new root.
    Open("r");
    Parse();
    Close();
}

int TKroXML_File::ReadLine(char* buffer, int size)
{
    if (!File || size <= 0)
        return 0;
    int limit = size - 1 < LineLimit ? size - 1 : LineLimit;
    int count = 0;
    int c = std::fgetc(File);
    if (c == EOF)
        return 0;
    for (; c != EOF; c = std::fgetc(File)) {
        if (c == '\n')
            break;
        // Accepts "\r\n" and a lone '\r' as line ends; the character after a lone '\r' belongs to
        // the next line and is put back.
        if (c == '\r') {
            int next = std::fgetc(File);
            if (next != '\n' && next != EOF)
                std::ungetc(next, File);
            break;
        }
        // Tested after the line ends, so a line of exactly 98 characters is not followed by an
        // empty piece.
        if (count == limit) {
            // The rest of a long line is the next piece.
            std::ungetc(c, File);
            break;
        }
        buffer[count++] = char(c);
    }
    buffer[count] = '\0';
    return 1;
}

int TKroXML_File::Write(const char* text)
{
    if (!File || std::fputs(text, File) < 0) {
        Status = StreamWriteFailed;
        return 1;
    }
    return 0;
}

TKroXML_String::TKroXML_String(char* text, int length)
    : Text(text)
    , Length(length)
{
}

TKroXML_String::TKroXML_String(char* text)
    : Text(text)
    , Length(text ? int(std::strlen(text)) : 0)
{
}

// The text must be writable, because line ends are overwritten in place.
int TKroXML_String::ReadLine(char* buffer, int size)
{
    if (!Text || size <= 0 || Position >= Length)
        return 0;
    int count = 0;
    while (Position < Length) {
        char c = Text[Position];
        if (c == '\n' || c == '\0') {
            Text[Position++] = '\0';
            break;
        }
        // Position stays on the unread character, so the next call continues the same line.
        if (count == size - 1)
            break;
        buffer[count++] = c;
        ++Position;
    }
    buffer[count] = '\0';
    return 1;
}

void TKroXML_String::Reload()
{
    // Parse reads on from Position, which the previous parse left at the end.
    Position = 0;
    Parse();
}
