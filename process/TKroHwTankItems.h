#pragma once

#include "TKroHwMeasureItems.h"

#include <cstdint>

class HKroStream;
class TKroSlaveSwitch;

// Level bits a tank item answers (TKroHwInterfaceItem::LevelState).
enum : int {
    LevelFull = 0x1,
    LevelEmpty = 0x2,
};

// Element flag of a high-level switch: its off-delay is the item's "delay"
// even while both switches are bound.
constexpr uint32_t LevelSwitchDelayed = 0x10;

// The unit choice of a tank's level transmitter: mA only.
extern const TKroOptionEntry TankLevelUnitTable[2];

// A tank's level from two level switches ("Input", channel type 3, digital
// inputs): each switch is a slave switch of the tank bound to its own input,
// and the level follows their monitors. The switches are recounted at every
// question, so a switch bound in the editor counts from the next tick.
class TKroHwTankItem : public TKroHwInterfaceItem {
public:
    // The switches belong to the tank; the item only reads and sets them up.
    TKroHwTankItem(TKroSlaveSwitch* high, TKroSlaveSwitch* low);

    // Set-up after loading: initialises both switches, then counts them.
    void Hook() override;
    // Counts the bound switches, then sets their delays.
    void CountSwitches();
    // Both switch monitors without delays; a single switch (or a high switch
    // with LevelSwitchDelayed) gets "delay" as its off-delay.
    void ApplyDelays();
    // Either switch is bound.
    int IsBound() override;
    // 100 full, 0 empty, 50 between the switches or without any.
    int LevelPercent() override;
    // LevelFull and LevelEmpty by the active switch monitors (both with two
    // switches that are both active); 0 without a bound switch.
    int LevelState() override;
    // The control is enabled while a switch is bound, and carries capability
    // flag 2 while exactly one is.
    void ApplyCapabilities(TKroControl* control) override;
    // With one bound switch the delay line and an empty line, then both
    // switches' reports with an empty line between them.
    void Report(HKroStream* stream) override;

    TKroSlaveSwitch* GetHighSwitch() const { return High; }
    TKroSlaveSwitch* GetLowSwitch() const { return Low; }
    int GetSwitchCount() const { return SwitchCount; }

    // Seconds.
    int32_t Delay = 4;

private:
    bool IsHighBound() const;
    bool IsLowBound() const;
    bool IsHighActive() const;
    bool IsLowActive() const;

    TKroSlaveSwitch* High;
    TKroSlaveSwitch* Low;
    int SwitchCount = 0;
};

// The level switches of a dosing-chemical tank; its properties page is the
// dosing tank's.
class TKroHwDosingTankItem : public TKroHwTankItem {
public:
    using TKroHwTankItem::TKroHwTankItem;
};

// A tank's level from a 0/4-20 mA transmitter (channel type 4, 0-20 mA
// inputs): the channel's average in tenths of a mA, compared with "rmn"
// (empty) and "rmx" (full), which are tenths of a mA as well.
class TKroHwCurrentTankItem : public TKroHwCurrentIItem {
public:
    TKroHwCurrentTankItem();

    // Reads the level from the bound channel: LevelFull at "rmx" and above,
    // else LevelEmpty at "rmn" and below, else 0; 0 without a channel.
    int LevelState() override;
    // The level of the last LevelState between "rmn" (0) and "rmx" (100).
    int LevelPercent() override;
    // Capability flag 2 while a channel is bound.
    void ApplyCapabilities(TKroControl* control) override;

    int32_t GetLevel() const { return Level; }

private:
    int32_t Level = 0;
};

// The level transmitter of a dosing-chemical tank; its properties page is
// the dosing tank's.
class TKroHwCurrentDosingTankItem : public TKroHwCurrentTankItem {
public:
    using TKroHwCurrentTankItem::TKroHwCurrentTankItem;
};
