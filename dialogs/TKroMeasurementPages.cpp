/*
 * Builds the properties pages shown as the first or temperature tab of a measurement's dialog;
 * MakeMeasurementPropertiesPage picks one by the hardware item's channel type. Most rows are bound
 * directly to fields of the measurement or its hardware item, so those objects must outlive the
 * page. Links to other measurements are the exception: they sit in choice objects until the dialog
 * calls ApplyLink or ApplyLinks. Refreshing a page with a unit row first updates the measurement's
 * unit.
 */
#include "TKroMeasurementPages.h"

#include "DialogMakers.h"
#include "gui/TKroInputValue.h"
#include "process/TKroConductivity.h"
#include "process/TKroHardwareInterface.h"
#include "process/TKroHwMeasureItems.h"
#include "process/TKroTemperature.h"

namespace {

// Channel types of the items these pages edit.
constexpr uint8_t CurrentInputType = 4;
constexpr uint8_t CellType = 5;
constexpr uint8_t SensorType = 6;

constexpr int TemperatureChoiceEntries = 6;
constexpr int ConductivityChoiceEntries = 6;

} // namespace

// The degree sign is a separate literal because C and F are hex digits: written together, "\xB0C"
// would be read as one longer escape. Both units have key 0, so they are told apart by their
// position in the table, not by key.
const TKroOptionEntry TemperatureUnitOptions[3] = {
    { 0, 0, "\xB0" "C", "\xB0" "C" },
    { 0, 0, "\xB0" "F", "\xB0" "F" },
    { 0, OptionTableEnd, "", "" },
};

TKroDialogCmProperties::TKroDialogCmProperties(TKroConductivity& element, const char* title, TKroRect bounds,
    uint8_t colour)
    : TKroRowsPage("[DialogCmProperties]", title, ProgramNumberBase(element), bounds, colour)
{
    // The interface must have a cell item, since its fields are bound to rows straight away.
    auto* cell = static_cast<TKroHwCmItem*>(element.GetHardwareInterface()->FindItem(CellType));
    // The numeric values are integers with two decimals: the range 50 to 100 reads as 0.50 to
    // 1.00, and 1 to 500 as 0.01 to 5.00.
    Rows.Add(*this,
        {
            TKroDialogRow::Choice(1, 2, { 20, 20, 158, 35 }, { 104, 0, 166, 15 }, element.Unit, cell->GetUnitTable()),
            TKroDialogRow::Numeric(2, 3, { 20, 70, 88, 85 }, { 104, 0, 166, 15 }, cell->Tds, 50, 100, 2),
            TKroDialogRow::Numeric(4, 4, { 20, 120, 88, 135 }, { 104, 0, 166, 15 }, cell->Correct, 1, 500, 2),
        });
    // The rule captures this reference, which stands for element.Unit itself, so it sees later
    // changes and stays valid after the constructor returns.
    const int32_t& unit = element.Unit;
    Rows.EnableWhen({ 2 }, [&unit] { return unit == ConductivityPpm; });
    Rows.OnRefresh([&element] { element.UpdateUnit(); });
    // Applies the rules once at the end, so the TDS row already has the right state when the page
    // is first shown.
    Refresh();
}

TKroDialogCmTmProperties::TKroDialogCmTmProperties(TKroConductivity& element, TKroGroup* elementList,
    const char* title, TKroRect bounds, uint8_t colour)
    : TKroRowsPage("[DialogCmProperties]", title, ProgramNumberBase(element), bounds, colour)
    , Element(element)
    , Temperature(elementList, element.TemperatureLink, TemperatureEid, 0, TemperatureChoiceEntries)
{
    // The unit and temperature rows edit the manual values in the element directly, while the
    // first row changes only the index inside the Temperature choice.
    Rows.Add(*this,
        {
            TKroDialogRow::Choice(5, 1, { 20, 20, 140, 35 }, { 104, 0, 174, 15 }, Temperature.Index,
                Temperature.Options()),
            TKroDialogRow::Choice(1, 2, { 20, 70, 158, 85 }, { 104, 0, 158, 15 }, element.ManualUnit,
                TemperatureUnitOptions),
            TKroDialogRow::Numeric(6, 3, { 20, 120, 88, 135 }, { 104, 0, 140, 15 }, element.ManualTemperature, 1, 250,
                0, element.ManualUnitText),
        });
    // Asked again at each evaluation, so choosing a measurement that is not enabled leaves the
    // manual unit and temperature open for input.
    Rows.EnableWhen({ 2, 3 }, [this] { return !Temperature.ChosenEnabled(); });
    Rows.OnRefresh([&element] { element.UpdateUnit(); });
    Refresh();
}

// The conductivity dialog calls this while closing; until then the element keeps its old link even
// if another entry has been chosen.
void TKroDialogCmTmProperties::ApplyLink() { Temperature.Apply(Element.TemperatureLink, Element); }

TKroDialogTmProperties::TKroDialogTmProperties(TKroTemperature& element, const char* title, TKroRect bounds,
    uint8_t colour)
    : TKroRowsPage("[DialogTmProperties]", title, ProgramNumberBase(element), bounds, colour)
{
    // The units come from the sensor item, so the index in element.Unit has to match the order of
    // that item's table.
    Rows.Add(*this,
        TKroDialogRow::Choice(4, 3, { 20, 20, 158, 35 }, { 104, 0, 158, 15 }, element.Unit,
            element.GetSensorItem()->GetUnitTable()));
    Rows.OnRefresh([&element] { element.UpdateUnit(); });
    Refresh();
}

TKroDialogCurrentIProperties::TKroDialogCurrentIProperties(TKroMeasurement& element, const char* title,
    const TKroOptionEntry* units, TKroRect bounds, uint8_t colour)
    : TKroRowsPage("[DialogCurrentIProperties]", title, ProgramNumberBase(element), bounds, colour)
{
    // The interface must have a current input item, because RangeMin and RangeMax are bound below.
    auto* input = static_cast<TKroHwCurrentIItem*>(element.GetHardwareInterface()->FindItem(CurrentInputType));
    Rows.Add(*this,
        {
            TKroDialogRow::Choice(3, 2, { 20, 20, 158, 35 }, { 100, 0, 160, 15 }, element.Unit, units),
            TKroDialogRow::Numeric(1, 3, { 20, 70, 80, 85 }, { 96, 0, 150, 15 }, input->RangeMin, 0,
                element.LimitMaximum, element.LimitDecimals, element.UnitText),
            TKroDialogRow::Numeric(2, 4, { 20, 120, 80, 135 }, { 96, 0, 150, 15 }, input->RangeMax, 0,
                element.LimitMaximum, element.LimitDecimals, element.UnitText),
        });
    // The tests run from left to right, so units[1] is read only if the first entry is not the end
    // marker. A null table, an empty one and one with a single entry all count as one unit, and
    // the unit row is then disabled.
    const bool oneUnit = !units || units[0].Key == OptionTableEnd || units[1].Key == OptionTableEnd;
    Rows.EnableWhen({ 1 }, [oneUnit] { return !oneUnit; });
    // These are row positions counted from 1, not field numbers: the unit is row 1, while the
    // range ends are rows 2 and 3 although their field numbers are 3 and 4.
    TKroInputValue* minimum = Rows.RowAs<TKroInputValue>(2);
    TKroInputValue* maximum = Rows.RowAs<TKroInputValue>(3);
    // The range rows received the decimals by value when they were built, so each refresh has to
    // copy them again. UpdateUnit comes first so that the copied number belongs to the unit now
    // chosen.
    Rows.OnRefresh([&element, minimum, maximum] {
        element.UpdateUnit();
        minimum->Decimals = element.LimitDecimals;
        maximum->Decimals = element.LimitDecimals;
    });
    Refresh();
}

// The labels are members because the rows are given their c_str() pointers, which thus stay valid
// as long as the page does. A section text "Conductivity" becomes "Conductivity 1" and
// "Conductivity 2".
TKroDialogCmRelProperties::TKroDialogCmRelProperties(TKroCmRelative& element, TKroGroup* elementList,
    const char* title, TKroRect bounds, uint8_t colour)
    : TKroRowsPage("[DialogCmRel]", title, ProgramNumberBase(element), bounds, colour)
    , Element(element)
    , Dividend(elementList, element.Cm1Link, ConductivityEid1, 0, ConductivityChoiceEntries)
    , Divisor(elementList, element.Cm2Link, ConductivityEid2, 0, ConductivityChoiceEntries)
    , DividendLabel(std::string(Rows.Line(1)) + " 1")
    , DivisorLabel(std::string(Rows.Line(1)) + " 2")
{
    // The value boxes stand behind the labels' digits.
    const TKroRect linkBox { 120, 0, 190, 15 };
    Rows.Add(*this,
        {
            TKroDialogRow::CheckBox(0, { 20, 20, 88, 35 }, element.Program, MeasurementShown),
            TKroDialogRow::Choice(1, 2, { 20, 70, 140, 85 }, linkBox, Dividend.Index, Dividend.Options())
                .Labelled(DividendLabel.c_str()),
            TKroDialogRow::Choice(1, 3, { 20, 120, 140, 135 }, linkBox, Divisor.Index, Divisor.Options())
                .Labelled(DivisorLabel.c_str()),
        });
}

// Both links are stored before ResolveLinks runs, so it never works with one new and one old link.
// Either choice could supply the list, since both were built from the same one.
void TKroDialogCmRelProperties::ApplyLinks()
{
    Dividend.Store(Element.Cm1Link);
    Divisor.Store(Element.Cm2Link);
    Element.ResolveLinks(Dividend.ElementList);
}

TKroView* MakeMeasurementPropertiesPage(TKroHwInterfaceItem* item, TKroElement* element, const char* title,
    TKroRect rect, uint8_t colour)
{
    // The item must not be null. Where an item and an element do not fit together, the answer is
    // null instead of a page bound to the wrong class.
    switch (item->GetChannelType()) {
    case CellType:
        if (auto* conductivity = dynamic_cast<TKroConductivity*>(element))
            return new TKroDialogCmProperties(*conductivity, title, rect, colour);
        return nullptr;
    case SensorType:
        if (auto* temperature = dynamic_cast<TKroTemperature*>(element))
            return new TKroDialogTmProperties(*temperature, title, rect, colour);
        return nullptr;
    case CurrentInputType:
        // Both casts have to succeed: the channel type alone does not prove the item's class, and
        // the static_cast below relies on this test.
        if (auto* measurement = dynamic_cast<TKroMeasurement*>(element);
            measurement && dynamic_cast<TKroHwCurrentIItem*>(item))
            return new TKroDialogCurrentIProperties(*measurement, title,
                static_cast<TKroHwCurrentIItem*>(item)->GetUnitTable(), rect, colour);
        return nullptr;
    default:
        return nullptr;
    }
}
