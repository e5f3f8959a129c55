#pragma once

#include "process/TKroModule.h"

#include <cstdint>

class TKroAlarmLog;
class TKroStreamable;
class TKroStreamableList;

// Kind words of the media: the capability flags of a medium's logs and the
// relation mask of the medium.
enum : uint32_t {
    MediaEmail = 256,
    MediaEthernet = 512,
    MediaMemoryCard = 1024,
    MediaSerial = 2048,
    MediaHardDisk = 32768,
};

// Capability flags of every medium's reference control.
constexpr uint32_t MediaFlag = 0x40;

// Bit of a medium's "prop": the medium is activated (card, e-mail).
constexpr int32_t MediaActivated = 0x1;

// A destination of process data (memory card, serial outputs, e-mail, the
// alarm history) or the network settings. Its program dialog is the list of
// its sub-elements (its logs) whose capability flags meet its relation mask.
class TKroMedia : public TKroModule {
public:
    TKroMedia();

    virtual int32_t* GetPropPtr();
    bool IsActivated() const { return (Prop & MediaActivated) != 0; }

    // "prop": the activation word.
    int32_t Prop = 0;
};

// A medium with logs: it owns its alarm log (and, by kind, a component and a
// process log) as sub-elements, whose settings groups it keeps as "sub"
// groups of its "sublist" in the order alarm log, component log, process log.
class TKroMediaMonitor : public TKroMedia {
public:
    explicit TKroMediaMonitor(uint32_t kind);

    // The module's (every log initialised), then the alarm log's start-up
    // record.
    void Initialise() override;

    TKroAlarmLog* GetAlarmLog() const { return AlarmLog; }
    uint32_t GetKind() const { return Kind; }

protected:
    // Inserts the log as a sub-element whose reference control carries the
    // kind word, and adds its settings group to "sublist".
    void AddLog(TKroElement* log, TKroStreamable* settings);

    uint32_t Kind;
    TKroAlarmLog* AlarmLog;

private:
    // Owned by the settings record; it does not own the logs.
    TKroStreamableList* SubList;
};
