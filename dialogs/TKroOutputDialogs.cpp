/*
 * Creates the program dialogs of several outputs and of the display, with rows built over the
 * element's own settings. MakeOutputDialog picks the dialog by the element's class; the
 * constructors add the rows and the conditions that grey them, then call Refresh so that the first
 * view already obeys them. The permeate valve differs: its conductivity link is edited in a
 * separate choice object and handed over on close. The display dialog has no rows of its own and
 * holds the back-light page as a tab.
 */
#include "TKroOutputDialogs.h"

#include "DialogMakers.h"
#include "TKroDosingDialogs.h"
#include "gui/Colours.h"
#include "gui/TKroInputValue.h"
#include "process/TKroBacklight.h"
#include "process/TKroDosingPump.h"
#include "process/TKroElementList.h"
#include "process/TKroLcdDisplay.h"
#include "process/TKroMeasuredValue.h"
#include "process/TKroOutputDelayed.h"
#include "process/TKroPermeateValve.h"

namespace {

// Upper bound of the times and also of the permeate valve's limit.
constexpr int32_t TimeMaximum = 9999;

// Delayed output: lines of its own section.
constexpr size_t StartDelayLine = 0;
constexpr size_t RunTimeLine = 1;

// "[DialogPV]".
constexpr size_t LimitLine = 0;
constexpr size_t DelayOffLine = 1;
constexpr size_t DelayOnLine = 2;
// Used both to list the choices and to look up the chosen element, so the two uses have to agree.
constexpr uint8_t ConductivityKind = 21;
// "------", ten measurements, the end.
constexpr int ConductivityEntries = 12;

// "[LCM]".
constexpr size_t BacklightLine = 1;
constexpr size_t IntervalLine = 11;
constexpr uint32_t DisplayDialogNumber = 330;
constexpr uint32_t BacklightTabOffset = 30;
constexpr uint32_t IntervalFieldNumber = 9999;

} // namespace

// The base class takes section before title, the reverse of this constructor; both are const
// char*, so a swap would compile unnoticed.
TKroDialogProgramOutputDelayed::TKroDialogProgramOutputDelayed(TKroOutputDelayed& element, const char* title,
    const char* section, TKroRect bounds)
    : TKroRowsDialog(section, title, ProgramNumberBase(element), bounds)
    , RunTime(TimeUnitTable)
{
    Rows.Add(*this,
        TKroDialogRow::Numeric(StartDelayLine, 1, { 20, 20, 120, 35 }, { 100, 0, 150, 15 }, element.Delay, 0,
            TimeMaximum, 0, "s"));
    RunTime.AddRows(Rows, *this,
        TKroDialogRow::Numeric(RunTimeLine, 2, { 20, 70, 100, 85 }, { 100, 0, 150, 15 }, element.Time, 0,
            TimeMaximum),
        TKroDialogRow::Choice(0, 3, { 174, 70, 184, 85 }, { 0, 0, 30, 15 }, element.TimeUnit, nullptr)
            .Labelled(""));
    Refresh();
}

TKroDialogProgramPermeateValve::TKroDialogProgramPermeateValve(TKroPermeateValve& valve, TKroGroup* elementList,
    const char* title, TKroRect bounds)
    : TKroRowsDialog("[DialogPV]", title, ProgramNumberBase(valve), bounds)
    , Conductivity(elementList, valve.ConductivityLink, ConductivityKind, 0, ConductivityEntries)
    , Valve(valve)
{
    // Rows are addressed by position, counted from one: 1 is the conductivity, 2 the limit, 3 and
    // 4 the delays. EnableWhen and ShowLimitUnit depend on this order.
    Rows.Add(*this,
        {
            TKroDialogRow::Choice(0, 1, { 20, 20, 120, 35 }, { 104, 0, 174, 15 }, Conductivity.Index,
                Conductivity.Options())
                .Labelled("CM"),
            TKroDialogRow::Numeric(LimitLine, 2, { 20, 70, 88, 85 }, { 104, 0, 156, 15 }, valve.Limit, 1,
                TimeMaximum),
            TKroDialogRow::Numeric(DelayOffLine, 3, { 20, 120, 88, 135 }, { 104, 0, 156, 15 }, valve.OffDelay, 0,
                TimeMaximum, 0, "s"),
            TKroDialogRow::Numeric(DelayOnLine, 4, { 20, 170, 88, 185 }, { 104, 0, 156, 15 }, valve.OnDelay, 0,
                TimeMaximum, 0, "s"),
        });
    Rows.EnableWhen({ 2, 3, 4 }, [this] { return Conductivity.ChosenEnabled(); });
    Rows.OnRefresh([this] { ShowLimitUnit(); });
    // The chosen link is passed to the valve on close, not at each change of the choice.
    Rows.OnClose([this] { Conductivity.Apply(Valve.ConductivityLink, Valve); });
    Refresh();
}

// The unit is looked up only when another measurement was chosen.
void TKroDialogProgramPermeateValve::ShowLimitUnit()
{
    auto* limit = Rows.RowAs<TKroInputValue>(2);
    if (!Conductivity.ChosenEnabled()) {
        limit->SetUnitText("");
    } else if (Conductivity.Index != ShownChoice) {
        TKroElement* chosen
            = TKroElementList::FindElement(uint8_t(Conductivity.Key()), ConductivityKind, Conductivity.ElementList);
        if (auto* measurement = dynamic_cast<TKroMeasuredValue*>(chosen))
            limit->SetUnitText(measurement->GetUnitText());
    }
    // Recorded even when the unit was cleared: going from entry 3 to one that is not enabled, say
    // 0, and back to 3 finds 0 here, so the unit is fetched again.
    ShownChoice = Conductivity.Index;
}

TKroDialogBackLight::TKroDialogBackLight(TKroBacklight& backlight, const char* title, TKroRect bounds,
    uint8_t colour)
    : TKroRowsPage("[LCM]", title, 0, bounds, colour)
{
    Rows.Add(*this,
        {
            TKroDialogRow::CheckBox(IntervalLine, { 20, 30, 78, 40 }, backlight.DimmingFlags, BacklightDimming),
            TKroDialogRow::Numeric(IntervalLine, IntervalFieldNumber, { 20, 80, 200, 95 }, { 90, 0, 120, 15 },
                backlight.DimmingTime, 1, 99, 0, "m"),
        });
    // Row 2 is the interval field by its position; its number, 9999, plays no part here.
    Rows.EnableWhen({ 2 }, BitsSet(backlight.DimmingFlags, BacklightDimming));
    Refresh();
}

TKroDialogProgramRoLCDDisplay::TKroDialogProgramRoLCDDisplay(TKroRoLcdDisplay& display, const char* title,
    TKroRect bounds)
    : TKroRowsTabDialog("[LCM]", title, DisplayDialogNumber, bounds)
{
    // A display without a back-light gets the dialog with no tab.
    if (TKroBacklight* backlight = display.GetBacklight())
        AddTab(BacklightLine, BacklightTabOffset,
            new TKroDialogBackLight(*backlight, Rows.Line(BacklightLine), PageRect, ColGrey));
}

TKroView* MakeOutputDialog(TKroElement* element)
{
    // The first cast that succeeds decides, so a class derived from another one tested here must
    // come before it. A null element fails every cast and gives null.
    if (auto* pump = dynamic_cast<TKroDosingPump*>(element))
        return new TKroDialogProgramDosingPump(*pump, pump->Owner, pump->GetText(), WideProgramDialogRect());
    if (auto* delayed = dynamic_cast<TKroOutputDelayed*>(element))
        return new TKroDialogProgramOutputDelayed(
            *delayed, delayed->GetText(), delayed->GetDialogSection(), ProgramDialogRect());
    if (auto* valve = dynamic_cast<TKroPermeateValve*>(element))
        return new TKroDialogProgramPermeateValve(*valve, valve->Owner, valve->GetText(), ProgramDialogRect());
    if (auto* display = dynamic_cast<TKroRoLcdDisplay*>(element))
        return new TKroDialogProgramRoLCDDisplay(*display, display->GetText(), WideProgramDialogRect());
    return nullptr;
}
