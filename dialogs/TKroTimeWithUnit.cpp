/*
 * Pairs a time field with a unit choice, keeping a private unit table whose address the unit row
 * receives, so this object has to outlive the rows.
 */
#include "TKroTimeWithUnit.h"

#include "core/LanguageTexts.h"
#include "gui/TKroInputValue.h"

TKroTimeWithUnit::TKroTimeWithUnit(const TKroOptionEntry* units, size_t firstLine)
{
    const FTextGroup* section = LanguageSection("[TimeUnity]");
    for (size_t i = 0; units && units[i].Key != OptionTableEnd; ++i)
        Table.push_back({ units[i].Flags, units[i].Key, units[i].Text, SectionLine(section, firstLine + i) });
    // The end entry is added even for a null table, so a walk over Options() always stops.
    Table.push_back({ 0, OptionTableEnd, "", "" });
}

const char* TKroTimeWithUnit::UnitText(int32_t index) const
{
    // The end entry is no unit: with three units the table holds four entries, and index 3 gives
    // "".
    return index >= 0 && size_t(index) + 1 < Table.size() ? Table[size_t(index)].Text : "";
}

void TKroTimeWithUnit::AddRows(TKroDialogRows& rows, TKroGroup& group, const TKroDialogRow& time,
    const TKroDialogRow& unit)
{
    TKroDialogRow timeRow = time;
    timeRow.Unit = UnitText(*unit.Bound);
    auto* field = dynamic_cast<TKroInputValue*>(rows.Add(group, timeRow));
    TKroDialogRow unitRow = unit;
    unitRow.Options = Options();
    rows.Add(group, unitRow);
    const int32_t* chosen = unit.Bound;
    rows.OnRefresh([this, field, chosen] {
        if (field)
            field->SetUnitText(UnitText(*chosen));
    });
}
