#pragma once

#include "gui/TKroDialog.h"

#include <cstdint>

class TKroCheckBox;
class TKroInputValue;
class TKroInstallation;
class TKroMonitorCounter;

// The installation's program dialog: maintenance monitoring on or off, the
// monitor's message on or off and its limit in hours. The message and the
// limit can be set only while monitoring is on, the limit only while the
// message is on. Closing the dialog switches the maintenance on or off as
// the monitoring bit says.
class TKroDialogEditMaintenance : public TKroDialog {
public:
    static constexpr uint32_t DialogNumber = 9010;
    static constexpr uint32_t LimitFieldNumber = 9013;

    TKroDialogEditMaintenance(TKroRect bounds, TKroInstallation* installation, TKroMonitorCounter* monitor,
        const char* unit, uint32_t minimum, uint32_t maximum, uint32_t decimals);

    void HandleEvent(TKroEvent& event) override;
    void ValueChanged() override;

    TKroCheckBox* MonitoringBox;
    TKroCheckBox* MessageBox;
    TKroInputValue* LimitField;

private:
    TKroInstallation* Installation;
    TKroMonitorCounter* Monitor;
};
