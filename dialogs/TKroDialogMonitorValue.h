#pragma once

#include "TKroRowsViews.h"

#include <cstdint>

class TKroMonitorValue;

// The page of one limit monitor of a measurement, over "[DialogMonitor]":
// whether it is on, its limit (with the measurement's unit text and limit
// decimals), its on-delay and whether it switches the installation off.
// While the monitor is off its rows are grey and keep their values. The
// rows write into the monitor at once; the page applies nothing on close.
class TKroDialogMonitorValue : public TKroRowsPage {
public:
    // unitText and limitDecimals are the measurement's and are read at every
    // refresh, so a unit change shows after the owner's refresh.
    TKroDialogMonitorValue(TKroMonitorValue& monitor, const char* title, uint32_t numberBase, const char* unitText,
        const uint8_t* limitDecimals, int32_t limitMinimum, int32_t limitMaximum, TKroRect bounds, uint8_t colour);

    // The limit row shows the text as its unit.
    virtual void SetLimitUnit(const char* text);

protected:
    TKroMonitorValue& Monitor;
};

// The page of a monitor that may switch on again by itself: "Auto.switch
// on" is enabled only while the monitor is on and switches off.
class TKroDialogMonitorValueAuto : public TKroDialogMonitorValue {
public:
    TKroDialogMonitorValueAuto(TKroMonitorValue& monitor, const char* title, uint32_t numberBase,
        const char* unitText, const uint8_t* limitDecimals, int32_t limitMinimum, int32_t limitMaximum,
        TKroRect bounds, uint8_t colour);
};
