/*
 * Implements three rinses that share the same three timed phases and differ in when they run. The
 * interval rinses also keep a time and a unit as settings and derive from them a limit in seconds,
 * which other code reads through GetIntervalLimit. That limit must be recomputed whenever the
 * settings may have changed, so construction, Initialise and SettingsChanged all end in
 * ComputeInterval.
 */
#include "TKroRoRinse.h"

#include "RoPhaseTables.h"
#include "TKroMenuManual.h"
#include "TKroSubProcessTime.h"
#include "core/LanguageTexts.h"
#include "core/ReportLines.h"
#include "core/TKroOptionEntry.h"
#include "core/TKroStreamableLeaves.h"
#include "hardware/HKroStream.h"

#include <cstdio>

namespace {

constexpr int32_t RinseDialogBase = 5200;
constexpr int32_t RinseStandbyDialogBase = 5300;
constexpr int32_t RinseProductionDialogBase = 5400;
constexpr int32_t RinseSeconds[] = { 10, 10, 300 };

constexpr int32_t IntervalMinutes = 0;
constexpr int32_t IntervalHours = 1;

// The units of an interval: key 0 "m", key 1 "h".
const TKroOptionEntry IntervalUnits[] = {
    { 0, 0, "m", "m" },
    { 0, 1, "h", "h" },
    { 0, OptionTableEnd, "", "" },
};

// Any unit other than 0 gives "h", which keeps the index off the end entry of the table.
const char* IntervalUnitText(int32_t unit) { return IntervalUnits[unit == IntervalMinutes ? 0 : 1].Text; }

void AddRinsePhases(TKroProcess* process, TKroObject* requester)
{
    // The phases are numbered 1 to 3 in table order and last 10, 10 and 300 s, so a full rinse
    // takes 320 s.
    int32_t number = 1;
    for (int32_t seconds : RinseSeconds)
        process->AddPhase(new TKroSubProcessTime(
            number++, PhaseNameNumbered, seconds, 0, requester, RoPhaseTables::ProductionOn, nullptr));
}

} // namespace

TKroRoRinse::TKroRoRinse(TKroView* unitInfoPage, TKroObject* requester)
    : TKroRoProcess("[Rinse]", ProcessKindRinse, ProcessStatusRinse, unitInfoPage, RinseDialogBase, ProcessActive)
{
    AddRinsePhases(this, requester);
}

void TKroRoRinse::WriteReport(HKroStream* stream)
{
    TKroRoProcess::WriteReport(stream);
    // A rinse that is not enabled reports only what the base class writes.
    if (!(Prop & ProcessEnabled))
        return;
    const FTextGroup* general = LanguageSection("[General]");
    stream->WriteLine("");
    WriteReportLine(stream, SectionLine(LanguageSection("[DialogRinse]"), 2),
        SectionLine(general, (Prop & ProcessKindFlag) ? 1 : 2));
}

TKroRoRinseIntervall::TKroRoRinseIntervall(TKroView* unitInfoPage, TKroObject* requester)
    : TKroRoRinseIntervall("[RinseStandby]", ProcessKindRinseStandby, RinseStandbyDialogBase, unitInfoPage, requester)
{
}

TKroRoRinseIntervall::TKroRoRinseIntervall(
    const char* section, int32_t kind, int32_t dialogIdBase, TKroView* unitInfoPage, TKroObject* requester)
    : TKroRoProcess(section, kind, ProcessStatusRinse, unitInfoPage, dialogIdBase, ProcessActive)
{
    // The settings entries take the addresses of the two fields, so a load can change them without
    // passing through this class. IntervalSeconds is not a setting itself and would go stale
    // without the recomputation.
    TKroStreamable::Append(new TKroStreamableLong("intt", &IntervalTime));
    TKroStreamable::Append(new TKroStreamableInt("intu", &IntervalUnit));
    AddRinsePhases(this, requester);
    ComputeInterval();
}

void TKroRoRinseIntervall::ComputeInterval()
{
    // The product is formed in 64 bits and then limited, so a large setting cannot wrap round to a
    // short interval. The defaults 8 and 1 give 8 * 3600 = 28800 s; 2000000 hours would be
    // 7200000000 s and is cut to UINT32_MAX. A negative time is read as a large unsigned number.
    const uint64_t time = uint32_t(IntervalTime);
    uint64_t seconds;
    if (IntervalUnit == IntervalMinutes)
        seconds = time * 60;
    else if (IntervalUnit == IntervalHours)
        seconds = time * 3600;
    else
        return;
    IntervalSeconds = seconds > UINT32_MAX ? UINT32_MAX : uint32_t(seconds);
}

void TKroRoRinseIntervall::Initialise()
{
    TKroRoProcess::Initialise();
    ComputeInterval();
}

void TKroRoRinseIntervall::SettingsChanged()
{
    // The base class goes first, so the interval is computed from the fields as it leaves them.
    TKroRoProcess::SettingsChanged();
    ComputeInterval();
}

// Hands out the address of the member, not a copy: a reader that keeps the pointer sees later
// recomputations, but must not outlive this object.
uint32_t* TKroRoRinseIntervall::GetIntervalLimit() { return &IntervalSeconds; }
int32_t* TKroRoRinseIntervall::GetIntervalUnit() { return &IntervalUnit; }

void TKroRoRinseIntervall::WriteReport(HKroStream* stream)
{
    TKroRoProcess::WriteReport(stream);
    if (!(Prop & ProcessEnabled))
        return;
    const FTextGroup* general = LanguageSection("[General]");
    stream->WriteLine("");
    char line[120];
    std::snprintf(line, sizeof line, " %-18s : %d %s", SectionLine(general, 3), int(IntervalTime),
        IntervalUnitText(IntervalUnit));
    stream->WriteLine(line);
    WriteReportLine(stream, SectionLine(general, 4), IntervalUnitText(IntervalUnit));
}

TKroRoRinseIntervallProd::TKroRoRinseIntervallProd(TKroView* unitInfoPage, TKroObject* requester)
    : TKroRoRinseIntervall(
          "[RinseProd]", ProcessKindRinseProduction, RinseProductionDialogBase, unitInfoPage, requester)
{
}

// Each class overrides this itself so that CreateManualMenuFor receives *this with that class's
// own type.
TKroView* TKroRoRinse::CreateManualMenu() { return CreateManualMenuFor(*this); }

TKroView* TKroRoRinseIntervall::CreateManualMenu() { return CreateManualMenuFor(*this); }

TKroView* TKroRoRinseIntervallProd::CreateManualMenu() { return CreateManualMenuFor(*this); }
