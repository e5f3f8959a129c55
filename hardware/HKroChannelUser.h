#pragma once

// What a hardware channel asks of the component bound to it: the text of the
// component's current state, shown next to the channel on the information
// and test pages. Components implement it; the hardware layer knows nothing
// else about them.
class HKroChannelUser {
public:
    virtual ~HKroChannelUser() = default;
    virtual const char* GetStateText() = 0;
};
