/*
 * Turns tables of row descriptions into widgets and keeps the rules that act on them. The named
 * constructors only fill in a description; Add makes the widget, hands it to the group and appends
 * it to the list that gives rows their numbers. Refresh and Close then run the stored steps in the
 * order of adding. Descriptions and rules hold pointers and references to settings rather than
 * copies, so the settings must outlive them.
 */
#include "TKroDialogRows.h"

#include "core/LanguageTexts.h"
#include "gui/TKroCheckBox.h"
#include "gui/TKroComboBox.h"
#include "gui/TKroGroup.h"
#include "gui/TKroInputString.h"
#include "gui/TKroInputValue.h"
#include "gui/TKroStaticText.h"

#include <utility>

namespace {

// Settings are unsigned words in some records and signed in others; the
// widgets work on the bits of a signed word.
int32_t& AsSigned(uint32_t& word) { return reinterpret_cast<int32_t&>(word); }

} // namespace

TKroDialogRow TKroDialogRow::CheckBox(size_t line, TKroRect rect, int32_t& word, uint32_t mask)
{
    TKroDialogRow row;
    row.Kind = TKroRowKind::CheckBox;
    row.Line = line;
    row.Rect = rect;
    row.Bound = &word;
    row.Mask = mask;
    return row;
}

TKroDialogRow TKroDialogRow::CheckBox(size_t line, TKroRect rect, uint32_t& word, uint32_t mask)
{
    // AsSigned yields an int32_t&, which selects the signed overload; passing the word itself
    // would call this function again without end.
    return CheckBox(line, rect, AsSigned(word), mask);
}

// Minimum and maximum are in stored units, like the value: with one decimal a minimum of 5 means
// 0.5.
TKroDialogRow TKroDialogRow::Numeric(size_t line, uint32_t offset, TKroRect rect, TKroRect box, int32_t& value,
    int32_t minimum, int32_t maximum, uint32_t decimals, const char* unit)
{
    TKroDialogRow row;
    row.Kind = TKroRowKind::Numeric;
    row.Line = line;
    row.Offset = offset;
    row.Rect = rect;
    row.Box = box;
    row.Bound = &value;
    row.Minimum = minimum;
    row.Maximum = maximum;
    row.Decimals = decimals;
    // A null unit becomes an empty text, so the widget is handed a string in either case.
    row.Unit = unit ? unit : "";
    return row;
}

TKroDialogRow TKroDialogRow::Numeric(size_t line, uint32_t offset, TKroRect rect, TKroRect box, uint32_t& value,
    int32_t minimum, int32_t maximum, uint32_t decimals, const char* unit)
{
    return Numeric(line, offset, rect, box, AsSigned(value), minimum, maximum, decimals, unit);
}

TKroDialogRow TKroDialogRow::Choice(size_t line, uint32_t offset, TKroRect rect, TKroRect box, int32_t& index,
    const TKroOptionEntry* options)
{
    TKroDialogRow row;
    row.Kind = TKroRowKind::Choice;
    row.Line = line;
    row.Offset = offset;
    row.Rect = rect;
    row.Box = box;
    row.Bound = &index;
    row.Options = options;
    return row;
}

// The length leaves out the closing NUL, so a buffer of 9 characters takes a maxLength of 8.
TKroDialogRow TKroDialogRow::TextField(size_t line, uint32_t offset, TKroRect rect, TKroRect box, char* text,
    const char* allowed, uint8_t maxLength)
{
    TKroDialogRow row;
    row.Kind = TKroRowKind::Text;
    row.Line = line;
    row.Offset = offset;
    row.Rect = rect;
    row.Box = box;
    row.Text = text;
    row.Allowed = allowed ? allowed : "";
    row.MaxLength = maxLength;
    return row;
}

TKroDialogRow TKroDialogRow::Static(size_t line, TKroRect rect, uint32_t style)
{
    TKroDialogRow row;
    row.Kind = TKroRowKind::Static;
    row.Line = line;
    row.Rect = rect;
    row.Style = style;
    return row;
}

TKroDialogRow TKroDialogRow::Labelled(const char* text) const
{
    // Works on a copy, so the row it is called on keeps its section line. Only the pointer to the
    // text is stored; the text must still exist when the row is added.
    TKroDialogRow row = *this;
    row.Label = text;
    return row;
}

TKroDialogRows::TKroDialogRows(const char* header, uint32_t numberBase)
    : SectionLines(header ? LanguageSection(header) : nullptr)
    , Base(numberBase)
{
}

const char* TKroDialogRows::Line(size_t k) const { return SectionLine(SectionLines, k); }

TKroView* TKroDialogRows::Add(TKroGroup& group, const TKroDialogRow& row)
{
    // The test is for null, not for empty: a row labelled "" shows no text instead of falling back
    // to its section line.
    const char* label = row.Label ? row.Label : Line(row.Line);
    // Offset 0 means no number, so the base itself is never given to a field. With base 200,
    // offset 3 gives 203 and offset 0 gives 0.
    const uint32_t number = row.Offset ? Base + row.Offset : 0;
    TKroView* widget = nullptr;
    switch (row.Kind) {
    case TKroRowKind::CheckBox:
        widget = new TKroCheckBox(label, *row.Bound, row.Mask, row.Rect);
        break;
    case TKroRowKind::Numeric:
        // The limits travel as unsigned words with the same bits, so a minimum of -1 arrives as
        // 4294967295.
        widget = new TKroInputValue(label, number, row.Rect, *row.Bound, uint32_t(row.Minimum), uint32_t(row.Maximum),
            row.Decimals, row.Unit, row.Box);
        break;
    case TKroRowKind::Choice:
        widget = new TKroComboBox(label, number, row.Rect, *row.Bound, row.Options, row.Box);
        break;
    case TKroRowKind::Text:
        widget = new TKroInputString(label, number, row.Rect, row.Text, row.Allowed, row.Box, row.MaxLength, 1);
        break;
    case TKroRowKind::Static:
        widget = new TKroStaticText(label, row.Rect, row.Style);
        break;
    }
    group.Insert(widget);
    // The position in this list is the row number used by Row and EnableWhen. The list serves
    // lookup only and deletes no widget.
    Widgets.push_back(widget);
    return widget;
}

void TKroDialogRows::Add(TKroGroup& group, std::initializer_list<TKroDialogRow> rows)
{
    for (const TKroDialogRow& row : rows)
        Add(group, row);
}

// Testing k >= 1 first matters because k is unsigned: for row 0, k - 1 would wrap to a huge index.
TKroView* TKroDialogRows::Row(size_t k) const { return k >= 1 && k <= Widgets.size() ? Widgets[k - 1] : nullptr; }

void TKroDialogRows::EnableWhen(std::initializer_list<size_t> rows, std::function<bool()> rule)
{
    // A step holds either a rule or an action, and Refresh tells them apart by whether the action
    // is empty. The rule must be callable, since Refresh calls it without a test.
    RefreshSteps.push_back({ rows, std::move(rule), nullptr });
}

void TKroDialogRows::OnRefresh(std::function<void()> action)
{
    RefreshSteps.push_back({ {}, nullptr, std::move(action) });
}

void TKroDialogRows::OnClose(std::function<void()> action) { CloseSteps.push_back(std::move(action)); }

void TKroDialogRows::Refresh()
{
    // When two rules name the same row, the one added later decides. A step must not add further
    // steps, as that could move the vector under this loop.
    for (const Step& step : RefreshSteps) {
        if (step.Action) {
            step.Action();
            continue;
        }
        const bool enable = step.Rule();
        for (size_t k : step.Rows) {
            // Rows are looked up at each refresh, so a rule may be added before its rows; numbers
            // without a widget are skipped.
            if (TKroView* row = Row(k))
                enable ? row->Enable() : row->Disable();
        }
    }
}

void TKroDialogRows::Close()
{
    // The steps stay in the list, so a second call would apply them again.
    for (const auto& step : CloseSteps)
        step();
}

std::function<bool()> BitsSet(const int32_t& word, uint32_t mask)
{
    // Captures the word by reference to see its current bits at each call, so the word must
    // outlive the rule. All bits count: with mask 6, a word of 4 fails and 7 passes.
    return [&word, mask] { return (uint32_t(word) & mask) == mask; };
}

std::function<bool()> BitsSet(const uint32_t& word, uint32_t mask)
{
    return [&word, mask] { return (word & mask) == mask; };
}
