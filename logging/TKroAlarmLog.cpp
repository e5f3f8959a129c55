/*
 * Writes a record to the log medium when the alarm of an enabled item comes or goes. HandleEvent
 * prepares the log, writes the changed items and marks those that failed as pending, to be tried
 * again after a countdown. Prop holds the mode bits that decide whether anything is written, and
 * DialogFlags carries the retry state from one pass to the next. ApplyLogSettings selects the
 * record format, and WriteSnapshot adds a start-up record outside the event pass.
 */
#include "TKroAlarmLog.h"

#include "TKroAlarmItem.h"
#include "TKroLog.h"
#include "TKroLogFormat.h"
#include "core/LanguageTexts.h"
#include "core/ReportLines.h"
#include "core/TKroEvent.h"
#include "core/TKroStreamableLeaves.h"
#include "hardware/HKroStream.h"
#include "process/TKroHardwareInterface.h"
#include "process/TKroHwInterfaceItem.h"
#include "process/TKroMonitor.h"
#include "process/TKroReference.h"
#include "process/TKroViewFactory.h"

#include <cstdio>

namespace {

constexpr size_t ActivateLine = 4;
constexpr size_t FormatLine = 6;

const char* OnOff(bool on) { return SectionLine(LanguageSection("[General]"), on ? 1 : 2); }

} // namespace

TKroAlarmLog::TKroAlarmLog(TKroElement* medium)
    : Log(new TKroLog)
    , Medium(medium)
{
    ItemTag = "sub";
    std::snprintf(TypeCode, TypeCodeSize, "%s", "LOG");
    RelationBits = 0xFF;
    ReferenceControl->ClearFlags(0xFFFFFFFF);
    HardwareInterface->AddItem(new TKroHwInterfaceItem("---", 0, nullptr));
    Append(new TKroStreamableInt("prop", &Prop));
    Append(new TKroStreamableInt("format", &Format));
}

TKroAlarmLog::~TKroAlarmLog() { delete Log; }

bool TKroAlarmLog::IsWriting() const { return IsLogging(Prop); }

// The items are evaluated only while a record is made: the log replaces the
// alarm's own event pass.
void TKroAlarmLog::HandleEvent(TKroEvent& event)
{
    if (!IsWriting())
        return;
    // The countdown runs only while the log is writing, because the test above returns first.
    if ((event.What & EvTick) && (event.TickBits & TickSecond) && RetryCountdown > 0)
        --RetryCountdown;
    // A due retry lets the pass go on although no monitor changed.
    const bool retryDue = (DialogFlags & AlarmLogRetry) && RetryCountdown == 0;
    if (!(event.What & EvMonitorChanged) && !retryDue)
        return;
    // The flag is cleared before the attempt and set again below if the medium is still not ready
    // or a write fails.
    DialogFlags &= ~AlarmLogRetry;
    if (Log->Prepare(Prop) != 0) {
        // Records that failed before are kept for a later retry; an edge
        // that comes while the medium is not ready is not written.
        if (HasPendingItem()) {
            DialogFlags |= AlarmLogRetry;
            RetryCountdown = RetrySeconds;
        }
        return;
    }
    char buffer[TKroLogFormat::RecordSize];
    for (TKroAlarmItem* item = ItemList->FirstAlarmItem(); item; item = TKroAlarmItemList::Next(item)) {
        if (!IsLogged(item))
            continue;
        // A pending item is written in any pass that gets this far, so another monitor's change
        // can bring its retry forward, before the countdown ends.
        if (!item->IsChanged() && !item->IsPending())
            continue;
        if (WriteItem(item, buffer, sizeof buffer) != 0) {
            DialogFlags |= AlarmLogRetry;
            RetryCountdown = RetrySeconds;
            item->MarkPending();
        } else {
            item->ClearPending();
            RetryCountdown = 0;
        }
    }
}

bool TKroAlarmLog::IsLogged(TKroAlarmItem* item) const
{
    return item->IsItemEnabled() && (item->KindBits() & RelationMask) != 0;
}

bool TKroAlarmLog::HasPendingItem() const
{
    for (TKroAlarmItem* item = ItemList->FirstAlarmItem(); item; item = TKroAlarmItemList::Next(item)) {
        if (IsLogged(item) && item->IsPending())
            return true;
    }
    return false;
}

int TKroAlarmLog::WriteItem(TKroAlarmItem* item, char* buffer, size_t size)
{
    // The buffer serves first the header and then the record. A failed header ends the attempt, so
    // the caller keeps the item pending.
    if (const int failed = Log->WriteHeaderOfNewFile(buffer, size, item); failed != 0)
        return failed;
    Log->FormatRecord(buffer, size, item);
    return Log->WriteLine(buffer);
}

void TKroAlarmLog::Reset() { Log->Flush(); }

TKroView* TKroAlarmLog::CreateProgramDialog() { return MakeProgramDialog(this); }

void TKroAlarmLog::Enter()
{
    TKroView::Enter();
    Log->SetModeWord(Prop);
}

// The log drives no channel, so binding, numbering and unbinding do nothing.
void TKroAlarmLog::AttachHardware() {}
void TKroAlarmLog::SetHardwareNumber(uint8_t) {}
void TKroAlarmLog::DetachHardware() {}
int TKroAlarmLog::IsLoggable() { return Prop & LogOn; }

void TKroAlarmLog::WriteReport(HKroStream* stream)
{
    stream->WriteLine(DisplayName.c_str());
    WriteReportLine(stream, SectionLine(Section, ActivateLine), OnOff(Prop & LogOn));
    // The format is reported only while the log is switched on and its dialog is not the plain
    // one.
    if (!(DialogFlags & AlarmLogPlainDialog) && (Prop & LogOn)) {
        TKroLogFormat* format = Log->CurrentFormat();
        WriteReportLine(stream, SectionLine(Section, FormatLine), format ? format->GetName() : "");
    }
    stream->WriteLine("");
    char line[200];
    for (TKroAlarmItem* item = ItemList->FirstAlarmItem(); item; item = TKroAlarmItemList::Next(item)) {
        TKroMonitor* monitor = item->GetMonitor();
        if (!monitor->IsEnabled())
            continue;
        // The state is printed as a number: 127 means all seven choice bits without auto reset,
        // 255 the same with it.
        std::snprintf(line, sizeof line, " %-18s : %d", monitor->Name(), int(item->GetState()));
        stream->WriteLine(line);
    }
}

void TKroAlarmLog::ApplyLogSettings()
{
    // The format is selected first, so that the log is prepared with the new one. A failure to
    // prepare is not reported here, since HandleEvent prepares again before it writes.
    Log->Select(uint32_t(Format));
    Log->Prepare(Prop);
}

void TKroAlarmLog::WriteSnapshot()
{
    if (!IsWriting() || Log->Prepare(Prop) != 0)
        return;
    char buffer[SnapshotSize];
    if (Log->WriteHeaderOfNewFile(buffer, sizeof buffer, ItemList->FirstAlarmItem()) != 0)
        return;
    // With an empty item list the header call above still runs, with a null item; only the record
    // is left out.
    if (TKroAlarmItem* first = ItemList->FirstAlarmItem()) {
        Log->FormatStartupRecord(buffer, sizeof buffer, first);
        Log->WriteLine(buffer);
    }
}

int32_t* TKroAlarmLog::GetPropPtr() { return &Prop; }
// Start and Stop change LogReady alone, so the LogOn choice survives a stop.
void TKroAlarmLog::Start() { Prop |= LogReady; }
void TKroAlarmLog::Stop() { Prop &= ~LogReady; }

void TKroAlarmLog::SetPlainDialog(int flag)
{
    // DialogFlags also holds AlarmLogRetry, so only this one bit may change; assigning the whole
    // word would drop a waiting retry.
    if (flag)
        DialogFlags |= AlarmLogPlainDialog;
    else
        DialogFlags &= ~AlarmLogPlainDialog;
}
