/*
 * Keeps the newest lines of a log in memory and mirrors them to a text file. AddLine changes the
 * list and rewrites the whole file, and Load rebuilds the list from it. The overrides of Append,
 * Remove and ClearLines keep LineCount in step with the list.
 */
#include "TKroFileLogAlarm.h"

#include "core/TKroStringItem.h"
#include "hardware/DeviceFile.h"
#include "hardware/HKroAtomicFile.h"

#include <cstdio>
#include <deque>
#include <string>

// A limit below 1 becomes 1, so there is room for at least the latest line.
TKroFileLogAlarm::TKroFileLogAlarm(const char* path, int maxLines)
    : TKroFileText(path)
    , MaxLines(maxLines > 0 ? maxLines : 1)
{
}

void TKroFileLogAlarm::Append(TKroObject* object)
{
    TKroFileText::Append(object);
    ++LineCount;
}

int TKroFileLogAlarm::Remove(TKroObject* object)
{
    const int removed = TKroFileText::Remove(object);
    LineCount -= removed;
    return removed;
}

void TKroFileLogAlarm::ClearLines()
{
    TKroFileText::ClearLines();
    LineCount = 0;
}

// With a limit of 3 and lines a, b, c, adding d leaves b, c, d. If the rewrite fails, the line
// stays in memory and goes out with the next successful one.
int TKroFileLogAlarm::AddLine(const char* text)
{
    if (LineCount >= MaxLines)
        Remove(First);
    Append(new TKroStringItem(text, true));
    return Rewrite();
}

int TKroFileLogAlarm::Rewrite()
{
    HKroAtomicFile file(Path());
    if (file.Begin() != 0)
        return 1;
    for (TKroObject* item = First; item; item = item->Link) {
        file.Write(static_cast<TKroStringItem*>(item)->Text());
        file.Write("\n");
    }
    return file.Commit();
}

uint32_t TKroFileLogAlarm::Load()
{
    FILE* file = DeviceFileOpen(Path(), "r");
    if (!file)
        return FileStatus = TextFileOpenFailed;
    // Only the newest lines are kept, so a longer file still loads.
    std::deque<std::string> lines;
    std::string line;
    bool pending = false;
    for (int c; (c = std::getc(file)) != EOF;) {
        if (c != '\n') {
            line += char(c);
            pending = true;
            continue;
        }
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        // A moved-from string has unspecified content, so it is emptied before reuse.
        line.clear();
        pending = false;
        if (lines.size() > size_t(MaxLines))
            lines.pop_front();
    }
    std::fclose(file);
    // Catches a last line without a newline: "a\nb" gives two lines, "a\n" one.
    if (pending) {
        lines.push_back(std::move(line));
        if (lines.size() > size_t(MaxLines))
            lines.pop_front();
    }
    // The old lines go only after the file was read; a failed open leaves them untouched.
    ClearLines();
    for (const std::string& text : lines)
        Append(new TKroStringItem(text.c_str(), true));
    return FileStatus = TextFileOk;
}

void TKroFileLogAlarm::Truncate()
{
    ClearLines();
    Rewrite();
}
