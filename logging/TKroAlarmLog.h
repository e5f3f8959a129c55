#pragma once

#include "TKroAlarm.h"

#include <cstdint>

class TKroLog;

// Bits of TKroAlarmLog::DialogFlags.
enum : int32_t {
    // The plain properties dialog is used (no choice of alarms).
    AlarmLogPlainDialog = 0x4,
    // A failed write waits for its retry.
    AlarmLogRetry = 0x8,
};

// The alarm log of a medium: one record for every came or went edge of the
// alarms it watches, written through its own log engine. It lives inside its
// medium (settings group "sub" of the medium's "sublist"); its items are
// evaluated only while a record is made. A failed record is written again
// five seconds later, together with every other pending one.
class TKroAlarmLog : public TKroAlarm {
public:
    static constexpr int RetrySeconds = 5;
    static constexpr size_t SnapshotSize = 256;

    explicit TKroAlarmLog(TKroElement* medium);
    ~TKroAlarmLog() override;

    using TKroAlarm::Reset;

    void HandleEvent(TKroEvent& event) override;
    // The engine's Flush.
    void Reset() override;
    TKroView* CreateProgramDialog() override;
    // The view's Enter, then the engine's mode := "prop".
    void Enter() override;
    void AttachHardware() override;
    void SetHardwareNumber(uint8_t number) override;
    int IsLoggable() override;
    void WriteReport(HKroStream* stream) override;
    void DetachHardware() override;

    // Selects the stored format, then prepares the day file.
    virtual void ApplyLogSettings();
    // The start-up record: the header of a new file, then a record of the
    // first item (normally the power failure).
    virtual void WriteSnapshot();
    virtual int32_t* GetPropPtr();
    virtual void Start();
    virtual void Stop();
    virtual void SetPlainDialog(int flag);

    TKroLog* GetLog() const { return Log; }
    TKroElement* GetMedium() const { return Medium; }
    bool IsWriting() const;

    int32_t DialogFlags = AlarmLogPlainDialog;
    int32_t Prop = 0;
    int32_t Format = 0;
    uint8_t RetryCountdown = 0;

private:
    bool IsLogged(TKroAlarmItem* item) const;
    bool HasPendingItem() const;
    // Header of a new file, then the item's record; the record's result.
    int WriteItem(TKroAlarmItem* item, char* buffer, size_t size);

    TKroLog* Log;
    TKroElement* Medium;
};
