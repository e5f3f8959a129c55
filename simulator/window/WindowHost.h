#pragma once

#include "simulator/SimulatorHost.h"

#include <functional>

// The host core as the window drives it: the passes the window starts
// besides ticks and touches, the repaint of the device display when the
// window needs it and the screenshots of its buttons. Toolkit-free; the
// window's own indicators are refreshed through the callback after every
// output refresh.
class WindowHost : public SimulatorHost {
public:
    WindowHost(HostClock& clock, std::function<void()> indicatorsRefresh);

    // One pass without a touch (key 0, or a front key 1-4), then the output
    // refresh.
    void Pass(int key);
    void RefreshOutputs() { RefreshHostOutputs(); }

    // Redraws the whole view tree into the frame buffer; a concealed desktop
    // has the panel cleared first. Nothing happens before the start, nor on
    // a device halted in its start-up, which has no view tree: its message
    // box stays on the panel.
    void RepaintDevice();

    // Screenshots: the whole display; the desktop's top window (depth 0) or
    // the window below it (depth 1). Each answers the writer's result, or -1
    // without writing anything when there is no such window.
    int SaveDisplayScreenshot();
    int SaveWindowScreenshot(int depth);

protected:
    void RefreshHostOutputs() override;

private:
    std::function<void()> IndicatorsRefresh;
};
