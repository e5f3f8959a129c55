#pragma once

#include "gui/TKroMenu.h"

#include <cstdint>
#include <initializer_list>

// The manual menus of the RO states: "Manual control" of the main menu
// opens the menu of the unit's current state. Each entry posts its unit
// command (command base + offset); a menu passes on the commands it accepts
// as the event's unit command and ends with CmdManualDone, on which the main
// menu closes the whole menu stack. The entries are chosen from the facts
// at the moment the menu is built. A menu that keeps its process's state
// word closes itself once the process was stopped (it is no longer current).
class TKroMenuManual : public TKroMenu {
public:
    static constexpr uint32_t WindowNumber = 100;

    // processState none: the menu never closes itself.
    TKroMenuManual(TKroRect bounds, uint32_t commandBase, uint32_t* processState);

    void HandleEvent(TKroEvent& event) override;

    uint32_t GetCommandBase() const { return CommandBase; }

protected:
    // An entry of "[Manual]" line `line` posting base + offset.
    void AddEntry(int line, uint32_t offset);
    void Accept(std::initializer_list<uint32_t> offsets);
    // The unit command posted for an accepted offset.
    virtual uint32_t PostedOffset(uint32_t offset);
    // Posted when the process stopped being current.
    virtual uint32_t SelfCloseCommand();

private:
    uint32_t CommandBase;
    uint32_t* ProcessState;
    uint32_t AcceptedMask = 0;
    int32_t Rows = 0;
};

// What the standby menu is built from.
struct TKroManualStandbyFacts {
    bool ManualStop = false;
    // The storage tank is at its high level; a missing tank is not full.
    bool StorageTankFull = false;
    // The raw-water tank is present and at its low level.
    bool RawWaterTankLow = false;
    bool StandbyRinseEnabled = false;
    bool MaintenanceAvailable = false;
    bool MaintenanceLocked = false;
};

class TKroMenuManualStandby : public TKroMenuManual {
public:
    TKroMenuManualStandby(TKroRect bounds, uint32_t commandBase, uint32_t* processState,
        const TKroManualStandbyFacts& facts);

protected:
    uint32_t PostedOffset(uint32_t offset) override;
};

class TKroMenuManualProduction : public TKroMenuManual {
public:
    TKroMenuManualProduction(TKroRect bounds, uint32_t commandBase, uint32_t* processState, bool inLastPhase,
        bool productionRinseEnabled);
};

class TKroMenuManualRinse : public TKroMenuManual {
public:
    TKroMenuManualRinse(TKroRect bounds, uint32_t commandBase, uint32_t* processState, bool manualStop,
        bool storageTankFull);

protected:
    TKroMenuManualRinse(TKroRect bounds, uint32_t commandBase, uint32_t* processState, bool manualStop,
        bool storageTankFull, uint32_t stopOffset);
};

// The standby interval rinse: as the rinse, its stop posting +10.
class TKroMenuManualRinseIntervall : public TKroMenuManualRinse {
public:
    TKroMenuManualRinseIntervall(TKroRect bounds, uint32_t commandBase, uint32_t* processState, bool manualStop,
        bool storageTankFull);
};

// The production interval rinse: only its stop, though a stop of the
// installation (+2) is accepted too.
class TKroMenuManualRinseIntervallProd : public TKroMenuManual {
public:
    TKroMenuManualRinseIntervallProd(TKroRect bounds, uint32_t commandBase, uint32_t* processState);
};

class TKroMenuManualMaintenance : public TKroMenuManual {
public:
    TKroMenuManualMaintenance(TKroRect bounds, uint32_t commandBase, uint32_t* processState, bool atStop);

protected:
    uint32_t SelfCloseCommand() override;
};

// Switched off: "Start installation" leaves the state (+9).
class TKroMenuManualStandbyStop : public TKroMenuManual {
public:
    TKroMenuManualStandbyStop(TKroRect bounds, uint32_t commandBase);
};

class TKroMenuManualAlarm : public TKroMenuManual {
public:
    TKroMenuManualAlarm(TKroRect bounds, uint32_t commandBase);
};

class TKroRoAlarm;
class TKroRoMaintenance;
class TKroRoProduction;
class TKroRoRinse;
class TKroRoRinseIntervall;
class TKroRoRinseIntervallProd;
class TKroRoStandby;
class TKroRoStandbyStop;

// The manual menu of each RO state in the display's menu rectangle, with the
// facts of the state's unit (its owner) and tanks taken now; none without a
// display.
TKroView* CreateManualMenuFor(TKroRoStandby& state);
TKroView* CreateManualMenuFor(TKroRoProduction& state);
TKroView* CreateManualMenuFor(TKroRoRinse& state);
TKroView* CreateManualMenuFor(TKroRoRinseIntervall& state);
TKroView* CreateManualMenuFor(TKroRoRinseIntervallProd& state);
TKroView* CreateManualMenuFor(TKroRoMaintenance& state);
TKroView* CreateManualMenuFor(TKroRoStandbyStop& state);
TKroView* CreateManualMenuFor(TKroRoAlarm& state);
