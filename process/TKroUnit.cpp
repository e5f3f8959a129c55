/*
 * Runs a unit that holds its processes twice: as child views, which the view group owns, and as
 * settings records that the process list merely links. Adding, removing and clearing therefore
 * have to keep both chains in step. Settings and the element number flow down from the unit to
 * each child that is a process, while status texts are fetched from the current child. The
 * information page is kept outside the children, so events and drawing are passed to it
 * explicitly.
 */
#include "TKroUnit.h"

#include "TKroReference.h"
#include "TKroRelatedObjectList.h"
#include "TKroUnitInfo.h"
#include "TKroUnitProcess.h"
#include "core/ObjectRegistry.h"
#include "core/TKroStreamableLeaves.h"
#include "gui/TKroScreen.h"

#include <cstdio>

namespace {

// The unit program dialog's first widget number.
constexpr int32_t UnitProgramDialogBase = 5000;
// The unit controls every component: the elements whose reference control
// carries capability flag 0x4.
constexpr uint32_t UnitRelationMask = 0x4;
// The installation lists the units by capability flag 0x20; no editor list,
// program list or unit lists a unit.
constexpr uint32_t UnitReferenceFlag = 0x20;
// Bit 0x4 is also UnitRelationMask; clearing it keeps a unit from being offered as a component to
// control.
constexpr uint32_t UnitClearedFlags = 0x1 | 0x2 | 0x4;

// Null text counts as empty and a size of 0 writes nothing. Otherwise the result is always
// terminated: size 4 cuts "Rinse" to "Rin".
void CopyText(char* buffer, size_t size, const char* text)
{
    if (size > 0)
        std::snprintf(buffer, size, "%s", text ? text : "");
}

} // namespace

TKroProcessList::TKroProcessList()
    : TKroStreamableList("processlist", "process")
{
}

// The list is emptied before the base destructor runs, so that one finds no records belonging to
// the view side.
TKroProcessList::~TKroProcessList() { Forget(); }

void TKroProcessList::Forget()
{
    TKroObject* record = First;
    while (record) {
        // The successor is read before the link is cleared, or the walk would end after the first
        // record.
        TKroObject* next = record->Link;
        record->Link = nullptr;
        record = next;
    }
    First = nullptr;
    Last = nullptr;
}

void TKroProcessList::Forget(TKroObject* record)
{
    // The chain is singly linked, so the walk carries the predecessor that Unlink needs; it is
    // null for the first record. A record that is not listed changes nothing.
    TKroObject* predecessor = nullptr;
    for (TKroObject* listed = First; listed; listed = listed->Link) {
        if (listed == record) {
            Unlink(listed, predecessor);
            return;
        }
        predecessor = listed;
    }
}

TKroUnit::TKroUnit(uint32_t referenceCode, TKroRect bounds)
    : TKroModule(referenceCode, bounds)
    , ProcessList(new TKroProcessList)
{
    ProgramDialogBase = UnitProgramDialogBase;
    RelationMask = UnitRelationMask;
    // The reference list must be set before the information page is built below, because the page
    // is handed RelatedList.
    SetRelatedList(new TKroReferenceList);
    Append(ProcessList);
    Append(new TKroStreamableHexInt("prp", reinterpret_cast<int32_t*>(&Properties)));
    ReferenceControl->SetFlags(UnitReferenceFlag);
    ReferenceControl->ClearFlags(UnitClearedFlags);
    const int32_t width = BottomRight.x - TopLeft.x;
    const int32_t height = BottomRight.y - TopLeft.y;
    // The margins are 1 at the sides, 21 at the top and 41 at the bottom: a unit from (0, 0) to
    // (320, 240) gets a page from (1, 21) to (319, 199).
    InfoPage = std::make_unique<TKroUnitInfo>(
        TKroRect { TopLeft.x + 1, TopLeft.y + 21, TopLeft.x + width - 1, TopLeft.y + height - 41 }, RelatedList);
}

TKroUnit::~TKroUnit() = default;

// The two types are unrelated, so the cast goes through the complete object. It gives null for a
// null view and for a child that is not a process.
TKroUnitProcess* TKroUnit::AsProcess(TKroView* view) { return dynamic_cast<TKroUnitProcess*>(view); }

void TKroUnit::AddProcess(TKroView* process)
{
    if (!process)
        return;
    Insert(process);
    // A view without a settings record is still inserted as a child; it is just not listed.
    if (auto* record = dynamic_cast<TKroStreamable*>(process))
        ProcessList->Append(record);
}

void TKroUnit::Clear()
{
    // The records must leave while the processes still exist; afterwards the list would link
    // deleted objects.
    ProcessList->Forget();
    TKroGroup::Clear();
}

void TKroUnit::Remove(TKroView* view)
{
    if (auto* record = dynamic_cast<TKroStreamable*>(view))
        ProcessList->Forget(record);
    TKroGroup::Remove(view);
}

void TKroUnit::HandleEvent(TKroEvent& event)
{
    TKroModule::HandleEvent(event);
    // The page is not a child, so the module's own dispatch does not reach it.
    if (State & VsExposed)
        InfoPage->HandleEvent(event);
}

// Without a screen the display counts as drawing directly.
void TKroUnit::Draw()
{
    if (!(State & VsExposed))
        return;
    if (Current)
        Current->Draw();
    const bool direct = !Registry.RegScreen || Registry.RegScreen->DirectDrawing;
    // On a queueing screen the page is drawn on each call and the redraw flags stay as they are;
    // only the direct path below tests and clears them.
    if (!direct) {
        InfoPage->Draw();
        return;
    }
    if ((State & (VsRedraw | VsRedrawQueued)) || RedrawPending) {
        InfoPage->Draw();
        State &= ~(VsRedraw | VsRedrawQueued);
        RedrawPending = 0;
    }
}

// The processes show whenever the unit shows, as its Conceal hides them.
void TKroUnit::Expose()
{
    TKroGroup::Expose();
    RedrawPending = 1;
}

void TKroUnit::Initialise()
{
    TKroModule::Initialise();
    // CommandBase starts at 0, so passing the unit's own number through SetNumber is what first
    // derives it and hands it to the processes already added.
    SetNumber(ElementNumber);
}

void TKroUnit::Enter()
{
    if (Current)
        Current->Enter();
}

void TKroUnit::ApplySettings()
{
    // The processes take the selection before the page is refilled, so a new information view is
    // created from the updated state.
    for (TKroView* child = First; child; child = child->Next)
        if (TKroUnitProcess* process = AsProcess(child))
            process->ApplyUnitSelection(RelatedList);
    InfoPage->Refill();
}

void TKroUnit::SetNumber(uint8_t number)
{
    TKroModule::SetNumber(number);
    // Number 3 gives base 90, hence commands 90 to 119. AddProcess passes no base, so a process
    // added later receives it at the next SetNumber.
    CommandBase = uint32_t(number) * UnitCommandSpan;
    for (TKroView* child = First; child; child = child->Next)
        if (TKroUnitProcess* process = AsProcess(child))
            process->SetCommandBase(CommandBase);
}

void TKroUnit::CopyValueText(char* buffer, size_t size)
{
    CopyText(buffer, size, Current ? Current->GetStatusText() : UndefinedState);
}

void TKroUnit::WriteReport(HKroStream* stream)
{
    TKroModule::WriteReport(stream);
    RelatedList->WriteReport(stream);
}

void TKroUnit::GetStateTexts(char* text, size_t textSize, char* timeText, size_t timeSize)
{
    // Both texts are emptied first, so a process that writes only one leaves the other as a valid
    // empty string. A current child that is not a process is treated like no child.
    CopyText(text, textSize, "");
    CopyText(timeText, timeSize, "");
    if (TKroUnitProcess* process = Current ? AsProcess(Current) : nullptr)
        process->GetStatusText(text, textSize, timeText, timeSize);
    else
        CopyText(text, textSize, UndefinedState);
}

void TKroUnit::GetMaintenanceCounter(uint32_t**, uint32_t**) {}
void TKroUnit::ResetMaintenanceCounter(int) {}
void TKroUnit::EnableMaintenance(int) {}
uint32_t* TKroUnit::GetProperties() { return &Properties; }
