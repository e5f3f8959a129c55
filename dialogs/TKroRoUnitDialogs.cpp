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
constexpr uint32_t ModuleMenuNumber = 5000;
constexpr uint32_t PropertiesOffset = 10;
constexpr uint32_t StartupOffset = 2;

void Open(TKroView* view)
{
    if (!view)
        return;
    if (TKroDeskTop* desktop = RegisteredDeskTop())
        desktop->OpenWindow(view);
    else
        delete view;
}

TKroRect MenuRectangle()
{
    return Registry.RegScreen ? Registry.RegScreen->MenuRect() : TKroRect { 205, 30, 397, 452 };
}

} // namespace

TKroMenuProgramRoUnit::TKroMenuProgramRoUnit(TKroRO_Unit& unit, const char* title, TKroRect bounds)
    : TKroMenu(title, ModuleMenuNumber, bounds)
    , Unit(unit)
{
    Insert(new TKroMenuItem(SectionLine(LanguageSection(Section), TitleLine), 0, CmdRoUnitProperties));
    for (TKroView* process = unit.First; process; process = process->Next) {
        if (!process->IsEnabled())
            continue;
        const auto row = int32_t(Processes.size()) + 1;
        Insert(new TKroMenuItem(process->GetStatusText(), row, CmdModuleProgramBase + uint32_t(Processes.size())));
        Processes.push_back(process);
    }
}

void TKroMenuProgramRoUnit::HandleEvent(TKroEvent& event)
{
    TKroMenu::HandleEvent(event);
    const uint32_t command = event.Command;
    if (command == CmdRoUnitProperties) {
        event.Command = 0;
        Open(new TKroDialogRoProperties(Unit, ProgramDialogRect()));
    } else if (command >= CmdModuleProgramBase && command < CmdModuleProgramBase + Processes.size()) {
        event.Command = 0;
        Open(MakeProcessDialog(Processes[command - CmdModuleProgramBase]));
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
    return new TKroMenuProgramRoUnit(*unit, unit->GetText(), MenuRectangle());
}
