/*
 * Writes a line to the medium when a process phase starts, and once after start-up a block about
 * the power failure. HandleEvent drives it: the mode word must allow logging and the log must be
 * prepared before anything is formatted. The owning medium calls Start and Stop to change the
 * ready bit in Prop, while the operator's bit comes with the settings.
 */
#include "TKroProcessLog.h"

#include "TKroLog.h"
#include "TKroLogFormat.h"
#include "core/LanguageTexts.h"
#include "core/ObjectRegistry.h"
#include "core/ReportLines.h"
#include "core/TKroEvent.h"
#include "core/TKroStreamableLeaves.h"
#include "hardware/DClock.h"
#include "hardware/HKroStream.h"
#include "process/TKroRelatedObjectList.h"
#include "process/TKroViewFactory.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr size_t ActivateLine = 4;

// The relay components.
constexpr uint32_t RelayMask = 0x200000;

const char* OnOff(bool on) { return SectionLine(LanguageSection("[General]"), on ? 1 : 2); }

} // namespace

TKroProcessLog::TKroProcessLog(TKroElement* medium)
    : TKroElement(0, TKroRect {})
    , Log(new TKroLog)
    , Medium(medium)
    , List(new TKroReferenceList)
{
    ItemTag = "sub";
    std::snprintf(TypeCode, TypeCodeSize, "%s", "PRL");
    RelationMask = RelayMask;
    RelationBits = 0x7F;
    Append(new TKroStreamableInt("prop", &Prop));
    Append(new TKroStreamableInt("format", &Format));
    SetRelatedList(List);
    // The log has no stream or format yet, so the mode is stored without day-file housekeeping.
    Log->SetModeWord(Prop);
    ReadRtc(&Started);
}

TKroProcessLog::~TKroProcessLog() { delete Log; }

bool TKroProcessLog::IsWriting() const { return IsLogging(Prop); }

void TKroProcessLog::HandleEvent(TKroEvent& event)
{
    if (!IsWriting())
        return;
    // While the block is pending, an event of any kind gets through, so the block and a first
    // record need not wait for a phase to start.
    if (!(event.What & EvPhaseStarted) && !(BlockFlags & ProcessLogPowerFailBlock))
        return;
    // Leaving here keeps the pending bit set, so the block is tried again at the next event.
    if (Log->Prepare(Prop) != 0)
        return;
    if (BlockFlags & ProcessLogPowerFailBlock) {
        WritePowerFailBlock();
        BlockFlags &= ~ProcessLogPowerFailBlock;
    }
    char buffer[TKroLogFormat::RecordSize];
    // The buffer is shared: the header must be written out before FormatRecord overwrites it.
    Log->WriteHeaderOfNewFile(buffer, sizeof buffer, List);
    Log->FormatRecord(buffer, sizeof buffer, List);
    Log->WriteLine(buffer);
}

// "Power failure : <off date> <off time> - <start date> <start time>"
// between two rules.
void TKroProcessLog::WritePowerFailBlock()
{
    char rule[BlockRuleLength + 1];
    std::memset(rule, '=', BlockRuleLength);
    rule[BlockRuleLength] = '\0';
    char offDate[DClock::DateTextSize] = "";
    char offTime[DClock::TimeTextSize] = "";
    char date[DClock::DateTextSize] = "";
    char time[DClock::TimeTextSize] = "";
    // Without a clock the four texts stay empty and the block is still written. Started was read
    // in the constructor, so a block written hours later still shows the start time.
    if (DClock* clock = Registry.RegClock) {
        std::snprintf(offDate, sizeof offDate, "%s", clock->PowerOffDateText());
        std::snprintf(offTime, sizeof offTime, "%s", clock->PowerOffTimeText());
        std::snprintf(date, sizeof date, "%s", clock->FormatDate(Started.Year, Started.Month, Started.Day));
        std::snprintf(time, sizeof time, "%s", clock->FormatTime(Started.Hour, Started.Minute));
    }
    char line[TKroLogFormat::RecordSize];
    std::snprintf(line, sizeof line, "%s : %s %s - %s %s", SectionLine(LanguageSection("[PF]"), 0), offDate, offTime,
        date, time);
    Log->WriteLine(rule);
    Log->WriteLine(line);
    Log->WriteLine(rule);
}

TKroView* TKroProcessLog::CreateProgramDialog() { return MakeProgramDialog(this); }

// Tests the operator's bit alone: with Prop 1 this returns 1 although IsWriting is false until
// Start makes it 3.
int TKroProcessLog::IsLoggable() { return Prop & LogOn; }

void TKroProcessLog::WriteReport(HKroStream* stream)
{
    stream->WriteLine(DisplayName.c_str());
    WriteReportLine(stream, SectionLine(Section, ActivateLine), OnOff(Prop & LogOn));
}

void TKroProcessLog::ApplyLogSettings()
{
    // The format is selected before Prepare because the day file's name and texts come from the
    // current format.
    Log->Select(uint32_t(Format));
    Log->Prepare(Prop);
}

int32_t* TKroProcessLog::GetPropPtr() { return &Prop; }
// Start and Stop change Prop alone; the TKroLog keeps its own copy of the mode word, which the
// medium updates through SetMode.
void TKroProcessLog::Start() { Prop |= LogReady; }
void TKroProcessLog::Stop() { Prop &= ~LogReady; }
