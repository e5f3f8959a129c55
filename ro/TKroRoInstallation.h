#pragma once

#include "process/TKroInstallation.h"

class TKroRoElementList;

// The installation of this device, tied to its RO unit: the first unit of
// its unit list is the current unit, whose counters it hands out, whose
// maintenance state it offers or withholds with the monitoring, and whose
// manual menu and texts it answers. It adds nothing persistent.
class TKroRoInstallation : public TKroInstallation {
public:
    using TKroInstallation::TKroInstallation;

    // The element's initialisation; the current unit is the owner of the
    // unit list's first entry (none when the list is empty).
    void Initialise() override;
    TKroView* CreateManualMenu() override;
    // The maintenance dialog over the installation and its monitor.
    TKroView* CreateProgramDialog() override;
    // The unit's counters; the second answer is the value the monitor
    // watches.
    void GetCounters(uint32_t** production, uint32_t** maintenance) override;
    void MaintenanceOn() override;
    void MaintenanceOff() override;
    char* CopyUnitValueText(char* buffer, size_t size) override;
    char* GetUnitStateTexts(char* text, size_t textSize, char* timeText, size_t timeSize) override;
};

// Element kind 15: an installation over the display's screen rectangle.
TKroElement* CreateRoInstallation(TKroRoElementList& list);
