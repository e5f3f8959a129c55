/*
 * Builds the program dialogs of the RO processes and applies their pages on closing.
 * MakeProcessDialog chooses the dialog by the process's runtime type; the constructor then adds
 * the tabs, those of the phases through AddPhaseTabs with pages from MakePhasePage. The two rinse
 * dialogs put a properties tab first and lock the others by the ProcessEnabled bit. A dialog keeps
 * a reference to its process, which therefore has to outlive it.
 */
#include "TKroProcessDialogs.h"

#include "TKroPhasePages.h"
#include "core/CommandCodes.h"
#include "core/TKroEvent.h"
#include "ro/TKroRoMaintenance.h"
#include "ro/TKroRoProduction.h"
#include "ro/TKroRoRinse.h"
#include "ro/TKroSubProcess.h"

namespace {

constexpr const char* RinseSection = "[DialogRinse]";
constexpr const char* IntervalSection = "[DialogRinseIntervall]";
constexpr size_t PropertiesLine = 0;
constexpr size_t ActivateLine = 1;
constexpr size_t IntervalLine = 2;
constexpr uint32_t PropertiesOffset = 1;
constexpr int32_t PhaseIdOffset = 10;
constexpr int32_t PhaseIdPitch = 10;
constexpr int32_t IntervalMinimum = 1;
constexpr int32_t IntervalMaximum = 9999;
constexpr uint8_t PageColour = 7;

// The interval's units; the list texts come from "[TimeUnity]" lines 1 and 2.
const TKroOptionEntry IntervalUnits[] = {
    { 0, 0, "m", "m" },
    { 0, 1, "h", "h" },
    { 0, OptionTableEnd, "", "" },
};
constexpr size_t IntervalUnitsFirstLine = 1;

TKroDialogRow ActivateRow(TKroProcess& process)
{
    return TKroDialogRow::CheckBox(ActivateLine, { 20, 20, 30, 30 }, process.Prop, ProcessEnabled);
}

} // namespace

TKroDialogProgramProcess::TKroDialogProgramProcess(TKroProcess& process, const char* header, TKroRect bounds)
    : TKroRowsTabDialog(header, process.GetText(), uint32_t(process.DialogIdBase), bounds)
    , Process(process)
{
}

void TKroDialogProgramProcess::HandleEvent(TKroEvent& event)
{
    // The command is read only after the base class has handled the event, so a close that the
    // base cleared would apply nothing. Tabs without a page are passed over below.
    TKroRowsTabDialog::HandleEvent(event);
    if (event.Command != CmClose)
        return;
    for (TKroView* view = Client->First; view; view = view->Next)
        if (auto* tab = dynamic_cast<TKroTabItem*>(view); tab && tab->Page)
            tab->Page->Apply();
}

void TKroDialogProgramProcess::AddPhaseTabs(TKroProcess& process, int32_t firstRow)
{
    // Counts the tabs added, not the phases, so ids and rows have no gaps: with a base of 500 and
    // the second of three phases disabled, the first gets 510 and the third 520.
    int32_t k = 0;
    for (TKroSubProcess* phase = process.FirstPhase(); phase; phase = NextPhase(phase)) {
        if (!phase->IsEnabled())
            continue;
        const int32_t id = process.DialogIdBase + PhaseIdOffset + PhaseIdPitch * k;
        // Stored before the page is made, because MakePhasePage takes the page's number base from
        // the phase.
        phase->DialogId = id;
        Insert(new TKroTabItem(phase->GetName(), uint32_t(id), firstRow + k, MakePhasePage(*phase, PageRect)));
        ++k;
    }
}

TKroDialogProgramProduction::TKroDialogProgramProduction(TKroRoProduction& process, TKroRect bounds)
    : TKroDialogProgramProcess(process, nullptr, bounds)
{
    AddPhaseTabs(process, 0);
}

TKroDialogProgramMaintenance::TKroDialogProgramMaintenance(TKroRoMaintenance& process, TKroRect bounds)
    : TKroDialogProgramProcess(process, nullptr, bounds)
{
    AddPhaseTabs(process, 0);
}

TKroDialogProgramRinseBase::TKroDialogProgramRinseBase(TKroProcess& process, const char* header, TKroRect bounds)
    : TKroDialogProgramProcess(process, header, bounds)
{
}

// The properties tab is the first row of the tab column.
void TKroDialogProgramRinseBase::Refresh()
{
    TKroDialogProgramProcess::Refresh();
    // The bit is read afresh each time, so the lock follows the activation box at the next refresh
    // without any tab being rebuilt.
    if (Process.Prop & ProcessEnabled)
        Client->ReleaseIsolation();
    else if (Client->First)
        Client->IsolateChild(Client->First);
    Client->Draw();
}

TKroDialogProgramRinse::TKroDialogProgramRinse(TKroRoRinse& process, TKroRect bounds)
    : TKroDialogProgramRinseBase(process, RinseSection, bounds)
{
    AddTab(PropertiesLine, PropertiesOffset,
        new TKroDialogProgramRinseProperties(process, Rows.NumberBase() + PropertiesOffset, PageRect));
    // Row 0 belongs to the properties tab, so the phases start at row 1. The refresh waits until
    // the tabs are in, so that a rinse not activated starts with its phases locked.
    AddPhaseTabs(process, 1);
    Refresh();
}

TKroDialogProgramRinseIntervall::TKroDialogProgramRinseIntervall(TKroRoRinseIntervall& process, TKroRect bounds)
    : TKroDialogProgramRinseBase(process, IntervalSection, bounds)
{
    AddTab(PropertiesLine, PropertiesOffset,
        new TKroDialogProgramRinseIntervallProperties(process, Rows.NumberBase() + PropertiesOffset, PageRect));
    AddPhaseTabs(process, 1);
    Refresh();
}

TKroDialogProgramRinseProperties::TKroDialogProgramRinseProperties(TKroRoRinse& process, uint32_t numberBase,
    TKroRect bounds)
    : TKroRowsPage(RinseSection, "", numberBase, bounds, PageColour)
{
    Rows.Add(*this, ActivateRow(process));
}

TKroDialogProgramRinseIntervallProperties::TKroDialogProgramRinseIntervallProperties(TKroRoRinseIntervall& process,
    uint32_t numberBase, TKroRect bounds)
    : TKroRowsPage(IntervalSection, "", numberBase, bounds, PageColour)
    , Units(IntervalUnits, IntervalUnitsFirstLine)
{
    Rows.Add(*this,
        {
            ActivateRow(process),
            TKroDialogRow::Numeric(IntervalLine, 1, { 20, 70, 85, 85 }, { 86, 0, 140, 15 }, process.IntervalTime,
                IntervalMinimum, IntervalMaximum),
            TKroDialogRow::Choice(0, 2, { 164, 70, 200, 85 }, { 0, 0, 34, 15 }, process.IntervalUnit, Units.Options())
                .Labelled(""),
        });
    // Time and unit, the second and third rows added, depend on the same bit that the check box in
    // the first row edits; the refresh below sets their initial state.
    Rows.EnableWhen({ 2, 3 }, BitsSet(process.Prop, ProcessEnabled));
    Refresh();
}

TKroView* MakeProcessDialog(TKroView* process)
{
    // A null process fails every cast and ends in the null result, as does a process of another
    // type, so callers have to expect null.
    const TKroRect bounds = WideProgramDialogRect();
    if (auto* production = dynamic_cast<TKroRoProduction*>(process))
        return new TKroDialogProgramProduction(*production, bounds);
    if (auto* maintenance = dynamic_cast<TKroRoMaintenance*>(process))
        return new TKroDialogProgramMaintenance(*maintenance, bounds);
    if (auto* rinse = dynamic_cast<TKroRoRinse*>(process))
        return new TKroDialogProgramRinse(*rinse, bounds);
    if (auto* interval = dynamic_cast<TKroRoRinseIntervall*>(process))
        return new TKroDialogProgramRinseIntervall(*interval, bounds);
    return nullptr;
}
