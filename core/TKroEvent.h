#pragma once

#include <cstdint>

// Request bits of TKroEvent::What.
enum : uint32_t {
    EvInputChanged = 0x1,
    EvTick = 0x2,
    EvTouch = 0x4,
    EvOutputChanged = 0x8,
    EvCurrentInChanged = 0x10,
    EvCommand = 0x20,
    EvNotify = 0x80,
    EvPhaseStarted = 0x200,
    EvAlarmSignal = 0x400,
    EvConductivityChanged = 0x1000,
    EvTemperatureChanged = 0x2000,
    EvMonitorChanged = 0x4000,
    EvAlarmMessage = 0x8000,
};

// Time bits of TKroEvent::TickBits.
enum : uint8_t {
    Tick100Ms = 1,
    TickSecond = 2,
    TickMinute = 4,
};

// TKroEvent::TouchState.
enum : uint32_t {
    TouchDown = 1,
    TouchUp = 2,
};

// Notification bits of TKroEvent::NotifyBits (posted together with EvNotify).
enum : uint32_t {
    NotifyAlarmDialogOpened = 0x2,
    NotifyAlarmDialogClosed = 0x4,
    NotifyMainMenuOpened = 0x8,
    NotifyMainMenuClosed = 0x10,
    NotifyBacklightTest = 0x20,
    NotifyProcessStatus = 0x40,
};

// Alarm message bits of TKroEvent::AlarmWord.
enum : uint32_t {
    AlarmCame = 1,
    AlarmWent = 2,
    AlarmResetRequest = 4,
    AlarmResetDone = 8,
};

// Bits of TKroEvent::PassFlags.
enum : uint32_t {
    PassAlarmDialogClosed = 1,
};

// Alarm masks a latched monitor ORs into TKroEvent::SignalWord.
enum : uint32_t {
    SignalProcessAlarm = 1,
    SignalExternalRegeneration = 64,
};

// The one event record of the device, partly cleared at the start of every
// pass and handed down the object tree.
class TKroEvent {
public:
    TKroEvent() = default;
    virtual ~TKroEvent() = default;

    void ClearInput();
    void ClearAlarmSignal();

    uint32_t What = 0;
    uint8_t TickBits = 0;
    uint32_t TouchState = 0;
    uint32_t TouchX = 0;
    uint32_t TouchY = 0;
    uint32_t Command = 0;
    uint32_t LastCommand = 0;
    uint32_t NotifyBits = 0;
    uint32_t NotifyValue = 0;
    uint32_t AlarmWord = 0;
    uint32_t PassFlags = 0;
    uint32_t UnitCommand = 0;
    uint32_t UnitCommandSource = 0;
    uint32_t SignalWord = 0;
    uint32_t CloseRequest = 0;
};
