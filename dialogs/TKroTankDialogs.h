#pragma once

#include "TKroRowsViews.h"

class TKroDosingTank;
class TKroHwCurrentTankItem;
class TKroTank;

// The program dialogs of the tanks: the properties page of the level item
// the tank uses, its level rows, then the rows on the monitor the operator
// programs. A storage or raw-water tank offers "Auto.switch on" of its level
// monitor (greyed for good on the product-water tank, which raises no
// alarm); a dosing tank offers "Switch off" and "Auto.switch on" of its own
// dosing monitor, the second greyed while the first is off.

// Two level switches: the delay of a single switch.
class TKroDialogProgramTankLevel : public TKroRowsDialog {
public:
    TKroDialogProgramTankLevel(TKroTank& tank, int32_t& delay, const char* title, TKroRect bounds);
};

class TKroDialogProgramDosingTank : public TKroDialogProgramTankLevel {
public:
    TKroDialogProgramDosingTank(TKroDosingTank& tank, int32_t& delay, const char* title, TKroRect bounds);
};

// A 0/4-20 mA level transmitter: the currents of the empty and the full tank.
class TKroDialogTankCurrentProperties : public TKroRowsDialog {
public:
    TKroDialogTankCurrentProperties(TKroTank& tank, TKroHwCurrentTankItem& item, const char* title,
        TKroRect bounds);
};

class TKroDialogDosingTankCurrentProperties : public TKroDialogTankCurrentProperties {
public:
    TKroDialogDosingTankCurrentProperties(TKroDosingTank& tank, TKroHwCurrentTankItem& item, const char* title,
        TKroRect bounds);
};
