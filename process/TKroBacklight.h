#pragma once

#include "TKroComponent.h"

#include <cstdint>

// "bgf" bit 0: the panel dims after "time" minutes without a touch.
constexpr int32_t BacklightDimming = 0x1;

// Back-light levels in percent.
constexpr int32_t BacklightBright = 100;
constexpr int32_t BacklightDimmed = 10;

// The display's back-light, a component on the back-light channel: it dims
// the panel to 10 % after "time" minutes without a touch and brings it back
// to 100 % with the next touch, which then reaches no view. Its settings are
// the record "sub" inside the display element's group.
class TKroBacklight : public TKroComponent {
public:
    TKroBacklight();

    // Every pass: the back-light test's notice restarts the dimming time at
    // full level; the seconds without a touch are counted and the level set.
    void HandleEvent(TKroEvent& event) override;
    // Whether dimming is on and, when it is, its minutes.
    void WriteReport(HKroStream* stream) override;

    // Every touch, before the views: while the panel is dimmed the touch
    // only wakes it (and the release of a press taken so goes with it).
    virtual void Touch(TKroEvent& event);
    // The level, unless the channel is in test mode.
    virtual void SetLevel(int32_t percent);
    // The level, also in test mode.
    virtual void WriteLevel(int32_t percent);

    bool IsDimmingOn() const { return (DimmingFlags & BacklightDimming) != 0; }
    // Dimming is on and the time without a touch has run out.
    bool IsDimmed() const;
    // The RO unit, handed over by the display element for its program dialog.
    void SetUnit(TKroObject* unit) { Unit = unit; }
    TKroObject* GetUnit() const { return Unit; }

    int32_t DimmingFlags = BacklightDimming;
    // Minutes without a touch before the panel dims.
    int32_t DimmingTime = 10;
    // Colour codes of the back-light during an alarm and otherwise (0 off,
    // 1 red, 2 green, 3 yellow, 4 blue, 5 purple, 6 cyan, 7 white).
    int32_t AlarmColour = 1;
    int32_t MenuColour = 7;
    // Seconds since the last touch; it stops at the dimming time.
    uint32_t Seconds = 0;

private:
    TKroObject* Unit = nullptr;
    // A press was taken to wake the panel: its release is taken too.
    bool PressSwallowed = false;
};

// The back-light of the RO device's display element.
class TKroRoBacklight : public TKroBacklight {
};
