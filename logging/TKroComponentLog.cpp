/*
 * Writes the values of the chosen components to the medium's log at a fixed interval. HandleEvent
 * counts second ticks while IsWriting agrees and, once the interval is full, prepares the log,
 * writes a header where one is due and then the record formatted from List. Prop, Format, Time and
 * Limit are registered as settings in the constructor, while the two counters and HeaderRequest
 * are running state beside them.
 */
#include "TKroComponentLog.h"

#include "TKroLog.h"
#include "TKroLogFormat.h"
#include "core/LanguageTexts.h"
#include "core/ReportLines.h"
#include "core/TKroEvent.h"
#include "core/TKroStreamableLeaves.h"
#include "hardware/HKroStream.h"
#include "process/TKroReference.h"
#include "process/TKroRelatedObjectList.h"
#include "process/TKroViewFactory.h"

#include <cstdio>

namespace {

// Lines of "[CSV]".
constexpr size_t ActivateLine = 2;
constexpr size_t IntervalLine = 3;
constexpr size_t HeaderLine = 4;
constexpr size_t FormatLine = 6;
constexpr size_t LinesLine = 7;

// The components offered for value logging.
constexpr uint32_t ValueLoggingMask = 0x80;

const char* OnOff(bool on) { return SectionLine(LanguageSection("[General]"), on ? 1 : 2); }

} // namespace

TKroComponentLog::TKroComponentLog(TKroElement* medium)
    : TKroElement(0, TKroRect {})
    , Prop(LogLimitMode)
    , Log(new TKroLog)
    , Medium(medium)
    , List(new TKroReferenceList)
{
    ItemTag = "sub";
    std::snprintf(TypeCode, TypeCodeSize, "%s", "CSV");
    RelationMask = ValueLoggingMask;
    RelationBits = 0x7F;
    Append(new TKroStreamableInt("prop", &Prop));
    Append(new TKroStreamableInt("format", &Format));
    Append(new TKroStreamableInt("time", &Time));
    Append(new TKroStreamableInt("limit", &Limit));
    SetRelatedList(List);
}

// List is left alone because the settings record owns it; deleting it here too would free it
// twice.
TKroComponentLog::~TKroComponentLog() { delete Log; }

bool TKroComponentLog::IsWriting() const { return IsLogging(Prop); }

// The request and the line counter are reset even if the write fails. The result lets the caller
// keep the new-file flag until a header was really written.
int TKroComponentLog::WriteHeader(char* buffer, size_t size)
{
    Log->FormatHeader(buffer, size, List);
    const int result = Log->WriteLine(buffer);
    HeaderRequest = 0;
    LineCounter = 0;
    return result;
}

void TKroComponentLog::HandleEvent(TKroEvent& event)
{
    if (!IsWriting())
        return;
    if ((event.What & EvTick) && (event.TickBits & TickSecond))
        ++SecondCounter;
    // An interval below one minute is one minute.
    const int64_t interval = Time < 1 ? 1 : Time;
    // The product is taken in 64 bits so that a large Time cannot overflow it. The default Time of
    // 10 is due at the 600th counted second, a Time of 0 at the 60th.
    if (int64_t(SecondCounter) < interval * 60)
        return;
    // Reset before Prepare, so that after a failed Prepare the next attempt comes a whole interval
    // later and not at the very next event.
    SecondCounter = 0;
    if (Log->Prepare(Prop) != 0)
        return;
    char buffer[TKroLogFormat::RecordSize];
    if ((Log->GetFileFlags() & LogFileNew) && WriteHeader(buffer, sizeof buffer) == 0)
        Log->ClearFileNew();
    TKroLogFormat* format = Log->CurrentFormat();
    if (format && format->IsRepeatableHeader()) {
        const bool limitMode = Prop & LogLimitMode;
        // With a Limit of 10 the header sets the counter to 0, ten records raise it to 10, and the
        // eleventh gets a new header first. In limit mode a Limit of 0 or less puts a header
        // before every record.
        if ((HeaderRequest & (ComponentLogHeaderAtStart | ComponentLogHeaderChoice))
            || (limitMode && int64_t(LineCounter) >= int64_t(Limit)))
            WriteHeader(buffer, sizeof buffer);
        if (limitMode)
            ++LineCounter;
        else
            LineCounter = 0;
    }
    Log->FormatRecord(buffer, sizeof buffer, List);
    Log->WriteLine(buffer);
}

TKroView* TKroComponentLog::CreateProgramDialog() { return MakeProgramDialog(this); }

int TKroComponentLog::IsLoggable() { return Prop & LogOn; }

void TKroComponentLog::WriteReport(HKroStream* stream)
{
    stream->WriteLine(DisplayName.c_str());
    WriteReportLine(stream, SectionLine(Section, ActivateLine), OnOff(Prop & LogOn));
    if (Prop & LogOn) {
        TKroLogFormat* format = Log->CurrentFormat();
        WriteReportLine(stream, SectionLine(Section, FormatLine), format ? format->GetName() : "");
        char line[200];
        std::snprintf(line, sizeof line, " %-18s : %d m", SectionLine(Section, IntervalLine), int(Time));
        stream->WriteLine(line);
        // The header lines are reported for CSV alone, and the number of lines only if the header
        // is repeated at all.
        if (format && format->Index == LogFormatCsv) {
            WriteReportLine(stream, SectionLine(Section, HeaderLine), OnOff(Prop & LogLimitMode));
            if (Prop & LogLimitMode) {
                std::snprintf(line, sizeof line, " %-18s : %d", SectionLine(Section, LinesLine), int(Limit));
                stream->WriteLine(line);
            }
        }
    }
    stream->WriteLine("");
    List->WriteReport(stream);
}

void TKroComponentLog::ApplyLogSettings()
{
    Log->Select(uint32_t(Format));
    Log->Prepare(Prop);
}

int32_t* TKroComponentLog::GetPropPtr() { return &Prop; }
void TKroComponentLog::Start() { Prop |= LogReady; }
void TKroComponentLog::Stop() { Prop &= ~LogReady; }
