#pragma once

#include "gui/TKroRect.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

class FTextGroup;
class TKroGroup;
class TKroView;
struct TKroOptionEntry;

// The kinds of row a configuration page is made of.
enum class TKroRowKind : uint8_t {
    CheckBox,
    Numeric,
    Choice,
    Text,
    Static,
};

// One row of a configuration page: its label (a line of the page's language
// section, or a literal text), its number offset (the field's number is the
// page's number base plus the offset; 0 for rows without a number), its row
// rectangle relative to the page, its value box relative to the row, and the
// setting it is bound to with what the kind needs. Rows are built with the
// named constructors below.
struct TKroDialogRow {
    TKroRowKind Kind = TKroRowKind::Static;
    size_t Line = 0;
    // Shown instead of the section line when not none.
    const char* Label = nullptr;
    uint32_t Offset = 0;
    TKroRect Rect;
    TKroRect Box;
    int32_t* Bound = nullptr;
    // Check box.
    uint32_t Mask = 0;
    // Numeric field.
    int32_t Minimum = 0;
    int32_t Maximum = 0;
    uint32_t Decimals = 0;
    const char* Unit = "";
    // Choice field.
    const TKroOptionEntry* Options = nullptr;
    // Text field: the buffer holds MaxLength characters and the NUL.
    char* Text = nullptr;
    const char* Allowed = "";
    uint8_t MaxLength = 0;
    // Static text: colour index and style bits of TKroStaticText.
    uint32_t Style = 0;

    // A check box toggling the mask's bits of the word.
    static TKroDialogRow CheckBox(size_t line, TKroRect rect, int32_t& word, uint32_t mask);
    static TKroDialogRow CheckBox(size_t line, TKroRect rect, uint32_t& word, uint32_t mask);
    // A number with implied decimals (12.5 with one decimal stores 125),
    // accepted between minimum and maximum, shown with the unit text.
    static TKroDialogRow Numeric(size_t line, uint32_t offset, TKroRect rect, TKroRect box, int32_t& value,
        int32_t minimum, int32_t maximum, uint32_t decimals = 0, const char* unit = "");
    static TKroDialogRow Numeric(size_t line, uint32_t offset, TKroRect rect, TKroRect box, uint32_t& value,
        int32_t minimum, int32_t maximum, uint32_t decimals = 0, const char* unit = "");
    // The index of the chosen entry of the option table (never its key).
    static TKroDialogRow Choice(size_t line, uint32_t offset, TKroRect rect, TKroRect box, int32_t& index,
        const TKroOptionEntry* options);
    // A text edited with the keyboard's keys of the allowed characters.
    static TKroDialogRow TextField(size_t line, uint32_t offset, TKroRect rect, TKroRect box, char* text,
        const char* allowed, uint8_t maxLength);
    static TKroDialogRow Static(size_t line, TKroRect rect, uint32_t style);

    // The same row labelled with a literal text instead of a section line.
    TKroDialogRow Labelled(const char* text) const;
};

// The rows of one configuration page or dialog, built from its language
// section and a table of rows: it makes each row's widget, keeps the widgets
// by row (1 the first, as the row tables count), re-evaluates the page's
// rules on every refresh and runs its apply steps on close.
//
// A refresh runs the steps in the order they were added: enable rules (rows
// enabled while the rule holds, greyed and keeping their values while it
// does not) and actions (unit texts, decimals, other pages). Widgets write
// their bound values themselves when the operator confirms; the apply steps
// are only for what a page holds in a working copy (a link choice).
class TKroDialogRows {
public:
    // The section is looked up once; a missing one gives empty labels.
    TKroDialogRows(const char* header, uint32_t numberBase);
    TKroDialogRows(const TKroDialogRows&) = delete;
    TKroDialogRows& operator=(const TKroDialogRows&) = delete;

    const FTextGroup* Section() const { return SectionLines; }
    // Line k of the section; "" past its end or without a section.
    const char* Line(size_t k) const;
    uint32_t NumberBase() const { return Base; }

    // Makes the row's widget, inserts it into the group (a page, or a dialog
    // whose client takes it) and answers it.
    TKroView* Add(TKroGroup& group, const TKroDialogRow& row);
    void Add(TKroGroup& group, std::initializer_list<TKroDialogRow> rows);
    // The widget of row k (1 the first added); none beyond.
    TKroView* Row(size_t k) const;
    template <class Widget>
    Widget* RowAs(size_t k) const
    {
        return dynamic_cast<Widget*>(Row(k));
    }
    size_t Count() const { return Widgets.size(); }

    // Rows k... are enabled while the rule holds and greyed otherwise.
    void EnableWhen(std::initializer_list<size_t> rows, std::function<bool()> rule);
    void OnRefresh(std::function<void()> action);
    void OnClose(std::function<void()> action);

    void Refresh();
    // Runs the apply steps in the order they were added.
    void Close();

private:
    struct Step {
        std::vector<size_t> Rows;
        std::function<bool()> Rule;
        std::function<void()> Action;
    };

    const FTextGroup* SectionLines;
    uint32_t Base;
    std::vector<TKroView*> Widgets;
    std::vector<Step> RefreshSteps;
    std::vector<std::function<void()>> CloseSteps;
};

// A rule that holds while all bits of the mask are set in the word.
std::function<bool()> BitsSet(const int32_t& word, uint32_t mask);
std::function<bool()> BitsSet(const uint32_t& word, uint32_t mask);
