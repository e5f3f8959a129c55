/*
 * Implements the two idle states, each with a single phase that uses the same on-list and
 * off-list. Standby watches an interval through its phase and becomes due when that is up; the
 * switched-off state has a plain phase without a time, whose interval is never due.
 */
#include "TKroRoStandby.h"

#include "RoPhaseTables.h"
#include "TKroMenuManual.h"
#include "TKroSubProcessStartIntervall.h"
#include "core/LanguageTexts.h"
#include "core/ReportLines.h"
#include "hardware/HKroStream.h"

namespace {

constexpr int32_t StandbyStopDialogBase = 5950;

} // namespace

TKroRoStandby::TKroRoStandby(
    TKroView* unitInfoPage, TKroObject* requester, TKroGroup* statusBar, TKroProcess* standbyRinse)
    : TKroRoProcess("[Standby]", ProcessKindStandby, ProcessStatusStandby, unitInfoPage, 0,
          ProcessEnabled | ProcessActive)
{
    AddPhase(new TKroSubProcessStartIntervall(
        1, PhaseNameNumbered, statusBar, standbyRinse, requester, RoPhaseTables::StandbyOn, RoPhaseTables::AllOff));
}

int TKroRoStandby::IsEnabled() { return 0; }

// Due from the moment the interval is up until the standby is stopped.
int TKroRoStandby::IsDue()
{
    // The bit latches the result: once set, IsDue keeps answering 1 even if the phase no longer
    // reports its interval or there is no current phase.
    if (CurrentPhase && CurrentPhase->IsIntervalDue())
        ProcessState |= ProcessDue;
    return (ProcessState & ProcessDue) != 0;
}

void TKroRoStandby::WriteReport(HKroStream*) {}

TKroRoStandbyStop::TKroRoStandbyStop(TKroView* unitInfoPage, TKroObject* requester)
    : TKroRoProcess("[StandbyStop]", ProcessKindStandbyStop, ProcessStatusSwitchedOff, unitInfoPage,
          StandbyStopDialogBase, ProcessActive)
{
    AddPhase(new TKroSubProcess(1, PhaseNameNumbered, requester, RoPhaseTables::StandbyOn, RoPhaseTables::AllOff));
}

int TKroRoStandbyStop::IsEnabled() { return 0; }

void TKroRoStandbyStop::WriteReport(HKroStream* stream)
{
    stream->WriteLine("----------------------------");
    stream->WriteLine(GetText());
    const FTextGroup* general = LanguageSection("[General]");
    // The setting is read from Prop because IsEnabled answers 0 here whatever the bit says. The
    // base class report is not called, so no phases are listed.
    WriteReportLine(stream, SectionLine(general, 0), SectionLine(general, (Prop & ProcessEnabled) ? 1 : 2));
}

TKroView* TKroRoStandby::CreateManualMenu() { return CreateManualMenuFor(*this); }

TKroView* TKroRoStandbyStop::CreateManualMenu() { return CreateManualMenuFor(*this); }
