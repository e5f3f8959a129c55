/*
 * Turns a condition bit into a delayed, optionally latched alarm. A variant sets MonitorCondition,
 * then HandleEvent counts ticks, switches the active state and flags changes in the event, and
 * PostAlarm carries a latched alarm into the signal word. Active and latched are separate: the
 * first follows the condition, the second can outlast it. The program flags and on-delay are
 * stored through a settings record that may pass to the owner's record, which decides who deletes
 * it.
 */
#include "TKroMonitor.h"

#include "core/LanguageTexts.h"
#include "core/ObjectRegistry.h"
#include "core/ReportLines.h"
#include "core/ServiceHook.h"
#include "core/TKroEvent.h"
#include "core/TKroStreamableLeaves.h"
#include "core/TKroXML_Group.h"
#include "hardware/HKroStream.h"

#include <cstdio>

namespace {

constexpr uint32_t CounterLimit = 0xFFFFFFFF;
constexpr uint64_t TicksPerSecond = 10;

const char* OnOffText(const FTextGroup* general, bool on) { return SectionLine(general, on ? 1 : 2); }

} // namespace

void TKroMonitorSettings::Load(TKroXML_Group* group)
{
    // Only a later group of the same name needs the search below; Occurrence 1 loads from the
    // second group. If there are too few groups, the fields keep their present values.
    if (Occurrence == 0 || !group) {
        TKroStreamable::Load(group);
        return;
    }
    TKroXML_List* groups = group->FindList(ItemTag);
    if (!groups)
        return;
    if (Occurrence < groups->Count()) {
        TKroXML_Group* own = groups->Group(Occurrence);
        for (TKroObject* child = First; child; child = child->Link) {
            ServiceHook();
            static_cast<TKroStreamableItem*>(child)->Load(own);
        }
    }
    delete groups;
}

TKroMonitor::TKroMonitor(const char* recordName, uint32_t kindCode, TKroElement* owner, uint32_t alarmMask)
    : TKroControl(kindCode, owner)
    , AlarmMask(alarmMask)
    , Settings(new TKroMonitorSettings(recordName))
{
    CapabilityFlags = MonitorFlags;
    // The record items work on the monitor's own fields by address, so a loaded setting takes
    // effect on the next run.
    Settings->Append(new TKroStreamableHexInt("prg", reinterpret_cast<int32_t*>(&ProgramFlags)));
    Settings->Append(new TKroStreamableInt("dly", reinterpret_cast<int32_t*>(&OnDelay)));
}

TKroMonitor::~TKroMonitor()
{
    // After AttachSettings the owner's record deletes the settings; deleting them here too would
    // free them twice.
    if (!SettingsAttached)
        delete Settings;
}

void TKroMonitor::HandleEvent(TKroEvent& event)
{
    // The changed bit lasts for one run, so IsChanged has to be asked before the next one.
    MonitorState &= ~MonitorChanged;
    const bool tick = event.TickBits & Tick100Ms;

    if (!IsArmed()) {
        // Without auto-reset a latched alarm survives disarming.
        if (ProgramFlags & ProgramAutoReset)
            MonitorState &= ~MonitorLatched;
        OnCounter = 0;
        OffCounter = 0;
        // Asked to report an inactive run (its owner's settings changed), a
        // monitor that was not active has the alarm outputs evaluate again
        // but is no change of its own: no alarm came or went.
        if (MonitorState & (MonitorActive | MonitorReportInactive))
            event.What |= EvMonitorChanged;
        if (MonitorState & MonitorActive)
            MonitorState |= MonitorChanged;
        MonitorState &= ~MonitorActive;
    } else if (MonitorState & MonitorCondition) {
        // The counter stops at its limit instead of wrapping to 0, which would start the delay
        // anew.
        if (tick && OnCounter < CounterLimit)
            ++OnCounter;
        OffCounter = 0;
        // The product is formed in 64 bits because a large delay times 10 exceeds 32. With OnDelay
        // 3 the monitor becomes active on the 30th tick; with 0 it does so at once, even on an
        // event without a tick.
        if (OnCounter >= uint64_t(OnDelay) * TicksPerSecond) {
            if (!(MonitorState & MonitorActive)) {
                MonitorState |= MonitorChanged;
                event.What |= EvMonitorChanged;
                TakeDescription();
            }
            MonitorState |= MonitorActive;
            // The latch is set again on each active run, not just on the change.
            if (ProgramFlags & (ProgramLatching | ProgramLatchingHidden))
                MonitorState |= MonitorLatched;
        }
    } else {
        if (tick && OffCounter < CounterLimit)
            ++OffCounter;
        OnCounter = 0;
        // Unlike the on-delay this comparison is strict: OffDelay 0 still takes one tick without
        // the condition, and OffDelay 2 ends on the 21st.
        if (OffCounter > uint64_t(OffDelay) * TicksPerSecond) {
            if (MonitorState & MonitorActive) {
                MonitorState |= MonitorChanged;
                event.What |= EvMonitorChanged;
                TakeDescription();
            }
            MonitorState &= ~MonitorActive;
            if (ProgramFlags & ProgramAutoReset)
                MonitorState &= ~MonitorLatched;
        }
    }

    MonitorState &= ~MonitorReportInactive;
}

// The status text of the units at the moment of the change, kept with this
// monitor so that a later change of another monitor does not rewrite it.
void TKroMonitor::TakeDescription()
{
    // The text goes behind the leading comma, which stays in place for CommaDescription. Without
    // an element list the description is left blank.
    char* text = Description + 1;
    text[0] = '\0';
    if (auto* list = dynamic_cast<TKroElementList*>(Registry.RegElementList))
        list->BuildStatusText(text, StatusTextSize);
}

int TKroMonitor::IsChanged() { return MonitorState & MonitorChanged; }
int TKroMonitor::IsActive() { return MonitorState & MonitorActive; }

void TKroMonitor::AttachSettings(TKroStreamable* record)
{
    if (!record || SettingsAttached)
        return;
    record->Append(Settings);
    SettingsAttached = true;
}

int TKroMonitor::HasFlag80() { return MonitorState & MonitorOffersAutoReset; }

int TKroMonitor::IsArmed()
{
    constexpr uint8_t armed = ControlSwitchedOn | ControlDemanded;
    // Comparing with the whole mask demands both control bits; a plain test would accept either
    // one.
    return (ControlState & armed) == armed && (ProgramFlags & ProgramEnabled);
}

void TKroMonitor::PostAlarm(TKroEvent& event)
{
    if (MonitorState & MonitorLatched) {
        event.What |= EvAlarmSignal;
        event.SignalWord |= AlarmMask;
    }
    // This follows the latch step, so a pending reset takes the mask out again for this event. The
    // latched bit itself is not touched here, and the on-delay starts over.
    if (MonitorState & MonitorResetRequested) {
        event.SignalWord &= ~AlarmMask;
        event.SignalWord |= SignalResetServed;
        OnCounter = 0;
        MonitorState &= ~MonitorResetRequested;
    }
}

// OnCounter is kept, so an armed monitor whose condition still holds becomes active again on its
// next run, without waiting for the delay. ResetDelay makes it wait.
void TKroMonitor::ClearAlarm() { MonitorState &= ~uint32_t(MonitorLatched | MonitorActive); }
void TKroMonitor::ResetDelay() { OnCounter = 0; }

int TKroMonitor::IsActiveAndMarked()
{
    constexpr uint32_t both = MonitorActive | MonitorMarked;
    return (MonitorState & both) == both;
}

void TKroMonitor::RequestReset() { MonitorState |= MonitorResetRequested; }

void TKroMonitor::SetMark(int flag)
{
    if (flag)
        MonitorState |= MonitorMarked;
    else
        MonitorState &= ~MonitorMarked;
}

int TKroMonitor::IsLatched() { return MonitorState & MonitorLatched; }

const char* TKroMonitor::GetStatusText()
{
    // The order decides the digit: a monitor not demanded reads "0" even if still marked active,
    // and an active one has a nonzero counter too, so "3" must be tested before "2".
    if (!(ControlState & ControlDemanded))
        return "0";
    if (MonitorState & MonitorActive)
        return "3";
    if (OnCounter != 0)
        return "2";
    return "1";
}

void TKroMonitor::WriteHeadLines(HKroStream* stream)
{
    stream->WriteLine(Settings->Tag());
    WriteReportLine(stream, SectionLine(LanguageSection("[DialogMonitor]"), 0),
        OnOffText(LanguageSection("[General]"), ProgramFlags & ProgramEnabled));
}

void TKroMonitor::WriteInfo(HKroStream* stream)
{
    WriteHeadLines(stream);
    if (!(ProgramFlags & ProgramEnabled))
        return;
    const FTextGroup* dialog = LanguageSection("[DialogMonitor]");
    const FTextGroup* general = LanguageSection("[General]");
    WriteReportLine(stream, SectionLine(dialog, 3), OnOffText(general, ProgramFlags & ProgramLatching));
    // Auto-reset is reported only with visible latching; a monitor latching through
    // ProgramLatchingHidden shows latching as off and omits this line.
    if (ProgramFlags & ProgramLatching)
        WriteReportLine(stream, SectionLine(dialog, 4), OnOffText(general, ProgramFlags & ProgramAutoReset));
    char line[200];
    std::snprintf(line, sizeof line, " %-18s : %d s", SectionLine(dialog, 5), int(OnDelay));
    stream->WriteLine(line);
}
