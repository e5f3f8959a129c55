#pragma once

#include "TKroElement.h"

#include <cstddef>
#include <cstdint>

class TKroMonitorCounter;
class TKroUnit;

// "maint" bit 0: maintenance monitoring on.
constexpr int32_t MaintenanceMonitoring = 0x1;

// The element that stands for the whole plant: the units that belong to it
// (its reference list, "rellist", over every element whose reference control
// carries capability flag 0x20) and the maintenance reminder, a running-time
// monitor (kind code 55, "counter") that raises its message when the
// production time of the current unit since the last maintenance reaches
// "lim" hours. While monitoring is off the unit's maintenance counter is held
// at 0. The system manager lists it and keeps it as the current installation.
// Keys behind the element's: "rellist", "maint", "counter".
class TKroInstallation : public TKroElement {
public:
    static constexpr uint32_t MaintenanceMonitorCode = 55;
    static constexpr uint32_t DefaultMaintenanceLimit = 1000;

    explicit TKroInstallation(TKroRect bounds);
    ~TKroInstallation() override;

    // The element's texts; the monitor is named by line 1 of the section.
    void LoadTexts() override;
    // While exposed: blue strips over the top 20 and the bottom 40 pixels, a
    // blue frame, then the current unit, marked for redrawing.
    void Draw() override;
    // Takes the current unit's maintenance counter (or holds it at 0 while
    // monitoring is off), then runs the monitor.
    void RunMonitors(TKroEvent& event) override;
    TKroControl* GetOwnedControls(int& count) override;
    TKroView* CreateProgramDialog() override;
    // The element's header and the monitoring line; while monitoring is on,
    // an empty line and the monitor's lines.
    void WriteReport(HKroStream* stream) override;

    // Nothing here; an installation that knows its unit's counters writes
    // the address of the production counter into the first and of the
    // counter its monitor watches into the second.
    virtual void GetCounters(uint32_t** production, uint32_t** maintenance);
    // The current unit's counter reset: 0 the production counter, 1 the
    // maintenance counter.
    virtual void ResetCounter(int which);
    // "maint" bit 0 set, the monitor switched on.
    virtual void MaintenanceOn();
    // "maint" bit 0 cleared, the monitor disabled and switched off.
    virtual void MaintenanceOff();
    // On or off by "maint" bit 0; once at the end of the start-up.
    virtual void ApplyMaintenanceSetting();
    // The unit's value text into buffer; here the buffer is left as it is.
    virtual char* CopyUnitValueText(char* buffer, size_t size);
    // The unit's state texts; here both buffers are left as they are.
    virtual char* GetUnitStateTexts(char* text, size_t textSize, char* timeText, size_t timeSize);

    TKroMonitorCounter* GetMonitor() const { return Monitor; }
    TKroUnit* GetCurrentUnit() const { return CurrentUnit; }

    int32_t Maintenance = MaintenanceMonitoring;
    // Seconds of production since the last maintenance while monitoring is
    // on, else 0.
    uint32_t HoursValue = 0;

protected:
    TKroMonitorCounter* Monitor;
    TKroUnit* CurrentUnit = nullptr;
};
