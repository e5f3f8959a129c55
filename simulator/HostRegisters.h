#pragma once

#include <cstdint>

// Host-side access to the clock values of the register block, which the host
// copies from its own clock (year, month, day, hour, minute, second).
int32_t* HostClockRegisters();
