#pragma once

#include "TKroControl.h"
#include "TKroElementList.h"
#include "core/TKroStreamableItem.h"

#include <cstdint>

class HKroStream;

// Bits of TKroMonitor::MonitorState.
enum : uint32_t {
    MonitorLatched = 0x1,
    // Set or cleared by the variant before each run.
    MonitorCondition = 0x2,
    MonitorActive = 0x4,
    MonitorChanged = 0x8,
    MonitorResetRequested = 0x10,
    // Alarm outputs count an active alarm as final only while it is marked.
    MonitorMarked = 0x20,
    MonitorBuilt = 0x40,
    // The alarm items offer an auto-reset choice for the monitor.
    MonitorOffersAutoReset = 0x80,
    // The next inactive run has the alarm outputs evaluate again.
    MonitorReportInactive = 0x100,
};

// Monitor state after construction.
constexpr uint32_t MonitorInitialState = MonitorMarked | MonitorBuilt | MonitorOffersAutoReset;

// Program flags, key "prg".
enum : uint32_t {
    ProgramEnabled = 0x2,
    ProgramLatching = 0x4,
    ProgramAutoReset = 0x8,
    // Latching as ProgramLatching, but not shown in the report.
    ProgramLatchingHidden = 0x1000,
};

// Capability flags of every monitor: listed by the alarm outputs (0x10),
// offered by the alarm-log settings dialog (0x20000) and by the item dialog
// of the alarm outputs (0x100000).
enum : uint32_t {
    MonitorAlarmItemFlag = 0x10,
    MonitorAlarmLogFlag = 0x20000,
    MonitorAlarmDialogFlag = 0x100000,
};
constexpr uint32_t MonitorFlags = MonitorAlarmItemFlag | MonitorAlarmLogFlag | MonitorAlarmDialogFlag;

// Capability flags that owners add to monitors which process phases demand
// (those of switches, measurements and tanks).
constexpr uint32_t MonitorPhaseItemFlags = 0x800008;

// Put into the event's signal word when a monitor served a reset request.
constexpr uint32_t SignalResetServed = 0x80;

// The settings group of a monitor, named after it. An owner with two
// monitors of one name loads the second from the second group of that name.
class TKroMonitorSettings : public TKroStreamable {
public:
    using TKroStreamable::TKroStreamable;

    void Load(TKroXML_Group* group) override;

    // Which group of the record's name the record loads from (0 the first).
    int Occurrence = 0;
};

// Watches one condition of its owner element: active after the on-delay
// while the condition holds, inactive after the off-delay while it is
// absent, both counted in 100 ms ticks. It counts only while armed (enabled
// by its program flags and, as a control, switched on and demanded).
// Activation latches an alarm when the program flags say so; while latched,
// PostAlarm puts the alarm mask into the event's signal word.
class TKroMonitor : public TKroControl {
public:
    // The record name is kept by pointer and must outlive the monitor.
    TKroMonitor(const char* recordName, uint32_t kindCode, TKroElement* owner, uint32_t alarmMask);
    ~TKroMonitor() override;

    // One run on the condition bit as the variant left it.
    void HandleEvent(TKroEvent& event) override;
    int IsChanged() override;
    int IsActive() override;
    // Appends the monitor's settings group to the record, which owns it from
    // then on. A monitor attaches to one record only.
    void AttachSettings(TKroStreamable* record) override;
    int HasFlag80() override;
    int IsArmed() override;
    void PostAlarm(TKroEvent& event) override;
    void ClearAlarm() override;
    void ResetDelay() override;

    virtual int IsActiveAndMarked();
    virtual void RequestReset();
    virtual void SetMark(int flag);
    virtual int IsLatched();
    // The status digit: "0" not demanded, "3" active, "2" timing, "1" idle.
    virtual const char* GetStatusText();
    virtual void WriteInfo(HKroStream* stream);

    TKroMonitorSettings* GetSettings() { return Settings; }
    // The group of the record's name the settings load from (0 the first).
    void SetSettingsOccurrence(int occurrence) { Settings->Occurrence = occurrence; }
    // The element list's status text taken at the last change of the active
    // state.
    const char* DescriptionText() const { return Description + 1; }

    uint32_t MonitorState = MonitorInitialState;
    // Seconds.
    uint32_t OnDelay = 0;
    // 100 ms ticks.
    uint32_t OnCounter = 0;
    // Seconds; only the switch monitor with off-delay stores it.
    uint32_t OffDelay = 0;
    uint32_t OffCounter = 0;
    uint32_t ProgramFlags = ProgramEnabled;
    uint32_t AlarmMask;

protected:
    // A comma and the description: how switch and limit monitors describe
    // an alarm.
    const char* CommaDescription() const { return Description; }
    // The first report lines of every monitor: the record's name and whether
    // the monitor is enabled.
    void WriteHeadLines(HKroStream* stream);

    TKroMonitorSettings* Settings;

private:
    void TakeDescription();

    bool SettingsAttached = false;
    // A comma, then the status text.
    char Description[1 + StatusTextSize] = ",";
};
