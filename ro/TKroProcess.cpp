/*
 * Runs an ordered list of phases one after the other, with one current phase that receives the
 * events. Enter starts at the first phase, HandleEvent moves on when the current phase reports
 * that it is done, and EnterCurrentPhase decides which phase is really entered. The outcome
 * collects as bits in ProcessState, which Enter clears and Stop overwrites. Until Enter has set a
 * current phase, and again after Stop, HandleEvent returns at once. Texts, initialisation, item
 * building and the report walk the whole list and do not depend on the current phase.
 */
#include "TKroProcess.h"

#include "TKroSubProcess.h"
#include "core/LanguageTexts.h"
#include "core/ReportLines.h"
#include "core/TKroEvent.h"
#include "core/TKroStreamableLeaves.h"
#include "hardware/HKroStream.h"

#include <cstdio>
#include <cstring>

TKroProcess::TKroProcess(
    const char* section, int32_t kind, TKroRect bounds, TKroView* unitInfoPage, int32_t dialogIdBase)
    : TKroView(bounds)
    , TKroStreamable("process")
    , DialogIdBase(dialogIdBase)
    , Kind(kind)
    , Phases(new TKroStreamableList("sublist", "sub"))
    , UnitInfoPage(unitInfoPage)
    , SectionHeader(section)
{
    // The leaves are given the addresses of members, so the settings record works on this object's
    // own fields.
    TKroStreamable::Append(new TKroStreamableInt("id", &Kind));
    TKroStreamable::Append(new TKroStreamableInt("bg", &StatusCode));
    TKroStreamable::Append(Phases);
    // The cast changes only the signedness of the pointer; the bits of Prop stay as they are.
    TKroStreamable::Append(new TKroStreamableHexInt("prop", reinterpret_cast<int32_t*>(&Prop)));
}

TKroProcess::~TKroProcess() = default;

TKroSubProcess* TKroProcess::FirstPhase() const { return static_cast<TKroSubProcess*>(Phases->First); }

// A finished process keeps its last phase as the current one. The alarm
// element is taken before a hand-over: the next phase has not walked yet.
void TKroProcess::HandleEvent(TKroEvent& event)
{
    if (!CurrentPhase)
        return;
    CurrentPhase->HandleEvent(event);
    AlarmElement = CurrentPhase->GetAlarmElement();
    if (CurrentPhase->IsDone()) {
        // The old phase is left before the next one is entered, so the two do not overlap.
        CurrentPhase->Exit();
        if (TKroSubProcess* next = NextPhase(CurrentPhase)) {
            CurrentPhase = next;
            EnterCurrentPhase();
        } else {
            ProcessState |= ProcessFinished;
            // ProcessDue is added only when the shut-down bit was already there: 0x4 becomes 0x5
            // and then 0xD, while 0x0 just becomes 0x1.
            if (ProcessState & ProcessIntervalShutDown)
                ProcessState |= ProcessDue;
        }
    }
    // Redrawn on the 100 ms tick even when the process has finished, because the last phase is
    // still current; after Stop nothing is drawn from here.
    if ((event.What & EvTick) && (event.TickBits & Tick100Ms))
        Draw();
}

void TKroProcess::LoadTexts()
{
    Texts = LanguageSection(SectionHeader);
    ProcessName = SectionLine(Texts, 0);
    StatusLineText = SectionLine(Texts, 1);
    for (TKroSubProcess* phase = FirstPhase(); phase; phase = NextPhase(phase))
        phase->LoadTexts();
}

int TKroProcess::IsEnabled() { return 1; }

void TKroProcess::NotifyRelated(TKroGroup* elementList)
{
    for (TKroSubProcess* phase = FirstPhase(); phase; phase = NextPhase(phase))
        phase->BuildItems(elementList);
}

const char* TKroProcess::GetText() { return ProcessName; }
const char* TKroProcess::GetStatusText() { return StatusLineText; }

void TKroProcess::Initialise()
{
    for (TKroSubProcess* phase = FirstPhase(); phase; phase = NextPhase(phase))
        phase->Init();
}

void TKroProcess::Enter()
{
    CurrentPhase = FirstPhase();
    // Has to be cleared before EnterCurrentPhase, which enters nothing while a finished bit from
    // an earlier run is still set.
    ProcessState = 0;
    AlarmElement = nullptr;
    EnterCurrentPhase();
}

void TKroProcess::Report(HKroStream* stream) { WriteReport(stream); }

// Phases of duration 0 are skipped; an untimed phase never is.
void TKroProcess::EnterCurrentPhase()
{
    uint32_t duration = CurrentPhase ? CurrentPhase->GetDuration() : 0;
    // The loop stops at the last phase even if its duration is 0. Durations 0, 0, 30 enter the
    // third phase; durations 0, 0 end on the second without entering it.
    while (duration == 0 && CurrentPhase && NextPhase(CurrentPhase)) {
        CurrentPhase = NextPhase(CurrentPhase);
        duration = CurrentPhase->GetDuration();
    }
    // Also covers an empty list: CurrentPhase is then null, the duration counts as 0, and the
    // return below keeps the null pointer from being used.
    if (duration == 0)
        ProcessState |= ProcessFinished;
    if (ProcessState & ProcessFinished) {
        if (ProcessState & ProcessIntervalShutDown)
            ProcessState |= ProcessDue;
        return;
    }
    CurrentPhase->Enter();
}

// The state 130 is 0x82 and shares no bit with 0x1, 0x4 or 0x8, so a stopped process does not read
// as finished. The alarm element is lost here; a caller that needs it must fetch it first.
void TKroProcess::Stop()
{
    if (CurrentPhase)
        CurrentPhase->Exit();
    CurrentPhase = nullptr;
    AlarmElement = nullptr;
    ProcessState = ProcessStopped;
}

void TKroProcess::AddPhase(TKroSubProcess* phase)
{
    if (!phase)
        return;
    Phases->Append(phase);
    phase->DialogId = DialogIdBase;
}

int TKroProcess::IsDone() { return IsFinished() || IsDue(); }
int TKroProcess::IsFinished() { return ProcessState & ProcessFinished; }
int TKroProcess::IsDue() { return 0; }
int32_t TKroProcess::GetKind() { return Kind; }
uint32_t* TKroProcess::GetPropBits() { return &Prop; }
void TKroProcess::SetPropBits(uint32_t bits) { Prop |= bits; }
void TKroProcess::ClearPropBits(uint32_t bits) { Prop &= ~bits; }

int TKroProcess::IsEnabledAndActive()
{
    // Both bits are required: a Prop of 0x1002 leaves 0x2 after masking and fails, 0x1003 leaves
    // 0x3 and passes.
    constexpr uint32_t both = ProcessEnabled | ProcessActive;
    return (Prop & both) == both;
}

void TKroProcess::ApplyUnitSelection(TKroRelatedObjectList* unitList)
{
    for (TKroSubProcess* phase = FirstPhase(); phase; phase = NextPhase(phase))
        phase->ApplyUnitSelection(unitList);
}

uint32_t TKroProcess::GetPhaseFlags() { return CurrentPhase ? CurrentPhase->GetFlags() : 0; }
void TKroProcess::SetCommandBase(uint32_t base) { CommandBase = base; }
TKroControl* TKroProcess::GetAlarmElement() { return AlarmElement; }
uint32_t* TKroProcess::GetIntervalLimit() { return nullptr; }
int32_t* TKroProcess::GetIntervalUnit() { return nullptr; }
// Activity is a bit of the streamed "prop" value, not a separate run-time flag.
void TKroProcess::Activate() { Prop |= ProcessActive; }
void TKroProcess::Deactivate() { Prop &= ~uint32_t(ProcessActive); }

void TKroProcess::GetStatusText(char* text, size_t textSize, char* timeText, size_t timeSize)
{
    // The text goes through "%s", so a percent sign in it is printed as it stands. Longer text is
    // cut to fit and still terminated; a size of 0 leaves the buffer untouched.
    if (textSize > 0)
        std::snprintf(text, textSize, "%s", StatusLineText);
    if (CurrentPhase)
        CurrentPhase->GetStatusText(text, textSize, timeText, timeSize);
    else if (timeSize > 0)
        timeText[0] = '\0';
}

void TKroProcess::RefreshPhaseView()
{
    if (CurrentPhase)
        CurrentPhase->RefreshView();
}

// The phases are reported only for a process the operator enabled.
void TKroProcess::WriteReport(HKroStream* stream)
{
    stream->WriteLine("----------------------------");
    stream->WriteLine(ProcessName);
    const FTextGroup* general = LanguageSection("[General]");
    WriteReportLine(stream, SectionLine(general, 0), SectionLine(general, (Prop & ProcessEnabled) ? 1 : 2));
    if (!(Prop & ProcessEnabled))
        return;
    for (TKroSubProcess* phase = FirstPhase(); phase; phase = NextPhase(phase))
        phase->Report(stream);
}
