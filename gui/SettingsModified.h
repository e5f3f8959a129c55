#pragma once

#include <cstdint>

// 1 once a widget has written a confirmed value into a setting; the main
// menu saves the settings when the operator leaves it and clears the flag.
extern uint8_t SettingsModified;
