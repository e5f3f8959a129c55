/*
 * Builds the tabbed program dialogs of the measurements, with MakeMeasurementDialog choosing one
 * by run-time type. Each dialog takes its tab texts from a language section and adds a properties
 * page followed by pages for the minimum and maximum monitors. The properties page comes from the
 * selected hardware item, except for the relative conductivity, which builds its own. Link choices
 * are held in their pages and reach the measurement only through the close callbacks.
 */
#include "TKroMeasurementDialogs.h"

#include "DialogMakers.h"
#include "TKroDialogMonitorValue.h"
#include "TKroMeasurementPages.h"
#include "gui/Colours.h"
#include "process/TKroConductivity.h"
#include "process/TKroHardwareInterface.h"
#include "process/TKroTemperature.h"

namespace {

constexpr uint8_t CellType = 5;
constexpr uint8_t PageColour = ColGrey;

// These offsets serve twice: as the tab's number in AddTab and, in MonitorPage, as the distance
// from the measurement's number base. With a base of 300 the minimum page is numbered from 310 and
// the maximum page from 315.
constexpr uint32_t PropertiesTab = 1;
constexpr uint32_t TemperatureTab = 5;
constexpr uint32_t MinimumTab = 10;
constexpr uint32_t MaximumTab = 15;

// The properties page the measurement's selected hardware item makes.
TKroView* PropertiesPage(TKroMeasurement& element, const char* title, TKroRect bounds)
{
    return element.GetHardwareInterface()->CreatePropertiesPage(&element, title, bounds, PageColour);
}

// Page can be any class with this constructor signature. The limits are passed by value, but
// LimitDecimals is passed by address, so a page can read the current number of decimals after a
// unit change. The measurement must therefore outlive the page.
template <class Page>
Page* MonitorPage(TKroMeasurement& element, TKroMonitorValue& monitor, const char* title, uint32_t tab,
    int32_t minimum, int32_t maximum, TKroRect bounds)
{
    return new Page(monitor, title, ProgramNumberBase(element) + tab, element.UnitText, &element.LimitDecimals, minimum,
        maximum, bounds, PageColour);
}

} // namespace

TKroDialogProgramConductivity::TKroDialogProgramConductivity(TKroConductivity& element, TKroGroup* elementList,
    const char* title, TKroRect bounds)
    : TKroRowsTabDialog("[DialogCmMain]", title, ProgramNumberBase(element), bounds)
    , Element(element)
    , ElementList(elementList)
{
    AddTab(0, PropertiesTab, PropertiesPage(element, Rows.Line(0), PageRect));
    // The temperature tab is decided once, when the dialog is built. On any other input type
    // TemperaturePage stays null.
    const bool onCell = element.GetHardwareInterface()->GetSelectedType() == CellType;
    if (onCell) {
        TemperaturePage = new TKroDialogCmTmProperties(element, elementList, Rows.Line(3), PageRect, PageColour);
        AddTab(3, TemperatureTab, TemperaturePage);
    }
    // The two monitors have different ranges here: the minimum runs from 1 to 10000, the maximum
    // from 2 to 100000.
    MinimumPage = MonitorPage<TKroDialogMonitorValue>(element, element.GetMinMonitor(), Rows.Line(1), MinimumTab, 1,
        10000, PageRect);
    AddTab(1, MinimumTab, MinimumPage);
    MaximumPage = MonitorPage<TKroDialogMonitorValue>(element, element.GetMaxMonitor(), Rows.Line(2), MaximumTab, 2,
        100000, PageRect);
    AddTab(2, MaximumTab, MaximumPage);
    Rows.OnClose([this] {
        // The pointer test guards dialogs built without the tab. The type is asked again because
        // the link may be stored only if the cell is still the selected input at closing.
        if (TemperaturePage && Element.GetHardwareInterface()->GetSelectedType() == CellType)
            TemperaturePage->ApplyLink();
    });
}

TKroDialogTemperature::TKroDialogTemperature(TKroTemperature& element, const char* title, TKroRect bounds)
    : TKroRowsTabDialog("[DialogCmMain]", title, ProgramNumberBase(element), bounds)
{
    AddTab(0, PropertiesTab, PropertiesPage(element, Rows.Line(3), PageRect));
    AddTab(1, MinimumTab,
        MonitorPage<TKroDialogMonitorValueAuto>(element, element.GetMinMonitor(), Rows.Line(1), MinimumTab, 1, 99,
            PageRect));
    AddTab(2, MaximumTab,
        MonitorPage<TKroDialogMonitorValueAuto>(element, element.GetMaxMonitor(), Rows.Line(2), MaximumTab, 1, 99,
            PageRect));
}

TKroDialogProgramCurrentI::TKroDialogProgramCurrentI(TKroMeasurement& element, const char* title, TKroRect bounds)
    : TKroRowsTabDialog("[DialogCurrentIMain]", title, ProgramNumberBase(element), bounds)
{
    AddTab(0, PropertiesTab, PropertiesPage(element, Rows.Line(0), PageRect));
    // LimitMaximum is read once, while the pages are built, so both pages keep that upper limit
    // for as long as the dialog is open.
    AddTab(1, MinimumTab,
        MonitorPage<TKroDialogMonitorValue>(element, element.GetMinMonitor(), Rows.Line(1), MinimumTab, 1,
            element.LimitMaximum, PageRect));
    AddTab(2, MaximumTab,
        MonitorPage<TKroDialogMonitorValue>(element, element.GetMaxMonitor(), Rows.Line(2), MaximumTab, 1,
            element.LimitMaximum, PageRect));
}

// The page is made in the initializer list from Rows and PageRect, which works because the base
// class is constructed first. Inside this class PropertiesPage names the member and hides the
// helper function of the same name.
TKroDialogProgramCmRelative::TKroDialogProgramCmRelative(TKroCmRelative& element, TKroGroup* elementList,
    const char* title, TKroRect bounds)
    : TKroRowsTabDialog("[DialogCmRel]", title, ProgramNumberBase(element), bounds)
    , PropertiesPage(new TKroDialogCmRelProperties(element, elementList, Rows.Line(2), PageRect, PageColour))
{
    AddTab(2, PropertiesTab, PropertiesPage);
    AddTab(3, MinimumTab,
        MonitorPage<TKroDialogMonitorValue>(element, element.GetMinMonitor(), Rows.Line(3), MinimumTab, 1, 1000,
            PageRect));
    AddTab(4, MaximumTab,
        MonitorPage<TKroDialogMonitorValue>(element, element.GetMaxMonitor(), Rows.Line(4), MaximumTab, 1, 1000,
            PageRect));
    Rows.OnClose([this] { PropertiesPage->ApplyLinks(); });
}

TKroView* MakeMeasurementDialog(TKroElement* element)
{
    // Null and elements that are not measurements both stop here.
    auto* measurement = dynamic_cast<TKroMeasurement*>(element);
    if (!measurement)
        return nullptr;
    const char* title = element->GetText();
    const TKroRect bounds = WideProgramDialogRect();
    // The element's owner is passed on as the list in which linkable measurements are looked up.
    if (auto* conductivity = dynamic_cast<TKroConductivity*>(measurement))
        return new TKroDialogProgramConductivity(*conductivity, element->Owner, title, bounds);
    if (auto* relative = dynamic_cast<TKroCmRelative*>(measurement))
        return new TKroDialogProgramCmRelative(*relative, element->Owner, title, bounds);
    if (auto* temperature = dynamic_cast<TKroTemperature*>(measurement))
        return new TKroDialogTemperature(*temperature, title, bounds);
    // The fallback for any measurement that matched none of the types above; a new type with its
    // own dialog must be tested before this line.
    return new TKroDialogProgramCurrentI(*measurement, title, bounds);
}
