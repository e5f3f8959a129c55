/*
 * Builds the properties page of a tank from two independent choices. The class of the interface
 * item decides the level rows, a delay or two currents, and the class of the tank decides the
 * monitor rows below them. The level rows must be added first, because the monitor rows work out
 * their own positions from the number of rows already there. Each constructor ends with a refresh
 * that puts the rules into effect. The rows work on fields of the item and the monitor, which
 * therefore have to outlive the page.
 */
#include "TKroTankDialogs.h"

#include "DialogMakers.h"
#include "core/LanguageTexts.h"
#include "process/TKroHwTankItems.h"
#include "process/TKroMonitor.h"
#include "process/TKroMonitorSwitch.h"
#include "process/TKroTank.h"

namespace {

constexpr const char* Section = "[DialogTank]";
constexpr size_t DelayLine = 1;
constexpr size_t FullLine = 2;
constexpr size_t EmptyLine = 3;
constexpr size_t AutoOnLine = 4;
// "[DialogMonitor]".
constexpr size_t MonitorSwitchOffLine = 3;
constexpr size_t MonitorAutoOnLine = 4;

constexpr uint8_t ProductTankKind = 68;
constexpr int32_t DelayMaximum = 9999;
// Tenths of a mA.
constexpr int32_t CurrentMaximum = 200;

// The rows on the monitor the tank's operator programs, from y on, the
// second (dosing tanks) `spacing` below the first.
void AddMonitorRows(TKroDialogRows& rows, TKroGroup& group, TKroTank& tank, int32_t y, int32_t spacing)
{
    if (auto* dosing = dynamic_cast<TKroDosingTank*>(&tank)) {
        const FTextGroup* monitorTexts = LanguageSection("[DialogMonitor]");
        uint32_t& program = dosing->GetDosingMonitor()->ProgramFlags;
        // Rows are counted from 1, so this is the position the first check box is about to take,
        // and it must be read before the add. After the single delay row it is 2 and the rule
        // below governs row 3; after the two current rows it is 3 and the rule governs row 4.
        const size_t first = rows.Count() + 1;
        rows.Add(group,
            {
                TKroDialogRow::CheckBox(0, { 20, y, 85, y + 15 }, program, ProgramLatching)
                    .Labelled(SectionLine(monitorTexts, MonitorSwitchOffLine)),
                TKroDialogRow::CheckBox(0, { 20, y + spacing, 85, y + spacing + 15 }, program, ProgramAutoReset)
                    .Labelled(SectionLine(monitorTexts, MonitorAutoOnLine)),
            });
        rows.EnableWhen({ first + 1 }, BitsSet(program, ProgramLatching));
        return;
    }
    TKroView* autoOn = rows.Add(group,
        TKroDialogRow::CheckBox(AutoOnLine, { 20, y, 85, y + 15 }, tank.GetTankMonitor()->ProgramFlags,
            ProgramAutoReset));
    // Disabled directly, with no rule added for this row, so the state does not depend on any
    // value.
    if (tank.GetElementId() == ProductTankKind)
        autoOn->Disable();
}

bool IsDosing(TKroTank& tank) { return dynamic_cast<TKroDosingTank*>(&tank) != nullptr; }

} // namespace

TKroDialogProgramTankLevel::TKroDialogProgramTankLevel(TKroTank& tank, int32_t& delay, const char* title,
    TKroRect bounds)
    : TKroRowsDialog(Section, title, ProgramNumberBase(tank), bounds)
{
    const bool dosing = IsDosing(tank);
    const int32_t labelEnd = dosing ? 80 : 100;
    Rows.Add(*this,
        TKroDialogRow::Numeric(DelayLine, 1, { 20, 20, labelEnd, 35 }, { 100, 0, 144, 15 }, delay, 0, DelayMaximum,
            0, "s"));
    // A dosing tank gets its check boxes at 60 and 100; any other tank gets one at 70, and the
    // spacing goes unused.
    AddMonitorRows(Rows, *this, tank, dosing ? 60 : 70, 40);
    Refresh();
}

// Adds no rows of its own: the base constructor already finds the dosing monitor through the
// tank's run-time class.
TKroDialogProgramDosingTank::TKroDialogProgramDosingTank(TKroDosingTank& tank, int32_t& delay, const char* title,
    TKroRect bounds)
    : TKroDialogProgramTankLevel(tank, delay, title, bounds)
{
}

TKroDialogTankCurrentProperties::TKroDialogTankCurrentProperties(TKroTank& tank, TKroHwCurrentTankItem& item,
    const char* title, TKroRect bounds)
    : TKroRowsDialog(Section, title, ProgramNumberBase(tank), bounds)
{
    // The values are whole tenths with one decimal shown, so the maximum of 200 stands for 20.0
    // mA.
    Rows.Add(*this,
        {
            TKroDialogRow::Numeric(EmptyLine, 3, { 20, 20, 80, 35 }, { 100, 0, 160, 15 }, item.RangeMin, 0,
                CurrentMaximum, 1, "mA"),
            TKroDialogRow::Numeric(FullLine, 4, { 20, 70, 80, 85 }, { 100, 0, 160, 15 }, item.RangeMax, 0,
                CurrentMaximum, 1, "mA"),
        });
    AddMonitorRows(Rows, *this, tank, 120, 50);
    Refresh();
}

TKroDialogDosingTankCurrentProperties::TKroDialogDosingTankCurrentProperties(TKroDosingTank& tank,
    TKroHwCurrentTankItem& item, const char* title, TKroRect bounds)
    : TKroDialogTankCurrentProperties(tank, item, title, bounds)
{
}

TKroView* MakeTankPropertiesPage(TKroHwInterfaceItem* item, TKroElement* element, const char* title,
    TKroRect rect, uint8_t)
{
    // A null element fails this cast just as an element of another class does, and neither gets a
    // page.
    auto* tank = dynamic_cast<TKroTank*>(element);
    if (!tank)
        return nullptr;
    auto* dosing = dynamic_cast<TKroDosingTank*>(tank);
    if (auto* level = dynamic_cast<TKroHwTankItem*>(item)) {
        if (dosing)
            return new TKroDialogProgramDosingTank(*dosing, level->Delay, title, rect);
        return new TKroDialogProgramTankLevel(*tank, level->Delay, title, rect);
    }
    if (auto* current = dynamic_cast<TKroHwCurrentTankItem*>(item)) {
        if (dosing)
            return new TKroDialogDosingTankCurrentProperties(*dosing, *current, title, rect);
        return new TKroDialogTankCurrentProperties(*tank, *current, title, rect);
    }
    // An item that is neither of the two level kinds, or is null, has no page here.
    return nullptr;
}
