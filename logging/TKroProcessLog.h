#pragma once

#include "hardware/HardwareAccess.h"
#include "process/TKroElement.h"

#include <cstdint>

class TKroLog;
class TKroReferenceList;

// Bit of TKroProcessLog::BlockFlags: the power-failure block is still to be
// written (once after every start).
constexpr uint32_t ProcessLogPowerFailBlock = 0x10;

// The process log of a medium: one line whenever a process phase begins,
// with the RO units' states and the relay components that are on. The
// first line after a start is preceded by the power-failure block with the
// time the device went off and the time it started again, also when the log
// is switched on later.
class TKroProcessLog : public TKroElement {
public:
    static constexpr int BlockRuleLength = 53;

    explicit TKroProcessLog(TKroElement* medium);
    ~TKroProcessLog() override;

    void HandleEvent(TKroEvent& event) override;
    TKroView* CreateProgramDialog() override;
    int IsLoggable() override;
    void WriteReport(HKroStream* stream) override;

    virtual void ApplyLogSettings();
    virtual int32_t* GetPropPtr();
    virtual void Start();
    virtual void Stop();

    TKroLog* GetLog() const { return Log; }
    TKroElement* GetMedium() const { return Medium; }
    TKroReferenceList* GetList() const { return List; }
    bool IsWriting() const;

    int32_t Prop = 0;
    int32_t Format = 3;
    uint32_t BlockFlags = ProcessLogPowerFailBlock;

private:
    void WritePowerFailBlock();

    // The clock when the device started (the log is made at start-up).
    RtcTime Started {};
    TKroLog* Log;
    TKroElement* Medium;
    // Owned by the settings record.
    TKroReferenceList* List;
};
