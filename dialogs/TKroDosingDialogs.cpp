/*
 * Builds the two tabs of a dosing pump's program dialog from rows bound to the pump. Times,
 * pulsing and the stop on an empty tank are written to the pump directly, whereas the chosen tank
 * stays in a working copy until the page closes. The dialog and both pages use the pump's number
 * base, so tab and field offsets must not collide.
 */
#include "TKroDosingDialogs.h"

#include "gui/Colours.h"
#include "process/TKroDosingPump.h"

namespace {

constexpr const char* Section = "[DialogDO]";
constexpr size_t DosingTimeLine = 0;
constexpr size_t DelayLine = 1;
constexpr size_t PulsingLine = 2;
constexpr size_t PulseOnLine = 3;
constexpr size_t PulseOffLine = 4;
constexpr size_t OutputLine = 6;
constexpr size_t DosingTankLine = 7;
constexpr size_t SwitchOffLine = 8;

// The fields of the output page use offsets 2 to 7, after its tab's 1; the tank page's choice uses
// 11, after its tab's 10.
constexpr uint32_t OutputTabOffset = 1;
constexpr uint32_t TankTabOffset = 10;

// Limits the stored number, not seconds: 9999 is 9999 s for the delay but 999.9 s for the pulse
// times, which have one decimal.
constexpr int32_t TimeMaximum = 9999;
// Tenths of a second.
constexpr int32_t PulseMinimum = 5;
constexpr uint8_t DosingTankKind = 81;
// "------", three tanks, the end.
constexpr int TankEntries = 5;

} // namespace

TKroScrollerProgramDosingOutput::TKroScrollerProgramDosingOutput(TKroDosingPump& pump, const char* title,
    TKroRect bounds, uint8_t colour)
    : TKroRowsPage(Section, title, ProgramNumberBase(pump), bounds, colour)
    , DosingTime(TimeUnitTable)
{
    DosingTime.AddRows(Rows, *this,
        TKroDialogRow::Numeric(DosingTimeLine, 2, { 20, 20, 100, 35 }, { 104, 0, 150, 15 }, pump.Time, 0,
            TimeMaximum),
        TKroDialogRow::Choice(0, 3, { 174, 20, 184, 35 }, { 0, 0, 28, 15 }, pump.TimeUnit, nullptr).Labelled(""));
    Rows.Add(*this,
        {
            TKroDialogRow::Numeric(DelayLine, 4, { 20, 70, 100, 85 }, { 104, 0, 156, 15 }, pump.Delay, 0,
                TimeMaximum, 0, "s"),
            TKroDialogRow::CheckBox(PulsingLine, { 20, 120, 85, 135 }, pump.DosingState, DosingPulsed),
            TKroDialogRow::Numeric(PulseOnLine, 6, { 20, 170, 88, 185 }, { 104, 0, 156, 15 }, pump.PulseOn,
                PulseMinimum, TimeMaximum, 1, "s"),
            TKroDialogRow::Numeric(PulseOffLine, 7, { 20, 220, 88, 235 }, { 104, 0, 156, 15 }, pump.PulseOff,
                PulseMinimum, TimeMaximum, 1, "s"),
        });
    // The dosing time and its unit are rows 1 and 2, the delay is 3 and the pulsing box 4, which
    // makes the pulse times 5 and 6.
    Rows.EnableWhen({ 5, 6 }, BitsSet(pump.DosingState, DosingPulsed));
    Refresh();
}

TKroScrollerProgramDosingTank::TKroScrollerProgramDosingTank(TKroDosingPump& pump, TKroGroup* elementList,
    const char* title, TKroRect bounds, uint8_t colour)
    : TKroRowsPage(Section, title, ProgramNumberBase(pump), bounds, colour)
    , Tank(elementList, pump.DosingTankLink, DosingTankKind, TKroLinkChoice::BySuffix { pump.GetUserSuffix() }, TankEntries)
{
    // Tank is a member and so already built here; the choice row binds to its index and its table.
    Rows.Add(*this,
        {
            TKroDialogRow::Choice(DosingTankLine, 11, { 20, 20, 140, 35 }, { 100, 0, 174, 15 }, Tank.Index,
                Tank.Options()),
            TKroDialogRow::CheckBox(SwitchOffLine, { 20, 60, 88, 75 }, pump.DosingState, DosingStopWhenTankEmpty),
        });
    // Follows the index as the operator changes it, but the enabled flags date from when the table
    // was built.
    Rows.EnableWhen({ 2 }, [this] { return Tank.ChosenEnabled(); });
    // Until this step runs the pump keeps its old link. The pump is captured by reference and must
    // still exist at close.
    Rows.OnClose([this, &pump] { Tank.Apply(pump.DosingTankLink, pump); });
    Refresh();
}

TKroDialogProgramDosingPump::TKroDialogProgramDosingPump(TKroDosingPump& pump, TKroGroup* elementList,
    const char* title, TKroRect bounds)
    : TKroRowsTabDialog(Section, title, ProgramNumberBase(pump), bounds)
{
    AddTab(OutputLine, OutputTabOffset, new TKroScrollerProgramDosingOutput(pump, title, PageRect, ColGrey));
    AddTab(DosingTankLine, TankTabOffset,
        new TKroScrollerProgramDosingTank(pump, elementList, title, PageRect, ColGrey));
}
