#pragma once

#include "TKroComponent.h"
#include "TKroDosingTankLink.h"
#include "TKroHwTankItems.h"

#include <cstddef>
#include <cstdint>

class TKroMonitorSwitch;
class TKroSlaveSwitch;
class TKroStreamableList;

// Element flag bit 0 of a tank: empty and not full, watched by its monitor.
constexpr uint32_t TankEmpty = 0x1;
// Element flag of a level switch that is left out of use (the dosing tank's
// high-level switch): the hardware panel does not show it.
constexpr uint32_t LevelSwitchUnused = 0x400;

// Reference codes of a tank's level switches.
constexpr uint32_t HighLevelSwitchCode = 1001;
constexpr uint32_t LowLevelSwitchCode = 1002;

// A component that reports the level of a tank: from its two level switches
// (slave switches inside the tank, saved as the "sub" groups of "sublist") or
// from a 0/4-20 mA level transmitter, whichever interface item is selected.
// In every tick pass the level flags follow the selected item; the tank
// monitor watches element flag bit 0 (empty and not full) and latches the
// "tank empty" alarm after 1 s.
class TKroTank : public TKroComponent {
public:
    // switchAlarmMask: the alarm mask of both level switches' monitors.
    TKroTank(uint32_t referenceCode, uint32_t switchAlarmMask);
    ~TKroTank() override;

    // The level switches read their inputs, then (in a tick pass) the level
    // flags follow the selected item.
    void HandleEvent(TKroEvent& event) override;
    // The selected item's properties page, titled with the display name.
    TKroView* CreateProgramDialog() override;
    void ControlOn(uint32_t value) override;
    const char* GetValueText() override;
    // Clears the change flags and answers 1.
    int UpdateStatus() override;
    void RunMonitors(TKroEvent& event) override;
    void UpdateDisplayName() override;
    TKroControl* GetOwnedControls(int& count) override;
    // The component's binding, then the selected item enables the tank and
    // sets its capability flag 2 by the inputs it finds bound.
    void AttachHardware() override;
    const char* GetDisplayText() override;
    // The level in percent.
    void CopyValueText(char* buffer, size_t size) override;
    void WriteReport(HKroStream* stream) override;
    int TakeRedrawRequest() override;

    // Full: level flags bit 0.
    virtual int IsHighLevel();
    // Empty and not full: level flags bit 1 (2) while bit 0 is clear.
    virtual int IsLowLevel();
    // A level switch is bound, or the tank's own interface is.
    virtual int HasLevelInput();
    virtual int HasLevelInput2();
    virtual const char* GetLevelUnit();
    virtual int GetLevelKind();

    TKroSlaveSwitch* GetHighSwitch() const { return HighSwitch; }
    TKroSlaveSwitch* GetLowSwitch() const { return LowSwitch; }
    TKroMonitorSwitch* GetTankMonitor() const { return TankMonitor; }
    // The level in percent that the last redraw question found.
    int32_t GetLevel() const { return LevelValue; }
    uint32_t GetLevelFlags() const { return LevelFlags; }

    // Seconds; kept for the tank dialog.
    int32_t Delay = 4;

protected:
    // Puts the monitor's settings group behind the tank monitor's, before
    // "sublist".
    void AttachSecondMonitor(TKroMonitorSwitch* monitor);
    // Takes the level in percent; a changed level asks for a redraw.
    void RefreshLevel();
    // Answers a pending redraw of the exposed view (or a state change) and
    // clears it.
    int TakeRedraw();

    TKroMonitorSwitch* TankMonitor;
    TKroSlaveSwitch* HighSwitch;
    TKroSlaveSwitch* LowSwitch;
    // Owned by the settings record.
    TKroStreamableList* SubList;
    int32_t LastLevel = 0;
    int32_t LevelValue = 0;
    // LevelFull and LevelEmpty of the selected item.
    uint32_t LevelFlags = LevelFull;
};

// A product-water (element kind 68) or raw-water (84) storage tank: level
// switches or a level transmitter. The product tank raises no tank-empty
// alarm.
class TKroStorageTank : public TKroTank {
public:
    TKroStorageTank();

    // The tank's; the product tank then switches its tank monitor off.
    void Initialise() override;
};

// A dosing-chemical tank. Only its low-level switch runs; its own dosing
// monitor watches the empty state and is what phases, alarms and logs
// choose. A dosing pump that links the tank asks it whether it is empty and
// tells it whether the pump is bound.
class TKroDosingTank : public TKroTank, public TKroDosingTankLink {
public:
    TKroDosingTank();
    ~TKroDosingTank() override;

    // The low-level switch, then element flag bit 0 := IsLowLevel, then the
    // dosing monitor.
    void RunMonitors(TKroEvent& event) override;
    TKroControl* GetOwnedControls(int& count) override;
    // The tank's; the dosing monitor runs while a level input is bound.
    void AttachHardware() override;
    int IsLoggable() override;
    const char* GetValueText() override;
    int UpdateStatus() override;
    void UpdateDisplayName() override;
    // Whether a bound dosing pump links the tank.
    int HasLevelInput2() override;
    // Without a bound level input only a linked tank answers, by its level.
    int TakeRedrawRequest() override;
    // The tank's: empty and not full.
    int IsLowLevel() override;
    // 1 while a bound dosing pump links the tank, 0 otherwise.
    void SetPumpLink(uint8_t flag) override;

    TKroMonitorSwitch* GetDosingMonitor() const { return DosingMonitor; }

private:
    TKroMonitorSwitch* DosingMonitor;
    uint8_t PumpLink = 0;
};
