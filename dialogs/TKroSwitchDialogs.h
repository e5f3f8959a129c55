#pragma once

#include "TKroRowsViews.h"

class TKroSwitch;
class TKroSwitchRetry;

// The program dialogs of the switch inputs, over "[DialogSwitch]", in the
// dialog rectangle, titled with the switch's display name and numbered with
// its "wnp". They apply nothing on close.

// A switch of type 1: its monitor's delay, the off-delay when the switch's
// "cfg" has bit 0x10, else the on-delay.
class TKroDialogSwitch : public TKroRowsDialog {
public:
    TKroDialogSwitch(TKroSwitch& element, const char* title, TKroRect bounds);
};

// A switch of type 2: its monitor's on-delay and whether it switches on again
// by itself.
class TKroDialogSwitchOff : public TKroRowsDialog {
public:
    TKroDialogSwitchOff(TKroSwitch& element, const char* title, TKroRect bounds);
};

// A retry switch: the on-delay, the attempts and the minutes between them;
// the interval is greyed while one attempt is all there is.
class TKroDialogProgramSwitchRetry : public TKroRowsDialog {
public:
    TKroDialogProgramSwitchRetry(TKroSwitchRetry& element, const char* title, TKroRect bounds);
};
