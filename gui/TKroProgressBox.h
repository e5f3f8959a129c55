#pragma once

#include "TKroDialog.h"

// A bar that fills with the share a counter has reached of its maximum. Both
// counters belong to the caller.
class TKroProgressBar : public TKroView {
public:
    TKroProgressBar(TKroRect bounds, const uint32_t& value, const uint32_t& maximum);

    // The empty track.
    void Draw() override;
    // The next Update paints whatever the share is.
    void Reset() override;

    // Paints the filled part and the outline when the percentage changed.
    virtual void Update();

    // The share in per cent: 0 for a maximum of 0, at most 100.
    uint32_t Percentage() const;

    const uint32_t* Value;
    const uint32_t* Maximum;
    uint32_t ShownPercentage;
};

// A box of two lines and a progress bar, shown while one long operation
// runs without returning to the main loop: every change is flushed to the
// display at once.
class TKroProgressBox : public TKroDialog {
public:
    // The bar is 160 x 20 pixels whatever size is asked for. The lines are
    // referenced, not copied.
    TKroProgressBox(const char* title, const char* upperLine, const char* lowerLine, TKroRect bounds,
        int32_t barWidth, int32_t barHeight, const uint32_t& value, const uint32_t& maximum);

    void Draw() override;

    // Repaints the bar when the percentage changed.
    virtual void Update();
    // Replaces the lower line; the caller redraws.
    virtual void SetText(const char* text);

    TKroProgressBar* Bar;
    const char* LowerLine;
    const char* UpperLine;
};
