#pragma once

#include <cstdint>

// What the window offers the device's components: a component that binds
// itself to a hardware channel, or releases it, tells the host, so that the
// control of that channel shows the component's names, or is hidden. The
// channel is given by its type code (relay 1, 0-20 mA output 2, digital
// input 3, 0-20 mA input 4, conductivity 5, temperature 6) and number;
// channels without a control are ignored. displayName is the component's
// display name, shortName its short name ("na"). Toolkit-free, so that the
// device side can reach it without linking the window's toolkit.
class HostWidgetBinding {
public:
    virtual ~HostWidgetBinding() = default;
    virtual void BindHostWidget(uint8_t channelType, int channelNumber, bool bound, const char* displayName,
        const char* shortName)
        = 0;
};
