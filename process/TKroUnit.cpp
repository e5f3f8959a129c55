#include "TKroUnit.h"

#include "TKroReference.h"
#include "TKroRelatedObjectList.h"
#include "TKroUnitProcess.h"
#include "core/TKroStreamableLeaves.h"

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
constexpr uint32_t UnitClearedFlags = 0x1 | 0x2 | 0x4;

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

TKroProcessList::~TKroProcessList() { Forget(); }

void TKroProcessList::Forget()
{
    TKroObject* record = First;
    while (record) {
        TKroObject* next = record->Link;
        record->Link = nullptr;
        record = next;
    }
    First = nullptr;
    Last = nullptr;
}

void TKroProcessList::Forget(TKroObject* record)
{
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
    SetRelatedList(new TKroReferenceList);
    Append(ProcessList);
    Append(new TKroStreamableHexInt("prp", reinterpret_cast<int32_t*>(&Properties)));
    ReferenceControl->SetFlags(UnitReferenceFlag);
    ReferenceControl->ClearFlags(UnitClearedFlags);
}

TKroUnit::~TKroUnit() = default;

TKroUnitProcess* TKroUnit::AsProcess(TKroView* view) { return dynamic_cast<TKroUnitProcess*>(view); }

void TKroUnit::AddProcess(TKroView* process)
{
    if (!process)
        return;
    Insert(process);
    if (auto* record = dynamic_cast<TKroStreamable*>(process))
        ProcessList->Append(record);
}

void TKroUnit::Clear()
{
    ProcessList->Forget();
    TKroGroup::Clear();
}

void TKroUnit::Remove(TKroView* view)
{
    if (auto* record = dynamic_cast<TKroStreamable*>(view))
        ProcessList->Forget(record);
    TKroGroup::Remove(view);
}

void TKroUnit::Draw()
{
    if ((State & VsExposed) && Current)
        Current->Draw();
}

void TKroUnit::Expose()
{
    TKroView::Expose();
    RedrawPending = 1;
}

void TKroUnit::Initialise()
{
    TKroModule::Initialise();
    SetNumber(ElementNumber);
}

void TKroUnit::Enter()
{
    if (Current)
        Current->Enter();
}

void TKroUnit::ApplySettings()
{
    for (TKroView* child = First; child; child = child->Next)
        if (TKroUnitProcess* process = AsProcess(child))
            process->ApplyUnitSelection(RelatedList);
}

void TKroUnit::SetNumber(uint8_t number)
{
    TKroModule::SetNumber(number);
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
