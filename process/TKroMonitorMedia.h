#pragma once

#include "TKroMonitor.h"

#include <cstdint>

class FTextGroup;

// Watches the network layer's status word: true while it is not 0. On-delay
// 1 s.
class TKroMonitorSMTP : public TKroMonitor {
public:
    // The status word is read in every run and must outlive the monitor.
    TKroMonitorSMTP(uint32_t kindCode, TKroElement* owner, const uint32_t* status);

    void HandleEvent(TKroEvent& event) override;

private:
    const uint32_t* Status;
};

// Watches the memory card's status word: true while it is not 0 and the
// same as in the previous run, so a code present for one pass only is
// ignored; each such run is reported as a change. The code names the
// trouble in the message. On-delay 2 s.
class TKroMonitorMMC : public TKroMonitor {
public:
    // The status word is read in every run and must outlive the monitor.
    TKroMonitorMMC(uint32_t kindCode, TKroElement* owner, const uint32_t* status);

    void HandleEvent(TKroEvent& event) override;
    // Keeps "[SD]"; the card names the monitor.
    void LoadTexts() override;
    const char* GetMessageText() override;

    uint32_t GetMessageCode() const { return MessageCode; }

private:
    const uint32_t* Status;
    // The status word of the previous run.
    uint32_t MessageCode = 0;
    FTextGroup* Section = nullptr;
};
