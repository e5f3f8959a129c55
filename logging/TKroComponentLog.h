#pragma once

#include "process/TKroElement.h"

#include <cstdint>

class TKroLog;
class TKroReferenceList;

// Bits of TKroComponentLog::HeaderRequest: a header before the next record.
enum : int32_t {
    // Set at construction: a header before the first record after a start.
    ComponentLogHeaderAtStart = 0x1,
    // Set by the component log dialog when the choice of components changed.
    ComponentLogHeaderChoice = 0x2,
};

// The component value log of a medium: every "time" minutes one record of
// the values of the chosen components (those offered for value logging).
// In CSV with LogLimitMode the column header is repeated after every "limit"
// records. Failed writes are not retried.
class TKroComponentLog : public TKroElement {
public:
    explicit TKroComponentLog(TKroElement* medium);
    ~TKroComponentLog() override;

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
    int32_t* GetHeaderRequestPtr() { return &HeaderRequest; }
    bool IsWriting() const;

    int32_t Prop;
    int32_t Format = 0;
    int32_t Time = 10;
    int32_t Limit = 10;
    uint32_t SecondCounter = 0;
    uint32_t LineCounter = 0;
    int32_t HeaderRequest = ComponentLogHeaderAtStart;

private:
    // The header; resets the header request and the line counter. The write's result.
    int WriteHeader(char* buffer, size_t size);

    TKroLog* Log;
    TKroElement* Medium;
    // Owned by the settings record.
    TKroReferenceList* List;
};
