#pragma once

#include "TKroRoCounter.h"
#include "process/TKroUnit.h"

#include <cstdint>

class FTextGroup;
class TKroNovRAM;
class TKroProcess;
class TKroRoAlarm;
class TKroRoMaintenance;
class TKroRoProduction;
class TKroRoRegeneration;
class TKroRoRinse;
class TKroRoRinseIntervall;
class TKroRoRinseIntervallProd;
class TKroRoStandby;
class TKroRoStandbyStop;
class TKroStaticText;
class TKroStatusBar;
class TKroTank;

// Unit command offsets from the unit's command base.
enum : uint32_t {
    RoCmdStartProduction = 1,
    RoCmdStopProduction = 2,
    RoCmdRinseNow = 3,
    RoCmdStopRinse = 4,
    RoCmdMaintenanceMenu = 5,
    RoCmdNextMaintenanceStep = 6,
    RoCmdRestartMaintenance = 7,
    RoCmdLeaveMaintenance = 8,
    RoCmdLeaveStandbyStop = 9,
    RoCmdStopIntervalRinse = 10,
    RoCmdLeaveAlarm = 11,
    RoCmdStartMaintenance = 12,
};

// Bits of the unit's demand word.
enum : uint32_t {
    DemandPass = 0x1,
    // The storage tank asks for water.
    DemandTank = 0x2,
    // A manual start is pending until the tank is full.
    DemandManualStart = 0x4,
};

// Bits of the unit's own flags.
enum : uint32_t {
    UnitManualStop = 0x10,
    // A start command arrived in this pass.
    UnitStartArrived = 0x100,
};

// "sup": the state the unit resumes in after a restart.
enum : int32_t {
    StartupStandby = 0,
    StartupRinse = 1,
    StartupSwitchedOff = 2,
};

// The RO unit (reference code 3000): it owns the nine RO states and, once
// per pass, chooses the current one from the unit commands, the storage
// tank's level, the alarm signals its current phase collects, the states'
// own ends and the standby hold. It resumes its state after a restart, keeps
// the maintenance counter and posts its status. Keys behind the unit's:
// "sup", "tklink", "rwlink", "maint".
class TKroRO_Unit : public TKroUnit {
public:
    TKroRO_Unit(TKroRect bounds, TKroNovRAM* cellStore);
    ~TKroRO_Unit() override;

    // The state machine.
    void HandleEvent(TKroEvent& event) override;
    // The element's texts, then "[Unit]".
    void LoadTexts() override;
    // The tanks by their links; a link to a missing tank becomes 0.
    void ResolveLinks(TKroGroup* elementList) override;
    // The unit's initialisation, then the restore of the state it ran in
    // and the maintenance counter.
    void Initialise() override;
    void Draw() override;
    void Expose() override;
    void Conceal() override;
    // Passed to every process; the count-downs follow the current process.
    void SettingsChanged() override;
    TKroView* CreateManualMenu() override;
    TKroView* CreateRelationDialog() override;
    int IsLoggable() override;
    void WriteReport(HKroStream* stream) override;
    void GetMaintenanceCounter(uint32_t** production, uint32_t** maintenance) override;
    // 0 clears the production counter, 1 the maintenance counter.
    void ResetMaintenanceCounter(int which) override;
    // The maintenance state's Enable or Disable.
    void EnableMaintenance(int enable) override;

    // EvNotify with notify bit 0x40 and the current process's status code.
    void PostStatus(TKroEvent& event);

    TKroProcess* GetCurrent() const;
    TKroRoProduction* GetProduction() const { return Production; }
    TKroRoRinse* GetRinse() const { return Rinse; }
    TKroRoRinseIntervall* GetStandbyRinse() const { return StandbyRinse; }
    TKroRoRinseIntervallProd* GetProductionRinse() const { return ProductionRinse; }
    TKroRoMaintenance* GetMaintenance() const { return Maintenance; }
    TKroRoStandby* GetStandby() const { return Standby; }
    TKroRoStandbyStop* GetStandbyStop() const { return StandbyStop; }
    TKroRoAlarm* GetAlarm() const { return Alarm; }
    TKroRoRegeneration* GetRegeneration() const { return Regeneration; }
    TKroStatusBar* GetStatusBar() const { return StatusBar; }
    TKroStaticText* GetManualStopText() const { return ManualStopText; }
    TKroTank* GetStorageTank() const { return StorageTank; }
    TKroTank* GetRawWaterTank() const { return RawWaterTank; }
    uint32_t GetDemandWord() const { return DemandWord; }
    uint32_t GetUnitFlags() const { return UnitFlags; }

    int32_t StartupMode = StartupStandby;
    int32_t StorageTankLink = 0;
    int32_t RawWaterTankLink = 0;
    int32_t MaintenanceCell = NoCounterCell;

private:
    void TakeTankLevel();
    void EnterManualStop();
    void LeaveManualStop();
    // The candidate by the rules of the current process's kind.
    TKroProcess* ChooseProcess(TKroProcess* old, TKroEvent& event);
    void ChangeTo(TKroProcess* candidate, TKroProcess* old, TKroEvent& event);
    int32_t KindOf(TKroProcess* process) const;
    bool IsInhibit(TKroProcess* process) const;
    void SetCurrent(TKroProcess* process);
    // The state to resume in, by the NovRAM markers and "sup".
    TKroProcess* RestoredProcess();

    uint32_t PostStatusRequest = 1;
    uint32_t DemandWord = 0;
    uint32_t UnitFlags = 0;
    TKroNovRAM* CellStore;
    TKroRoProduction* Production;
    TKroRoRinse* Rinse;
    TKroRoRinseIntervall* StandbyRinse;
    TKroRoRinseIntervallProd* ProductionRinse;
    TKroRoMaintenance* Maintenance;
    TKroRoStandby* Standby;
    TKroRoStandbyStop* StandbyStop;
    TKroRoAlarm* Alarm;
    TKroRoRegeneration* Regeneration;
    TKroRoCounter MaintenanceCounter;
    TKroTank* StorageTank = nullptr;
    TKroTank* RawWaterTank = nullptr;
    const FTextGroup* Texts = nullptr;
    // Owned; shown in the status bar only while it is inserted there.
    TKroStatusBar* StatusBar;
    TKroStaticText* ManualStopText;
};
