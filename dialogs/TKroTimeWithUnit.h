#pragma once

#include "TKroDialogRows.h"
#include "core/TKroOptionEntry.h"

#include <cstddef>
#include <vector>

class TKroGroup;

// A time and the choice of its unit: two rows of a page. The page's own copy
// of the unit table keeps the keys and short texts ("s", "m", "h") of the
// table given and takes its list texts from "[TimeUnity]" (from line
// firstLine on: 0 "seconds", 1 "minutes", 2 "hours"), so building a page
// writes no shared table. Every refresh shows the chosen unit's short text
// behind the time.
class TKroTimeWithUnit {
public:
    // units: ended by OptionTableEnd.
    explicit TKroTimeWithUnit(const TKroOptionEntry* units, size_t firstLine = 0);

    const TKroOptionEntry* Options() const { return Table.data(); }
    // The short text of the unit chosen by index; "" beyond the table.
    const char* UnitText(int32_t index) const;

    // Adds the time row (a numeric row) and the unit row (a choice row,
    // whose options become this table) in that order, and the refresh step.
    void AddRows(TKroDialogRows& rows, TKroGroup& group, const TKroDialogRow& time, const TKroDialogRow& unit);

private:
    std::vector<TKroOptionEntry> Table;
};
