/*
 * Offers the RO unit's program menu and its properties dialog. The menu adds the properties entry
 * and one entry per programmable state to the module menu; HandleEvent turns a chosen command back
 * into the dialog to open. An entry's command is its index in Processes plus FirstStateCommand, so
 * the order of that list must not change while the menu exists.
 */
#include "TKroRoUnitDialogs.h"

#include "DialogMakers.h"
#include "TKroProcessDialogs.h"
#include "core/CommandCodes.h"
#include "core/LanguageTexts.h"
#include "core/ObjectRegistry.h"
#include "core/TKroEvent.h"
#include "gui/RegisteredDeskTop.h"
#include "gui/TKroDeskTop.h"
#include "gui/TKroScreen.h"
#include "ro/TKroRO_Unit.h"

namespace {

constexpr const char* Section = "[DialogRoProp]";
constexpr size_t TitleLine = 0;
constexpr size_t StartupLine = 1;
constexpr size_t FirstModeLine = 2;
constexpr uint32_t PropertiesOffset = 10;
constexpr uint32_t StartupOffset = 2;
constexpr int32_t ModuleMenuX = 205;

void Open(TKroView* view)
{
    // A state without a program dialog arrives here as null and opens nothing. The desktop takes
    // over the view; without a desktop it is deleted, as nobody else would own it.
    if (!view)
        return;
    if (TKroDeskTop* desktop = RegisteredDeskTop())
        desktop->OpenWindow(view);
    else
        delete view;
}

} // namespace

TKroMenuProgramRoUnit::TKroMenuProgramRoUnit(TKroRO_Unit& unit, const char* title, TKroRect bounds)
    : TKroMenuProgramModule(unit, title, bounds, 1)
    , Unit(unit)
    , FirstStateCommand(CommandEnd)
{
    Insert(new TKroMenuItem(SectionLine(LanguageSection(Section), TitleLine), 0, CmdRoUnitProperties));
    // The properties entry takes row 0 and the module's rows follow, so with three row elements
    // the states start at row 4.
    const auto firstRow = int32_t(RowElements.size()) + 1;
    for (TKroView* process = unit.First; process; process = process->Next) {
        if (!process->IsEnabled() || dynamic_cast<TKroElement*>(process))
            continue;
        const auto k = uint32_t(Processes.size());
        Insert(new TKroMenuItem(process->GetStatusText(), firstRow + int32_t(k), FirstStateCommand + k));
        Processes.push_back(process);
    }
}

void TKroMenuProgramRoUnit::HandleEvent(TKroEvent& event)
{
    TKroMenuProgramModule::HandleEvent(event);
    const uint32_t command = event.Command;
    if (command == CmdRoUnitProperties) {
        // Cleared before the dialog opens, so that no later handler acts on the same command.
        event.Command = 0;
        Open(new TKroDialogRoProperties(Unit, ProgramDialogRect()));
    } else if (command >= FirstStateCommand && command < FirstStateCommand + Processes.size()) {
        event.Command = 0;
        Open(MakeProcessDialog(Processes[command - FirstStateCommand]));
    }
}

TKroDialogRoProperties::TKroDialogRoProperties(TKroRO_Unit& unit, TKroRect bounds)
    : TKroRowsDialog(Section, SectionLine(LanguageSection(Section), TitleLine),
          ProgramNumberBase(unit) + PropertiesOffset, bounds)
{
    for (uint32_t k = 0; k < 3; ++k) {
        const char* text = Rows.Line(FirstModeLine + k);
        StartupModes[k] = { 0, k, text, text };
    }
    StartupModes[3] = { 0, OptionTableEnd, "", "" };
    Rows.Add(*this,
        TKroDialogRow::Choice(StartupLine, StartupOffset, { 20, 20, 160, 35 }, { 120, 0, 282, 15 },
            unit.StartupMode, StartupModes.data()));
}

TKroView* MakeRoUnitMenu(TKroElement* element)
{
    auto* unit = dynamic_cast<TKroRO_Unit*>(element);
    if (!unit)
        return nullptr;
    const TKroRect bounds = Registry.RegScreen ? Registry.RegScreen->MenuRectAt(ModuleMenuX)
                                               : TKroRect { ModuleMenuX, 30, ModuleMenuX + 192, 452 };
    return new TKroMenuProgramRoUnit(*unit, unit->GetText(), bounds);
}
