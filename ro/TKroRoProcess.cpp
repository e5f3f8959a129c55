/*
 * Draws the status line of a process and sets up two processes, alarm and regeneration, that
 * remember another process to return to and show its name. Drawing goes in layers: the base Draw
 * fills the blue strip and writes the phase text, then the derived Draw adds its own text on top,
 * so the base call has to come first. An alarm also passes marking and resetting on to its single
 * phase.
 */
#include "TKroRoProcess.h"

#include "RoPhaseTables.h"
#include "TKroMenuManual.h"
#include "TKroRoPhases.h"
#include "core/LanguageTexts.h"
#include "core/ObjectRegistry.h"
#include "gui/Colours.h"
#include "gui/TKroScreen.h"
#include "process/TKroControl.h"
#include "process/TKroElement.h"

#include <cstdio>

namespace {

// Room of the status line: 51 characters of text, 11 of time text.
constexpr size_t StatusLineSize = 52;
constexpr size_t TimeTextSize = 12;

} // namespace

TKroRoProcess::TKroRoProcess(const char* section, int32_t kind, int32_t statusCode, TKroView* unitInfoPage,
    int32_t dialogIdBase, uint32_t prop)
    : TKroProcess(section, kind, RoProcessBounds, unitInfoPage, dialogIdBase)
{
    StatusCode = statusCode;
    Prop = prop;
}

void TKroRoProcess::Draw()
{
    TKroScreen* screen = Registry.RegScreen;
    // Leaving here keeps the redraw flags set, so a pending change is still drawn once these
    // conditions are met.
    if (!screen || !(State & VsExposed) || IsFinished() || !CurrentPhase)
        return;
    char text[StatusLineSize];
    char timeText[TimeTextSize];
    // The buffer already holds the process name when the phase receives it; a longer name is cut
    // to 51 characters.
    std::snprintf(text, sizeof text, "%s", ProcessName);
    CurrentPhase->GetStatusText(text, sizeof text, timeText, sizeof timeText);
    const bool redraw = State & VsRedraw;
    const int32_t x1 = TopLeft.x;
    const int32_t y1 = TopLeft.y;
    const int32_t x2 = BottomRight.x;
    // Name and time have separate flags, so a new time repaints only the 42 pixels at the right
    // edge and leaves the name alone.
    if ((CurrentPhase->Flags & PhaseNameRedraw) || redraw) {
        screen->FillRect(x1, y1 + 2, x1 + 770, y1 + 16, ColBlue);
        screen->DrawText(x1 + 20, y1 + 2, text, ColWhite);
        CurrentPhase->Flags &= ~uint32_t(PhaseNameRedraw);
    }
    if ((CurrentPhase->Flags & PhaseTimeRedraw) || redraw) {
        screen->FillRect(x2 - 42, y1 + 2, x2, y1 + 16, ColBlue);
        screen->DrawText(x2 - 42, y1 + 2, timeText, ColWhite);
        CurrentPhase->Flags &= ~uint32_t(PhaseTimeRedraw);
    }
    State &= ~uint32_t(VsRedraw | VsRedrawQueued);
}

void TKroRoProcess::SetTanks(TKroElement* storageTank, TKroElement* rawWaterTank)
{
    StorageTank = storageTank;
    RawWaterTank = rawWaterTank;
}

TKroSubProcess* TKroRoProcess::LastPhase() const { return static_cast<TKroSubProcess*>(Phases->Last); }

bool TKroRoProcess::JumpToLastPhase()
{
    if (CurrentPhase)
        CurrentPhase->Exit();
    CurrentPhase = LastPhase();
    // A last phase with duration 0 is made current but not entered, although the old phase has
    // already been left; false tells the caller that no phase was started.
    if (!CurrentPhase || CurrentPhase->GetDuration() == 0)
        return false;
    CurrentPhase->Enter();
    return true;
}

void TKroRoInhibit::SetReturnProcess(TKroProcess* process) { ReturnProcess = process; }
TKroProcess* TKroRoInhibit::GetReturnProcess() { return ReturnProcess; }
void TKroRoInhibit::WriteReport(HKroStream*) {}

void TKroRoInhibit::DrawReturnText()
{
    TKroScreen* screen = Registry.RegScreen;
    if (!screen)
        return;
    char text[StatusLineSize];
    std::snprintf(text, sizeof text, "%s %s", SectionLine(LanguageSection("[Inhibit]"), 0),
        ReturnProcess ? ReturnProcess->GetText() : "");
    screen->DrawText(TopLeft.x + 304, TopLeft.y + 2, text, ColWhite);
}

TKroRoAlarm::TKroRoAlarm(TKroView* unitInfoPage, TKroObject* requester)
    : TKroRoInhibit("[ProcesAlarm]", ProcessKindAlarm, ProcessStatusAlarm, unitInfoPage, 0, ProcessActive)
    , Phase(new TKroRoSubAlarm(1, PhaseNameNumbered, requester, RoPhaseTables::Empty, RoPhaseTables::AlarmOff))
{
    // The process runs the phase from its list; Phase points to the same object with its own type,
    // which is how marking and resetting reach it.
    AddPhase(Phase);
}

int TKroRoAlarm::IsEnabled() { return 0; }

void TKroRoAlarm::Draw()
{
    // Read before the base call, which clears VsRedraw when it draws; read later, a full redraw
    // would go unnoticed and an unchanged state text would not be painted again.
    const bool redraw = State & VsRedraw;
    TKroRoProcess::Draw();
    TKroScreen* screen = Registry.RegScreen;
    TKroControl* control = GetAlarmElement();
    if (!screen || !(State & VsExposed) || !control)
        return;
    const int32_t x1 = TopLeft.x;
    const int32_t y1 = TopLeft.y;
    screen->DrawText(x1 + 120, y1 + 2, control->Name(), ColWhite);
    const char* stateText = control->GetOwnerStateText(control->IsActive());
    const std::string current = stateText ? stateText : "";
    // The last text is kept as a copy and compared by content, so the control's own string need
    // not stay valid between calls. A missing text counts as empty.
    if (current != LastStateText || redraw) {
        LastStateText = current;
        screen->FillRect(x1 + 736, y1 + 2, x1 + 786, y1 + 17, ColBlue);
        screen->DrawText(x1 + 640, y1 + 2, current.c_str(), ColWhite);
    }
    DrawReturnText();
}

int TKroRoAlarm::UpdateStatus()
{
    TKroControl* control = GetAlarmElement();
    if (TKroElement* owner = control ? control->GetOwner() : nullptr)
        owner->UpdateStatus();
    return 0;
}

void TKroRoAlarm::MarkAlarmElement(TKroControl* control) { Phase->MarkElement(control); }
// Acts on the item found by the latest MarkAlarmElement; with none marked it does nothing.
void TKroRoAlarm::ClearAlarm() { Phase->ResetMarked(); }

// The status code is the one maintenance uses, so it does not tell the two apart by itself; the
// kind does.
TKroRoRegeneration::TKroRoRegeneration(TKroView* unitInfoPage, TKroObject* requester)
    : TKroRoInhibit("[ExRegeneration]", ProcessKindRegeneration, ProcessStatusMaintenance, unitInfoPage, 0,
          ProcessActive)
{
    AddPhase(new TKroSubProcess(
        1, PhaseNameNumbered, requester, RoPhaseTables::RegenerationOn, RoPhaseTables::RegenerationOff));
}

int TKroRoRegeneration::IsEnabled() { return 0; }

void TKroRoRegeneration::Draw()
{
    TKroRoProcess::Draw();
    // Drawn on each exposed call, not just on a redraw, because the strip filled by the base Draw
    // runs from x1 to x1 + 770 and so wipes this text at x1 + 304.
    if ((State & VsExposed) && CurrentPhase)
        DrawReturnText();
}

TKroView* TKroRoAlarm::CreateManualMenu() { return CreateManualMenuFor(*this); }
