#pragma once

#include "gui/TKroScroller.h"
#include "gui/TKroTabDialog.h"

class FTextGroup;
class HKroGroup;

// The service hardware test: one tab per kind of channel, each page showing
// and driving the channels of one group while every channel is in test
// mode. The service menu builds it, asks "to standby ?" and on the answer
// opens it and calls EnterTestMode; closing it leaves test mode and lets the
// units take their outputs back. A dialog deleted without being closed
// leaves test mode only when it had entered it.
class AppDialogHardwareTest : public TKroTabDialog {
public:
    static constexpr uint32_t DialogNumber = 9100;

    AppDialogHardwareTest(const char* title, TKroRect bounds);
    ~AppDialogHardwareTest() override;

    // The tab dialog first; a close leaves test mode.
    void HandleEvent(TKroEvent& event) override;

    // One tab for the channels of the type in the group; nothing when the
    // group holds no channel at all.
    virtual void AddChannelTab(const char* text, HKroGroup* group, uint8_t type);

    // Every channel enters test mode (outputs off) and every RO unit is held
    // in standby.
    virtual void EnterTestMode(TKroEvent& event);
    // Every channel leaves test mode (outputs off) and the units are released
    // to evaluate their state again.
    virtual void LeaveTestMode(TKroEvent& event);

    bool InTestMode() const { return TestEntered; }

    // Tab rows used so far.
    int32_t Rows = 0;

private:
    void AddMediaTab(const char* text);
    void AddTab(const char* text, uint32_t number, TKroView* page);

    const FTextGroup* Texts;
    bool TestEntered = false;
};

// The relay page: it asks "Disconnected ?" and "Activate ?" before a relay
// goes on.
class TKroHardwareTestRelayOutputs : public TKroScroller {
public:
    TKroHardwareTestRelayOutputs(const char* title, TKroRect bounds);

    void HandleEvent(TKroEvent& event) override;

    // The relay row the boxes are about.
    TKroView* SwitchingOn = nullptr;

private:
    const FTextGroup* Texts;
};

// The conductivity page.
class TKroHardwareTestConductivity : public TKroScroller {
public:
    TKroHardwareTestConductivity(const char* title, TKroRect bounds);
};

// The back-light page: leaving it lets the back-light start its dimming
// time anew.
class TKroHardwareTestScrollerBacklight : public TKroScroller {
public:
    TKroHardwareTestScrollerBacklight(const char* title, TKroRect bounds);

    void LeavePage() override;
};
