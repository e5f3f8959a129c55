/*
 * Implements the plain phase, which turns a list of items into demands on their controls.
 * BuildItems creates the items and marks them from the constant lists, ApplyUnitSelection excludes
 * those whose element is not chosen, and Enter places the demands under the shared requester.
 * While the phase runs, HandleEvent asks the same items for alarms, and OnValue decides in both
 * places whether an item takes part. Timed and interval phases build on this by overriding the
 * virtual methods.
 */
#include "TKroSubProcess.h"

#include "TKroSubProcessItem.h"
#include "core/LanguageTexts.h"
#include "core/ObjectRegistry.h"
#include "core/ReportLines.h"
#include "core/ServiceHook.h"
#include "core/TKroEvent.h"
#include "core/TKroStreamableLeaves.h"
#include "hardware/HKroStream.h"
#include "process/TKroComponent.h"
#include "process/TKroControl.h"

#include <cstdio>

const TKroOptionEntry PhaseTimeUnits[3] = {
    { 0, 0, "s", "s" },
    { 0, 1, "m", "m" },
    { 0, OptionTableEnd, "", "" },
};

const char* PhaseUnitText(int32_t unit) { return PhaseTimeUnits[unit == 0 ? 0 : 1].Text; }

TKroSubProcess::TKroSubProcess(
    int32_t number, int32_t nameIndex, TKroObject* requester, const uint32_t* onList, const uint32_t* offList)
    : TKroStreamable("sub")
    , NameIndex(nameIndex)
    , Items(new TKroSubProcessItemList)
    , PhaseNumber(number)
    , OnList(onList)
    , OffList(offList)
    , Requester(requester)
{
    Append(Items);
    Append(new TKroStreamableInt("tx", &NameIndex));
    Append(new TKroStreamableLong("time", &Time));
    Append(new TKroStreamableInt("uni", &Unit));
}

TKroSubProcess::~TKroSubProcess() = default;

// Only controls the phase demands can signal: the walk ends at the first
// one after which the signal word is not 0.
void TKroSubProcess::HandleEvent(TKroEvent& event)
{
    // Cleared on each pass, so it names a control only if that pass raised the process alarm.
    // Because the walk stops at the first signal, the item order decides which alarm is seen when
    // several are pending.
    AlarmElement = nullptr;
    for (TKroSubProcessItem* item = Items->FirstItem(); item; item = NextItem(item)) {
        if (!item->OnValue())
            continue;
        TKroControl* control = item->GetControl();
        control->PostAlarm(event);
        if (event.SignalWord == SignalProcessAlarm)
            AlarmElement = control;
        if (event.SignalWord != 0)
            break;
    }
}

void TKroSubProcess::LoadTexts()
{
    if (NameIndex == PhaseNameNumbered || NameIndex == PhaseNameStep) {
        const char* step = SectionLine(LanguageSection("[SubProcess]"), 0);
        if (NameIndex == PhaseNameStep) {
            DisplayName = step;
            return;
        }
        char name[120];
        std::snprintf(name, sizeof name, "%s %d", step, int(PhaseNumber));
        DisplayName = name;
        return;
    }
    // The cast through uint32_t keeps a negative index from being sign-extended to 64 bits: -1
    // becomes 4294967295.
    DisplayName = SectionLine(LanguageSection("[SubProcessNames]"), size_t(uint32_t(NameIndex)));
}

void TKroSubProcess::Report(HKroStream* stream)
{
    stream->WriteLine("");
    stream->WriteLine(DisplayName.c_str());
    // An untimed phase holds 0xFFFF here, which is a marker and not a time, so the time and unit
    // lines are left out.
    if (Time != PhaseUntimed) {
        char line[120];
        std::snprintf(line, sizeof line, " %-18s : %d %s", SectionLine(LanguageSection("[SubProcess]"), 1),
            int(Time), PhaseUnitText(Unit));
        stream->WriteLine(line);
        WriteReportLine(stream, SectionLine(LanguageSection("[General]"), 4), PhaseUnitText(Unit));
        stream->WriteLine("");
    }
    Items->WriteReport(stream);
}

int TKroSubProcess::IsEnabled() { return 1; }

void TKroSubProcess::Init() {}

// Every item is released first, so a demand of the previous phase of the
// same requester is replaced item by item; a control in no item keeps what
// it had.
void TKroSubProcess::Enter()
{
    if (Registry.RegEvent)
        Registry.RegEvent->What |= EvPhaseStarted;
    // Assigning instead of adding bits also clears PhaseDone, so a phase that is entered again
    // does not count as done from its last run.
    Flags = PhaseNameRedraw | PhaseTimeRedraw;
    for (TKroSubProcessItem* item = Items->FirstItem(); item; item = NextItem(item)) {
        ServiceHook();
        TKroControl* control = item->GetControl();
        // The release comes before the value is tested, so an item that now answers 0 is left
        // without this requester's demand.
        control->RemoveDemand(Requester);
        if (uint32_t value = item->OnValue())
            control->AddDemand(Requester, RequestWord, value);
        // This must follow the change of demand, so that the component works from the new state.
        // Owners of another type are skipped.
        if (auto* component = dynamic_cast<TKroComponent*>(control->GetOwner()))
            component->UpdateRunState();
    }
}

void TKroSubProcess::Exit() {}

// The text is left as it is because phases append to it; only the time is emptied, so the caller
// does not show an old one.
void TKroSubProcess::GetStatusText(char*, size_t, char* timeText, size_t timeSize)
{
    if (timeSize > 0)
        timeText[0] = '\0';
}

int TKroSubProcess::IsDone() { return Flags & PhaseDone; }

// Phase items start with no choice made.
void TKroSubProcess::BuildItems(TKroGroup* elementList)
{
    // Marking needs the finished items, so the build comes first.
    Items->Build(elementList, PhaseItemMask, 0);
    MarkFixedItems();
}

const char* TKroSubProcess::GetName() { return DisplayName.c_str(); }

// An entry of the unit's list stands for its element; the phase items are
// the controls that element owns.
void TKroSubProcess::ApplyUnitSelection(TKroRelatedObjectList* unitList)
{
    if (!unitList)
        return;
    for (TKroRelatedObject* entry = unitList->FirstItem(); entry;
         entry = static_cast<TKroRelatedObject*>(entry->Link)) {
        TKroElement* element = entry->GetOwnerElement();
        if (!element)
            continue;
        // Items whose element has no entry in the list keep their exclusion as it was. If two
        // entries stand for the same element, the later one decides.
        const bool chosen = entry->GetState() != 0;
        for (TKroSubProcessItem* item = Items->FirstItem(); item; item = NextItem(item)) {
            if (item->GetOwnerElement() != element)
                continue;
            if (chosen)
                item->ClearExcluded();
            else
                item->SetExcluded();
            // Marking again is harmless, because MarkFromLists drops both list marks before it
            // sets them.
            item->MarkFromLists(OnList, OffList);
        }
    }
}

void TKroSubProcess::MarkFixedItems()
{
    for (TKroSubProcessItem* item = Items->FirstItem(); item; item = NextItem(item))
        item->MarkFromLists(OnList, OffList);
}

uint32_t TKroSubProcess::GetFlags() { return Flags; }
TKroControl* TKroSubProcess::GetAlarmElement() { return AlarmElement; }
// A phase without a time answers the marker, not a number of ticks.
uint32_t TKroSubProcess::GetDuration() { return PhaseUntimed; }
int TKroSubProcess::IsIntervalDue() { return 0; }
void TKroSubProcess::RefreshView() {}
