/*
 * Copies up to 20 lines of the history list into rows and shows them in reverse list order. The
 * page first collects the line pointers, because the list is walked forwards through Link, and
 * then creates one row for each. A row cuts its line into fixed columns and keeps its own copies,
 * so drawing does not go back to the history.
 */
#include "TKroInfoAlarmHistory.h"

#include "core/ObjectRegistry.h"
#include "core/TKroStringItem.h"
#include "gui/Colours.h"
#include "gui/TKroScreen.h"
#include "logging/TKroFileLogAlarm.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

constexpr int32_t RowHeight = 60;

// Columns of a history line.
constexpr size_t DateColumn = 0;
constexpr size_t DateLength = 10;
constexpr size_t TimeColumn = 11;
constexpr size_t TimeLength = 7;
constexpr size_t StateColumn = 19;
constexpr size_t WordColumn = 21;
constexpr size_t WordLength = 4;
constexpr size_t SourceColumn = 26;
// With the three-place number in front, 18 characters fill FirstLine exactly: 3 + 18 and the
// terminator make 22.
constexpr int SourceShown = 18;

// The part of the line from the column on, at most length characters; empty
// when the line ends before the column.
std::string_view Field(std::string_view line, size_t column, size_t length)
{
    // substr throws when the start lies past the end, so a short line is caught here. A field that
    // starts but is cut off gives the part that is there.
    if (column >= line.size())
        return line.substr(line.size());
    return line.substr(column, length);
}

} // namespace

TKroInfoAlarmHistory::TKroInfoAlarmHistory(const char* title, TKroRect bounds, TKroFileLogAlarm* history)
    : TKroScrollerText(title, bounds, ColGrey)
{
    if (!history)
        return;
    std::vector<const char*> lines;
    for (TKroObject* line = history->First; line && lines.size() < size_t(MaxItems); line = line->Link)
        lines.push_back(static_cast<TKroStringItem*>(line)->Text());
    const int count = int(lines.size());
    for (int i = 0; i < count; ++i) {
        const int32_t y = RowHeight * i;
        // With three lines, row 1 takes lines[2] at y 0 and row 3 takes lines[0] at y 120.
        Insert(new TKroInfoAlarmHistoryItem(TKroRect { 5, y, 174, y + RowHeight }, i + 1, lines[size_t(count - 1 - i)]));
    }
}

TKroInfoAlarmHistoryItem::TKroInfoAlarmHistoryItem(TKroRect bounds, int number, const char* line)
    : TKroView(bounds)
{
    State &= ~VsSelectable;
    const std::string_view text = line ? line : "";
    const std::string_view source = Field(text, SourceColumn, std::string_view::npos);
    std::snprintf(FirstLine, sizeof FirstLine, "%-3d%.*s", number, int(std::min<size_t>(source.size(), SourceShown)),
        source.data());
    const std::string_view date = Field(text, DateColumn, DateLength);
    const std::string_view time = Field(text, TimeColumn, TimeLength);
    std::snprintf(DateTime, sizeof DateTime, "%.*s %.*s", int(date.size()), date.data(), int(time.size()), time.data());
    const std::string_view word = Field(text, WordColumn, WordLength);
    // memcpy adds no terminator: the fifth byte of StateWord, zero from its initialiser, ends the
    // word.
    std::memcpy(StateWord, word.data(), word.size());
    const std::string_view flag = Field(text, StateColumn, 1);
    StateFlag = flag.empty() ? '\0' : flag[0];
}

void TKroInfoAlarmHistoryItem::Draw()
{
    TKroScreen* screen = Registry.RegScreen;
    if (!screen || !(State & VsExposed))
        return;
    screen->FillRect(TopLeft.x, TopLeft.y + 1, BottomRight.x, BottomRight.y, ColGrey);
    // A missing flag is '\0' rather than '0', so such a line draws red.
    const uint8_t colour = StateFlag == '0' ? ColDarkGreen : ColRed;
    screen->DrawText(TopLeft.x + 1, TopLeft.y + 5, FirstLine, colour);
    screen->DrawText(TopLeft.x + 26, TopLeft.y + 21, StateWord, colour);
    screen->DrawText(TopLeft.x + 26, TopLeft.y + 37, DateTime, colour);
}
